#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane::rcpp {

// A construct that the resource scripts never need and that a real C
// preprocessor would change: refused instead of passed on altered.
class PreprocessError : public std::runtime_error {
public:
    PreprocessError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    // The physical line (from 1) where the construct starts.
    int Line() const { return line_; }

private:
    int line_;
};

// What the resource compiler needs of a C preprocessor for scripts without
// directives or macros: line splices joined, comments replaced by a space,
// everything else passed on byte for byte. Line breaks are kept, so the
// compiler's line numbers stay those of the source. `#pragma code_page(...)`,
// which the resource compiler reads itself, and the null directive are the
// only directives; every other directive, every identifier that a C
// preprocessor could expand as a predefined macro, raw string literals,
// unterminated literals or comments and null characters throw.
std::string Preprocess(std::string_view source);

}  // namespace corvane::rcpp
