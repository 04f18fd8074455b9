/*
 * Finds a text by walking the counted strings of its block in the running program's own resources;
 * a missing block, a failed load or a text that overruns its block all give an empty string.
 */
#include "launcher/StringTable.h"

namespace corvane::runtime {

namespace {

constexpr int StringsPerBlock = 16;

}  // namespace

WString ResourceString(int id, LANGID language) {
    // Strings are stored in blocks of 16 counted UTF-16 texts; block n holds
    // the ids (n - 1) * 16 to n * 16 - 1.
    HMODULE module = GetModuleHandleW(nullptr);
    // Id 1013 is in block 1013 / 16 + 1 = 64, behind the 1013 % 16 = 5 texts that the loop skips.
    LPCWSTR block = MAKEINTRESOURCEW(id / StringsPerBlock + 1);
    HRSRC resource = FindResourceExW(module, reinterpret_cast<LPCWSTR>(RT_STRING), block, language);
    if (!resource && language == MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL))
        resource = FindResourceW(module, block, reinterpret_cast<LPCWSTR>(RT_STRING));
    if (!resource) return WString();
    HGLOBAL loaded = LoadResource(module, resource);
    const WORD* cursor = loaded ? static_cast<const WORD*>(LockResource(loaded)) : nullptr;
    if (!cursor) return WString();
    const WORD* end = cursor + SizeofResource(module, resource) / sizeof(WORD);
    for (int index = id % StringsPerBlock; index > 0 && cursor < end; --index) cursor += 1 + *cursor;
    // The end is tested first, since no count can be read there.
    if (cursor >= end || *cursor > end - cursor - 1) return WString();
    WString text(reinterpret_cast<const wchar_t*>(cursor + 1), *cursor);
    text.TrimAtZero();
    return text;
}

}  // namespace corvane::runtime
