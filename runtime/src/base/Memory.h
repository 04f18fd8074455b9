#pragma once

// Heap memory for a program built without the C++ library: operator new and
// delete go to the process heap (Memory.cpp), placement new is declared here.
// The host build of the portable pieces (CORVANE_RUNTIME_HOST) has the C++
// library, its placement new and its heap (host/HostMemory.cpp).

#include <stddef.h>

#ifdef CORVANE_RUNTIME_HOST
#include <new>
#else
inline void* operator new(size_t, void* place) noexcept { return place; }
inline void operator delete(void*, void*) noexcept {}
#endif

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
