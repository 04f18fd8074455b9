#pragma once

#include <string>
#include <string_view>

namespace corvane {

// The main class name as the launcher runtime expects it: each byte XORed with
// the shared key (contract/LauncherContract.h), written as two
// upper-case hex digits. Any length; the result is twice as long.
std::string EncodeClassName(std::string_view className);

}  // namespace corvane
