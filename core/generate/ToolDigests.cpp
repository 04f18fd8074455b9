#include "core/generate/ToolDigests.h"

// Written by the build from the tools it placed in the tool folders.
#include "ExpectedToolDigests.h"

namespace corvane {

const ToolDigests& ExpectedToolDigests(const std::string& platform) {
    static constexpr ToolDigests w32{generated::W32WindresDigest, generated::W32LdDigest};
    static constexpr ToolDigests w64{generated::W64WindresDigest, generated::W64LdDigest};
    static constexpr ToolDigests a64{generated::A64WindresDigest, generated::A64LdDigest};
    if (platform == "a64") return a64;
    return platform == "w32" ? w32 : w64;
}

}  // namespace corvane
