#pragma once

#include <string>
#include <string_view>

namespace corvane {

// The JVM option text as the launcher receives it: options of the first Java
// launchers in their current spelling, dropped ones left out, one space
// between options. Blanks inside double quotes are kept as written.
std::string TranslateJvmOptions(std::string_view options);

}  // namespace corvane
