#pragma once

#include "base/Memory.h"

namespace corvane::runtime {

// An owning, always zero-terminated string of 8-bit or UTF-16 code units.
// Case-insensitive operations fold ASCII letters only.
//
// Only the two instantiations below exist, compiled once in String.cpp: every
// launcher carries this code, and copies of it in each file that uses it would
// survive into the launcher as duplicates.
template <typename C> class BasicString {
public:
    BasicString() = default;
    BasicString(const C* text);
    BasicString(const C* text, int length);
    BasicString(const BasicString& other);
    BasicString(BasicString&& other) noexcept { Take(other); }
    ~BasicString() { FreeBlock(data_); }

    BasicString& operator=(const BasicString& other);
    BasicString& operator=(BasicString&& other) noexcept;

    static int TextLength(const C* text);

    int Length() const { return length_; }
    bool Empty() const { return length_ == 0; }
    const C* CStr() const { return data_ ? data_ : emptyText_; }
    C operator[](int index) const { return data_[index]; }
    C& operator[](int index) { return data_[index]; }
    C Last() const { return length_ ? data_[length_ - 1] : C(0); }

    BasicString& Append(const C* text, int length);
    BasicString& Append(const BasicString& text) { return Append(text.data_, text.length_); }
    BasicString& Append(const C* text) { return Append(text, TextLength(text)); }
    BasicString& Append(C unit) { return Append(&unit, 1); }
    BasicString& operator+=(const BasicString& text) { return Append(text); }
    BasicString& operator+=(const C* text) { return Append(text); }
    BasicString& operator+=(C unit) { return Append(unit); }

    // Writable room for `length` units; call SetLength with what was filled.
    C* Buffer(int length) {
        Reserve(length);
        return data_;
    }
    void SetLength(int length);
    // Drops everything from the first zero unit on.
    void TrimAtZero() { SetLength(TextLength(CStr())); }

    BasicString Substring(int start, int count = -1) const;
    int Find(C unit, int start = 0) const;
    bool StartsWith(const C* text, bool ignoreCase = false) const;
    bool EndsWith(const C* text, bool ignoreCase = false) const;
    bool Equals(const C* text, bool ignoreCase = false) const;
    bool operator==(const BasicString& other) const { return Equals(other.CStr()); }
    bool operator!=(const BasicString& other) const { return !Equals(other.CStr()); }

    // Without the units of code 32 and below at both ends.
    BasicString Trimmed() const;
    static bool IsBlank(C unit) { return unit > 0 && unit <= 32; }

    void Replace(C from, C to);

private:
    static const C emptyText_[1];

    static bool SameUnits(const C* a, const C* b, int length, bool ignoreCase);
    void Reserve(int length);
    void Take(BasicString& other) {
        data_ = other.data_;
        length_ = other.length_;
        capacity_ = other.capacity_;
        other.data_ = nullptr;
        other.length_ = other.capacity_ = 0;
    }

    C* data_ = nullptr;
    int length_ = 0;
    int capacity_ = 0;
};

extern template class BasicString<wchar_t>;
extern template class BasicString<char>;

using WString = BasicString<wchar_t>;
using AString = BasicString<char>;

template <typename C> BasicString<C> operator+(BasicString<C> left, const BasicString<C>& right) {
    left.Append(right);
    return left;
}
template <typename C> BasicString<C> operator+(BasicString<C> left, const C* right) {
    left.Append(right);
    return left;
}

}  // namespace corvane::runtime
