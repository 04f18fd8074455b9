#pragma once

#include <cstdint>
#include <ctime>

namespace corvane::platform {

// A POSIX time as a Windows FILETIME: 100 ns units since 1601-01-01 UTC, 0
// for anything earlier.
inline std::uint64_t ToFiletime(const struct timespec& time) {
    // Seconds between the two epochs, 1601-01-01 and 1970-01-01.
    constexpr std::int64_t EpochOffsetSeconds = 11644473600LL;
    const std::int64_t seconds = static_cast<std::int64_t>(time.tv_sec) + EpochOffsetSeconds;
    if (seconds < 0) return 0;
    return static_cast<std::uint64_t>(seconds) * 10'000'000ULL + static_cast<std::uint64_t>(time.tv_nsec) / 100;
}

}  // namespace corvane::platform
