#pragma once

#include <string>
#include <string_view>

namespace corvane {

// A manifest's Class-Path value in the stored form of the class path list:
// every space becomes ";|"; everything else, forward slashes included, stays.
std::string ClassPathToList(std::string_view classPath);

}  // namespace corvane
