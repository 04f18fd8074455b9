#include "core/generate/QuoteArgument.h"

namespace corvane {

std::string QuoteArgument(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace corvane
