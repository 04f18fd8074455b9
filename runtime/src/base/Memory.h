#pragma once

// Heap memory for a program built without the C++ library: operator new and
// delete go to the process heap (Memory.cpp), placement new is declared here.

#include <stddef.h>

inline void* operator new(size_t, void* place) noexcept { return place; }
inline void operator delete(void*, void*) noexcept {}

namespace corvane::runtime {

// Raw blocks for the containers; a failed allocation ends the process.
void* AllocateBlock(size_t bytes);
void* ResizeBlock(void* block, size_t bytes);
void FreeBlock(void* block);

template <typename T> struct RemoveReference { using Type = T; };
template <typename T> struct RemoveReference<T&> { using Type = T; };
template <typename T> struct RemoveReference<T&&> { using Type = T; };

template <typename T> constexpr typename RemoveReference<T>::Type&& Move(T&& value) noexcept {
    return static_cast<typename RemoveReference<T>::Type&&>(value);
}

template <typename T> void Swap(T& a, T& b) noexcept {
    T held(Move(a));
    a = Move(b);
    b = Move(held);
}

}  // namespace corvane::runtime
