#pragma once

#include <string>
#include <string_view>

namespace corvane::rcpp {

// The script with MESSAGETABLE statements written with the type's number, 11.
// llvm-windres 14 knows no MESSAGETABLE keyword and would store the resource
// under a type named so, which Windows never looks up. Only a statement's
// type word changes (the word after its name, in any letter case); texts in
// quotes and everything else pass unchanged.
std::string WithNumericResourceTypes(std::string_view script);

}  // namespace corvane::rcpp
