#include "core/generate/ResourceCompilerInput.h"

#include <algorithm>
#include <string_view>

#include "core/project/Errors.h"

namespace corvane {

namespace {

#ifdef _WIN32
// windres starts the preprocessor through cmd.exe, which expands "%" even
// inside double quotes; backslashes are plain separators there.
constexpr std::string_view Punctuation = " /\\._-+,@=:";
constexpr char TemporaryFolderVariable[] = "TMP";
constexpr std::string_view Separators = "/\\";
#else
// Literal to a POSIX shell both unquoted and inside double quotes.
constexpr std::string_view Punctuation = " /._-+,@%=:";
constexpr char TemporaryFolderVariable[] = "TMPDIR";
constexpr std::string_view Separators = "/";
#endif

// Bytes of 0x80 and above are the UTF-8 of other characters, literal as well.
bool PassesTheShell(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           static_cast<unsigned char>(c) >= 0x80 || Punctuation.find(c) != std::string_view::npos;
}

std::string FolderOf(const std::string& path) {
    const auto separator = path.find_last_of(Separators);
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

}  // namespace

void CheckResourceCompilerInput(const std::string& scriptPath) {
    if (std::all_of(scriptPath.begin(), scriptPath.end(), PassesTheShell)) return;
    throw RuntimeException("Unable to use the temporary folder: " + FolderOf(scriptPath) +
                           "\nThe resource compiler cannot read a script from a path with quotes, backslashes or "
                           "other shell characters; set " +
                           TemporaryFolderVariable + " to a folder without them.");
}

}  // namespace corvane
