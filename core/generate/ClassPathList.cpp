/*
 * Rewrites a space-separated class path with list separators: "a.jar b.jar" becomes
 * "a.jar;|b.jar", and two spaces in a row give two separators.
 */
#include "core/generate/ClassPathList.h"

namespace corvane {

std::string ClassPathToList(std::string_view classPath) {
    std::string list;
    list.reserve(classPath.size() + 8);
    for (char c : classPath) {
        if (c == ' ')
            list += ";|";
        else
            list += c;
    }
    return list;
}

}  // namespace corvane
