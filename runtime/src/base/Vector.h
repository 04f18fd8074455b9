/*
 * Keeps items in a raw block in which the first count_ slots hold live objects and the rest is
 * unconstructed memory. Push builds an item in place after Reserve has made room, and Clear
 * destroys the items but keeps the block for reuse. Growth moves the items to a new block, so
 * pointers, references and iterators taken earlier are then no longer valid.
 */
#pragma once

#include "base/Memory.h"

namespace corvane::runtime {

// A growable array owning its items.
template <typename T> class Vector {
public:
    Vector() = default;
    Vector(const Vector& other) { AppendAll(other); }
    Vector(Vector&& other) noexcept { Take(other); }
    ~Vector() { Release(); }

    Vector& operator=(const Vector& other) {
        if (this != &other) {
            Clear();
            AppendAll(other);
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept {
        if (this != &other) {
            Release();
            Take(other);
        }
        return *this;
    }

    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    T& operator[](int index) { return items_[index]; }
    const T& operator[](int index) const { return items_[index]; }
    T* begin() { return items_; }
    T* end() { return items_ + count_; }
    const T* begin() const { return items_; }
    const T* end() const { return items_ + count_; }
    // The vector must not be empty.
    T& Last() { return items_[count_ - 1]; }

    void Push(const T& item) {
        Reserve(count_ + 1);
        new (items_ + count_) T(item);
        ++count_;
    }
    void Push(T&& item) {
        Reserve(count_ + 1);
        new (items_ + count_) T(Move(item));
        ++count_;
    }
    void AppendAll(const Vector& other) {
        // Room for all items up front keeps Push from moving the block, so the loop's pointers
        // stay valid even when `other` is this vector.
        Reserve(count_ + other.count_);
        for (const T& item : other) Push(item);
    }
    void Clear() {
        for (int i = 0; i < count_; ++i) items_[i].~T();
        count_ = 0;
    }

private:
    void Reserve(int wanted) {
        if (wanted <= capacity_) return;
        int capacity = capacity_ ? capacity_ * 2 : 8;
        if (capacity < wanted) capacity = wanted;
        T* items = static_cast<T*>(AllocateBlock(sizeof(T) * capacity));
        for (int i = 0; i < count_; ++i) {
            // Items move by constructor, not as bytes, so types holding pointers into themselves
            // can survive; the moved-from item still needs its destructor.
            new (items + i) T(Move(items_[i]));
            items_[i].~T();
        }
        FreeBlock(items_);
        items_ = items;
        capacity_ = capacity;
    }
    void Release() {
        Clear();
        FreeBlock(items_);
        items_ = nullptr;
        capacity_ = 0;
    }
    void Take(Vector& other) {
        items_ = other.items_;
        count_ = other.count_;
        capacity_ = other.capacity_;
        other.items_ = nullptr;
        other.count_ = other.capacity_ = 0;
    }

    T* items_ = nullptr;
    int count_ = 0;
    int capacity_ = 0;
};

}  // namespace corvane::runtime
