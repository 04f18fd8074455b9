#pragma once

#include <string>

namespace corvane {

// MD5 digests, 32 lower-case hex digits, of the resource compiler and the
// linker that the build placed in one tool folder.
struct ToolDigests {
    const char* resourceCompiler;
    const char* linker;
};

// The digests for "w32" or "a64", or for "w64" for any other platform name.
const ToolDigests& ExpectedToolDigests(const std::string& platform);

}  // namespace corvane
