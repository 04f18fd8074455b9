// The runtime's blocks from the C library, for the host build of its portable
// pieces; the launcher itself takes them from the process heap (base/Memory.cpp).
#include <stdlib.h>

#include "base/Memory.h"

namespace corvane::runtime {

void* AllocateBlock(size_t bytes) {
    void* block = malloc(bytes ? bytes : 1);
    if (!block) abort();
    return block;
}

void* ResizeBlock(void* block, size_t bytes) {
    if (!block) return AllocateBlock(bytes);
    void* resized = realloc(block, bytes ? bytes : 1);
    if (!resized) abort();
    return resized;
}

void FreeBlock(void* block) { free(block); }

}  // namespace corvane::runtime
