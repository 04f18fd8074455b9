/*
 * Holds text in one heap block that the string owns, with a length that leaves out the terminator
 * and a capacity that counts it. A default string has no block; CStr then hands out a shared
 * static terminator instead of null. Growth goes through Reserve, which may move the block, so
 * pointers from CStr or Buffer must not be kept across it. To let outside code fill a string, call
 * Buffer, write, then call SetLength or TrimAtZero. Moves pass the block on through Take.
 */
#pragma once

#include "base/Memory.h"

namespace corvane::runtime {

// An owning, always zero-terminated string of 8-bit or UTF-16 code units.
// Case-insensitive operations fold ASCII letters only.
template <typename C> class BasicString {
public:
    BasicString() = default;
    // A null pointer gives an empty string, since TextLength counts it as 0 and Append then
    // returns at once.
    BasicString(const C* text) { Append(text, TextLength(text)); }
    BasicString(const C* text, int length) { Append(text, length); }
    BasicString(const BasicString& other) { Append(other.data_, other.length_); }
    BasicString(BasicString&& other) noexcept { Take(other); }
    ~BasicString() { FreeBlock(data_); }

    BasicString& operator=(const BasicString& other) {
        if (this != &other) {
            length_ = 0;
            Append(other.data_, other.length_);
        }
        return *this;
    }
    BasicString& operator=(BasicString&& other) noexcept {
        if (this != &other) {
            FreeBlock(data_);
            Take(other);
        }
        return *this;
    }

    static int TextLength(const C* text) {
        int length = 0;
        if (text)
            while (text[length]) ++length;
        return length;
    }

    int Length() const { return length_; }
    bool Empty() const { return length_ == 0; }
    const C* CStr() const { return data_ ? data_ : EmptyText(); }
    // Unchecked: the index must lie inside the text, and a string without a block has nothing to
    // read.
    C operator[](int index) const { return data_[index]; }
    C& operator[](int index) { return data_[index]; }
    C Last() const { return length_ ? data_[length_ - 1] : C(0); }

    BasicString& Append(const C* text, int length) {
        if (length <= 0) return *this;
        Reserve(length_ + length);
        for (int i = 0; i < length; ++i) data_[length_ + i] = text[i];
        length_ += length;
        data_[length_] = 0;
        return *this;
    }
    BasicString& Append(const BasicString& text) { return Append(text.data_, text.length_); }
    BasicString& Append(const C* text) { return Append(text, TextLength(text)); }
    BasicString& Append(C unit) { return Append(&unit, 1); }
    BasicString& operator+=(const BasicString& text) { return Append(text); }
    BasicString& operator+=(const C* text) { return Append(text); }
    BasicString& operator+=(C unit) { return Append(unit); }

    // Writable room for `length` units; call SetLength with what was filled.
    C* Buffer(int length) {
        // Reserve leaves a unit beyond `length`, so a call that writes its own terminator fits:
        // room for 20 units also holds the zero after them.
        Reserve(length);
        return data_;
    }
    void SetLength(int length) {
        // Also needed for length 0: a string without a block fails 0 < 0 in Reserve and gets one,
        // so the terminator below has a place. Units between the old and a larger new length are
        // not filled in here.
        Reserve(length);
        length_ = length;
        data_[length_] = 0;
    }
    // Drops everything from the first zero unit on.
    void TrimAtZero() { SetLength(TextLength(CStr())); }

    BasicString Substring(int start, int count = -1) const {
        if (start < 0) start = 0;
        if (start > length_) start = length_;
        if (count < 0 || start + count > length_) count = length_ - start;
        return BasicString(CStr() + start, count);
    }
    // `start` is not clamped and must not be negative; one at or past the end gives -1.
    int Find(C unit, int start = 0) const {
        for (int i = start; i < length_; ++i)
            if (data_[i] == unit) return i;
        return -1;
    }
    bool StartsWith(const C* text, bool ignoreCase = false) const {
        int length = TextLength(text);
        return length <= length_ && SameUnits(CStr(), text, length, ignoreCase);
    }
    bool EndsWith(const C* text, bool ignoreCase = false) const {
        int length = TextLength(text);
        return length <= length_ && SameUnits(CStr() + length_ - length, text, length, ignoreCase);
    }
    bool Equals(const C* text, bool ignoreCase = false) const {
        return TextLength(text) == length_ && SameUnits(CStr(), text, length_, ignoreCase);
    }
    bool operator==(const BasicString& other) const { return Equals(other.CStr()); }
    bool operator!=(const BasicString& other) const { return !Equals(other.CStr()); }

    // Without the units of code 32 and below at both ends.
    BasicString Trimmed() const {
        int start = 0;
        int end = length_;
        while (start < end && IsBlank(data_[start])) ++start;
        while (end > start && IsBlank(data_[end - 1])) --end;
        return Substring(start, end - start);
    }
    // Where char is signed, bytes from 128 up are negative and fail unit > 0, so the bytes of a
    // non-ASCII UTF-8 character are not trimmed.
    static bool IsBlank(C unit) { return unit > 0 && unit <= 32; }

    void Replace(C from, C to) {
        for (int i = 0; i < length_; ++i)
            if (data_[i] == from) data_[i] = to;
    }

private:
    static const C* EmptyText() {
        static const C empty[1] = {0};
        return empty;
    }
    static C Fold(C unit) { return unit >= 'A' && unit <= 'Z' ? C(unit + ('a' - 'A')) : unit; }
    static bool SameUnits(const C* a, const C* b, int length, bool ignoreCase) {
        for (int i = 0; i < length; ++i) {
            if (ignoreCase ? Fold(a[i]) != Fold(b[i]) : a[i] != b[i]) return false;
        }
        return true;
    }
    void Reserve(int length) {
        if (length < capacity_) return;
        int capacity = capacity_ ? capacity_ * 2 : 32;
        if (capacity <= length) capacity = length + 1;
        data_ = static_cast<C*>(ResizeBlock(data_, sizeof(C) * capacity));
        capacity_ = capacity;
        data_[length_] = 0;
    }
    void Take(BasicString& other) {
        data_ = other.data_;
        length_ = other.length_;
        capacity_ = other.capacity_;
        other.data_ = nullptr;
        // The source ends up as an empty string without a block, so its destructor cannot free
        // what has moved.
        other.length_ = other.capacity_ = 0;
    }

    C* data_ = nullptr;
    int length_ = 0;
    int capacity_ = 0;
};

using WString = BasicString<wchar_t>;
using AString = BasicString<char>;

// `left` comes by value so that a chain such as a + b + c moves the temporary along and can go on
// appending to its block. The left operand must already be a string, as deduction does not convert
// a literal.
template <typename C> BasicString<C> operator+(BasicString<C> left, const BasicString<C>& right) {
    left.Append(right);
    return left;
}
template <typename C> BasicString<C> operator+(BasicString<C> left, const C* right) {
    left.Append(right);
    return left;
}

}  // namespace corvane::runtime
