#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/project/Project.h"

namespace corvane {

// What makes a project fit to generate, shared by the editor (its validation
// panel) and corvanec (before it generates).

enum class ProblemWeight {
    Refusal,  // the launcher could not start, or would do what the project does not say
    Warning,  // the project's form of a value, which the launcher gets along with
};

// A project as the checks see it: the files its fields name looked up once.
struct CheckedProject {
    const Project& project;
    bool iconPresent;
    bool splashPresent;
    bool manifestPresent;
};

struct ProjectCheck {
    int code;                // the editor's problem code; two checks may share one
    std::string_view text;   // the message shown to the user
    std::string_view field;  // the project file key of the field that resolves it; empty: saving does
    ProblemWeight weight;
    bool (*fails)(const CheckedProject& checked);
};

// The checks in the order they run; the editor reports the first that fails.
std::span<const ProjectCheck> ProjectChecks();

// Every check the project fails, in order. Relative file names are looked up
// in the project file's folder, or in `unsavedFolder` while the project has
// no file.
std::vector<const ProjectCheck*> CheckProject(const Project& project, const std::string& unsavedFolder = {});

// Whether any problem refuses generation.
bool RefusesGeneration(const std::vector<const ProjectCheck*>& problems);

// Without leading and trailing spaces and control characters (codes 0..32).
std::string_view Trimmed(std::string_view text);

// A minimum Java version a launcher compares correctly: whole numbers joined
// by "." or "_", blanks around them allowed.
bool IsValidMinVersion(std::string_view text);

// In a "|"-marked list of ";"-separated entries every line break ("|") must
// follow a ";", with only spaces between them. An empty list is valid.
bool IsValidPathList(std::string_view text);

}  // namespace corvane
