/*
 * Fills a project from a JAR's manifest, which an external archive tool extracts to its output.
 * The output is split into lines, and the main class and the class path are taken from the lines
 * that start with their keys. The project is reset before the JAR is looked at, so its earlier
 * settings are gone even when reading fails.
 */
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "core/generate/ClassPathList.h"
#include "core/generate/Paths.h"
#include "core/generate/ProcessRunner.h"
#include "core/generate/QuoteArgument.h"
#include "core/generate/ToolNames.h"
#include "core/generate/TraceFile.h"
#include "core/project/Errors.h"
#include "core/project/Project.h"

namespace corvane {

namespace {

// The keys include the colon and the space, so cutting off the key's length leaves just the value.
constexpr std::string_view ManifestVersionKey = "Manifest-Version: ";
constexpr std::string_view MainClassKey = "Main-Class: ";
constexpr std::string_view ClassPathKey = "Class-Path: ";

// Takes "\r\n", "\r" and "\n" each as one line end: "a\r\nb" gives "a" and "b". Empty lines are
// kept, except after a final line end. The views point into `text`, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r' && text[at] != '\n') continue;
        lines.push_back(text.substr(start, at - start));
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
        start = at + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The size test comes first, as std::equal would otherwise read past a short line. The casts are
// needed because tolower is undefined for negative char values.
bool StartsWithIgnoringCase(std::string_view line, std::string_view prefix) {
    return line.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), line.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// The JAR's own file name: its path after the last separator or colon.
std::string JarFileName(const std::string& jarPath) {
    // The colon covers a drive without a separator: "C:app.jar" gives "app.jar".
    const auto separator = jarPath.find_last_of("/\\:");
    return separator == std::string::npos ? jarPath : jarPath.substr(separator + 1);
}

}  // namespace

bool Project::ReadJarManifest(const std::string& jarPath) {
    Reset();
    TraceFile trace;
    // A quote would end the archive's word early on the tool's command line.
    if (jarPath.find('"') != std::string::npos) throw FileReadException(jarPath);

    // The command line has no program name of its own: the tool takes "-o"
    // as its name, as it did on Windows.
    const std::string archiveTool = ToolFilePath("w32", ArchiveTool);
    const std::string command = "-o -p " + QuoteArgument(jarPath) + " META-INF/MANIFEST.MF";
    std::string output;
    const int result = RunProcess(archiveTool, command, std::nullopt, output);
    // Recorded before the result is checked, so the trace also holds the output of a failed run.
    trace.Record(archiveTool, command, output);
    if (result != 0) throw FileReadException(jarPath);

    bool manifestSeen = false;
    // The JAR itself comes first, then the manifest's entries: "lib/app.jar" with "Class-Path:
    // a.jar b.jar" gives "app.jar;|a.jar;|b.jar". Without a Class-Path line the list keeps its
    // closing separator.
    Classpath = JarFileName(jarPath) + ";|";
    for (std::string_view line : SplitLines(output)) {
        if (StartsWithIgnoringCase(line, ManifestVersionKey))
            manifestSeen = true;
        else if (StartsWithIgnoringCase(line, MainClassKey))
            AppClass = std::string(line.substr(MainClassKey.size()));
        else if (StartsWithIgnoringCase(line, ClassPathKey))
            Classpath += ClassPathToList(line.substr(ClassPathKey.size()));
    }
    // False means that the tool ran but the manifest named no version or no main class; Classpath
    // stays filled all the same.
    return manifestSeen && !AppClass.empty();
}

}  // namespace corvane
