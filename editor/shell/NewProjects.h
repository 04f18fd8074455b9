#pragma once

#include <optional>
#include <string>

#include "core/project/Project.h"

class QWidget;

namespace corvane::editor {

struct WizardAnswers;

// The project the wizard describes: defaults, then the answers. Icon and JAR
// files below the project's folder are named relative to it; others by file
// name, as they are copied beside the project.
void FillFromWizard(const WizardAnswers& answers, corvane::Project& project);

// Copies the chosen icon and JAR files into the project's folder unless they
// are in it or below it already; each failure is reported and the next file follows.
void CopyWizardFiles(const WizardAnswers& answers, QWidget* owner);

// A project started from the manifest of the executable JAR at `jarPath`
// (full path), named after the JAR and, as the manifest names its class
// path, placed beside it; none when the JAR cannot be read or names no main
// class, which is reported to the user.
std::optional<corvane::Project> ProjectFromExecutableJar(const std::string& jarPath, QWidget* owner);

// The nearest folder of `path` (itself or above) that a build writes and
// cleans: "target" (Maven) or "build" (Gradle). Empty for none.
std::string BuildOutputFolder(const std::string& path);

// Where a project for the JAR at `jarPath` goes by default: beside the build
// output folder the JAR lies in ("/p/target/app.jar" -> "/p/app.cvp"), else
// beside the JAR.
std::string ProposedProjectFile(const std::string& jarPath);

// Moves a project made from the JAR at `jarPath` to `projectFile`: its class
// path, named from the JAR's folder, is named from the project's folder.
void MoveJarProject(corvane::Project& project, const std::string& jarPath, const std::string& projectFile);

// Asks where the project file goes, starting at `proposed`; a folder a clean
// build deletes is taken only after the user agreed. None when cancelled.
std::optional<std::string> ChooseJarProjectFile(const std::string& proposed, QWidget* owner);

}  // namespace corvane::editor
