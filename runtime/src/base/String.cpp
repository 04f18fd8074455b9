/*
 * Builds, searches, compares and grows the strings, and at its end instantiates the template for
 * wchar_t and char. Text enters through Append, which asks Reserve for room, copies the units and
 * writes the terminator behind them. Comparisons read through CStr, which lets them run on a
 * string that has no block yet. Substring and Trimmed leave the string as it is and return a new
 * one.
 */
#include "base/String.h"

namespace corvane::runtime {

namespace {

// Folds ASCII: 'Q' (81) becomes 'q' (113), while 'É' and digits come back unchanged, so no locale
// takes part in a comparison.
template <typename C> C Fold(C unit) { return unit >= 'A' && unit <= 'Z' ? C(unit + ('a' - 'A')) : unit; }

}  // namespace

template <typename C> const C BasicString<C>::emptyText_[1] = {0};

template <typename C> BasicString<C>::BasicString(const C* text) { Append(text, TextLength(text)); }

template <typename C> BasicString<C>::BasicString(const C* text, int length) { Append(text, length); }

template <typename C> BasicString<C>::BasicString(const BasicString& other) { Append(other.data_, other.length_); }

template <typename C> BasicString<C>& BasicString<C>::operator=(const BasicString& other) {
    if (this != &other) {
        length_ = 0;
        Append(other.data_, other.length_);
    }
    return *this;
}

template <typename C> BasicString<C>& BasicString<C>::operator=(BasicString&& other) noexcept {
    // Without this test, moving a string onto itself would free the block and then take it over.
    if (this != &other) {
        FreeBlock(data_);
        Take(other);
    }
    return *this;
}

template <typename C> int BasicString<C>::TextLength(const C* text) {
    int length = 0;
    if (text)
        while (text[length]) ++length;
    return length;
}

template <typename C> BasicString<C>& BasicString<C>::Append(const C* text, int length) {
    if (length <= 0) return *this;
    Reserve(length_ + length);
    for (int i = 0; i < length; ++i) data_[length_ + i] = text[i];
    length_ += length;
    data_[length_] = 0;
    return *this;
}

template <typename C> void BasicString<C>::SetLength(int length) {
    Reserve(length);
    length_ = length;
    data_[length_] = 0;
}

template <typename C> BasicString<C> BasicString<C>::Substring(int start, int count) const {
    if (start < 0) start = 0;
    if (start > length_) start = length_;
    // With "hello", Substring(3, 10) finds 13 above 5 and cuts the count to 2, giving "lo"; a
    // negative count means the rest.
    if (count < 0 || start + count > length_) count = length_ - start;
    return BasicString(CStr() + start, count);
}

template <typename C> int BasicString<C>::Find(C unit, int start) const {
    for (int i = start; i < length_; ++i)
        if (data_[i] == unit) return i;
    return -1;
}

template <typename C> bool BasicString<C>::StartsWith(const C* text, bool ignoreCase) const {
    int length = TextLength(text);
    return length <= length_ && SameUnits(CStr(), text, length, ignoreCase);
}

template <typename C> bool BasicString<C>::EndsWith(const C* text, bool ignoreCase) const {
    int length = TextLength(text);
    // Comparing the lengths first keeps the start of the compared tail from falling before the
    // block.
    return length <= length_ && SameUnits(CStr() + length_ - length, text, length, ignoreCase);
}

template <typename C> bool BasicString<C>::Equals(const C* text, bool ignoreCase) const {
    return TextLength(text) == length_ && SameUnits(CStr(), text, length_, ignoreCase);
}

template <typename C> BasicString<C> BasicString<C>::Trimmed() const {
    int start = 0;
    int end = length_;
    while (start < end && IsBlank(data_[start])) ++start;
    while (end > start && IsBlank(data_[end - 1])) --end;
    return Substring(start, end - start);
}

template <typename C> void BasicString<C>::Replace(C from, C to) {
    for (int i = 0; i < length_; ++i)
        if (data_[i] == from) data_[i] = to;
}

template <typename C> bool BasicString<C>::SameUnits(const C* a, const C* b, int length, bool ignoreCase) {
    for (int i = 0; i < length; ++i) {
        if (ignoreCase ? Fold(a[i]) != Fold(b[i]) : a[i] != b[i]) return false;
    }
    return true;
}

template <typename C> void BasicString<C>::Reserve(int length) {
    // Strictly less, because the terminator needs a unit too: a capacity of 32 holds 31 units, and
    // a length of 32 grows it to 64.
    if (length < capacity_) return;
    int capacity = capacity_ ? capacity_ * 2 : 32;
    if (capacity <= length) capacity = length + 1;
    data_ = static_cast<C*>(ResizeBlock(data_, sizeof(C) * capacity));
    capacity_ = capacity;
    data_[length_] = 0;
}

template class BasicString<wchar_t>;
template class BasicString<char>;

}  // namespace corvane::runtime
