/*
 * Builds the folder tree in which fuzzed projects are composed, and tells which projects stay
 * within it. The constructor writes the files, then the links among them, and last points the
 * environment at the work folder. Holds judges a loaded project by its texts alone, without
 * looking at the disk.
 */
#include "fuzz/support/Sandbox.h"

#include <cstdlib>
#include <fstream>
#include <random>

#include "core/project/ProjectEnums.h"
#include "platform/Files.h"

namespace corvane::fuzz {

namespace {

namespace fs = std::filesystem;

fs::path NewFolder() {
    std::random_device random;
    for (;;) {
        const fs::path folder = fs::temp_directory_path() / ("corvane-fuzz-" + std::to_string(random()));
        // False means that the name is taken, so another is drawn; a real failure throws and ends
        // the loop.
        if (fs::create_directory(folder)) return folder;
    }
}

void WriteFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// Relative and without "..": inside the project folder, links aside.
bool StaysInside(const std::string& name) {
    // The dots are sought as plain text, so a name like a..jar is refused too; that only costs an
    // input.
    const std::string path = platform::NativePath(name);
    return path.empty() || (path.front() != '/' && path.find("..") == std::string::npos);
}

}  // namespace

Sandbox::Sandbox() : root_(NewFolder()) {
    const fs::path project = root_ / "project";
    WriteFile(project / "app.ico", "icon");
    WriteFile(project / "splash.bmp", "bitmap");
    WriteFile(project / "custom.xml", "<assembly/>");
    WriteFile(project / "top.jar", "top archive");
    WriteFile(project / "lib" / "a.jar", "archive a");
    WriteFile(project / "lib" / "C.ZIP", "archive C");
    WriteFile(project / "lib" / "notes.txt", "not an archive");
    WriteFile(project / "lib" / "sub" / "b.jar", "archive b");
    WriteFile(project / "other" / "b.jar", "another archive b");
    // Link targets count from the link's own folder: ../sub is lib/sub itself and the dot below is
    // lib, so both make cycles for a folder walk to survive.
    fs::create_directory_symlink("../sub", project / "lib" / "sub" / "back");
    fs::create_directory_symlink(".", project / "lib" / "loop");
    fs::create_symlink("a.jar", project / "lib" / "alias.jar");
    fs::create_symlink("missing.jar", project / "other" / "dangling.jar");
    // Must exist before TMPDIR names it, since temp_directory_path fails on a missing folder.
    fs::create_directory(WorkFolder());
    ::setenv("TMPDIR", WorkFolder().c_str(), 1);
    ::setenv("CORVANE_SETTINGS_FILE", (root_ / "settings.ini").c_str(), 1);  // none: no trace file
}

Sandbox::~Sandbox() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

bool Sandbox::Holds(const Project& project) {
    if (!StaysInside(project.AppIcon) || !StaysInside(project.SplashScreenBitmap)) return false;
    if (project.ManifestFileType == ManifestKind::CustomFile && !StaysInside(project.ManifestFile)) return false;
    std::string piece;
    // The added separator brings the last piece to the check as well.
    for (char c : project.EmbeddedJars + ';') {
        if (c != ';' && c != '|') {
            piece += c;
            continue;
        }
        if (!StaysInside(piece)) return false;
        piece.clear();
    }
    return true;
}

}  // namespace corvane::fuzz
