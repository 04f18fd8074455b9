/*
 * Routes operator new, operator delete and the containers' raw blocks to the process heap. Running
 * out of memory ends the process, so callers get no null to check.
 */
#include "base/Memory.h"

#include <windows.h>

namespace corvane::runtime {

void* AllocateBlock(size_t bytes) {
    void* block = HeapAlloc(GetProcessHeap(), 0, bytes ? bytes : 1);
    if (!block) ExitProcess(ERROR_NOT_ENOUGH_MEMORY);
    return block;
}

void* ResizeBlock(void* block, size_t bytes) {
    // HeapReAlloc needs an existing block, so growing from null is a fresh allocation.
    if (!block) return AllocateBlock(bytes);
    void* resized = HeapReAlloc(GetProcessHeap(), 0, block, bytes ? bytes : 1);
    if (!resized) ExitProcess(ERROR_NOT_ENOUGH_MEMORY);
    return resized;
}

void FreeBlock(void* block) {
    if (block) HeapFree(GetProcessHeap(), 0, block);
}

}  // namespace corvane::runtime

void* operator new(size_t bytes) { return corvane::runtime::AllocateBlock(bytes); }
void* operator new[](size_t bytes) { return corvane::runtime::AllocateBlock(bytes); }
void operator delete(void* block) noexcept { corvane::runtime::FreeBlock(block); }
void operator delete[](void* block) noexcept { corvane::runtime::FreeBlock(block); }
// The compiler may pick these sized forms; the heap knows the block's size itself.
void operator delete(void* block, size_t) noexcept { corvane::runtime::FreeBlock(block); }
void operator delete[](void* block, size_t) noexcept { corvane::runtime::FreeBlock(block); }

// Reached when a pure virtual function is called, for instance during construction.
extern "C" void __cxa_pure_virtual() { ExitProcess(ERROR_INVALID_FUNCTION); }
