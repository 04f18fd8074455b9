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
// (full path), named after the JAR and to be saved beside it; none when the
// JAR cannot be read or names no main class, which is reported to the user.
std::optional<corvane::Project> ProjectFromExecutableJar(const std::string& jarPath, QWidget* owner);

}  // namespace corvane::editor
