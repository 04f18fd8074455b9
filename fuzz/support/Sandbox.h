#pragma once

#include <filesystem>
#include <string>

#include "core/project/Project.h"

namespace corvane::fuzz {

// A temporary folder for one fuzzing process, removed when it ends: a project
// folder with the files projects may name (an icon, a bitmap, a manifest and
// JAR folders with links back up the tree), and an empty work folder made
// the temporary folder (TMPDIR).
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    std::filesystem::path ProjectFolder() const { return root_ / "project"; }
    std::string ProjectFile() const { return (ProjectFolder() / "p.cvp").string(); }
    std::filesystem::path WorkFolder() const { return root_ / "tmp"; }

    // Whether every file the project names for its resources lies inside the
    // project folder: a fuzzed path could otherwise walk the whole disk.
    static bool Holds(const Project& project);

private:
    std::filesystem::path root_;
};

}  // namespace corvane::fuzz
