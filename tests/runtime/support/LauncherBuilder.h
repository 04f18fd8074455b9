#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace corvane::test {

struct EmbeddedFile {
    std::string name;  // as packed, e.g. "\\app.jar"
    std::uint64_t fileTime;
    std::string content;
};

// One message language of a launcher: its LCID and texts 1-21 (UTF-8).
struct MessageLanguage {
    int lcid;
    std::vector<std::string> texts;
};

// Describes a test launcher the way the generator lays one out: the settings
// string table, message tables, DIALOG 1 and optional JAR data.
struct LauncherSetup {
    bool console = true;
    bool target64 = true;
    bool arm64 = false;                   // a 64-bit launcher for ARM64 rather than x64
    std::map<int, std::string> settings;  // UTF-8 texts by id; defaults filled in
    std::vector<MessageLanguage> messages;
    std::vector<EmbeddedFile> embedded;
    std::string splashBitmap;  // a .bmp file for BITMAP 1, or empty

    LauncherSetup();
    void SetMainClass(const std::string& className);
};

// The generator's class-name encoding.
std::string EncodeClassName(const std::string& className);
// The built-in English message texts, 1-21.
std::vector<std::string> EnglishMessages();
// Packs files in the launcher's JAR data format.
std::string PackJarData(const std::vector<EmbeddedFile>& files);

// Writes the resource script into `workFolder`, compiles and links it into
// `exePath` with the cross toolchain and the built runtime. Returns the tool
// output on failure, empty on success.
std::string BuildLauncher(const LauncherSetup& setup, const std::string& workFolder, const std::string& exePath);

}  // namespace corvane::test
