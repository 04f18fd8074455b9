#pragma once

#include <string>
#include <vector>

#include "core/project/ConsoleInterface.h"

namespace corvane {

class Project;
class WorkFiles;

// The complete resource script of a project's launcher: icon, manifest,
// splash, embedded JARs, message table, error dialog, settings string table,
// version resource and the message sets. Progress goes to `console` (may be
// null); the JAR data file is packed under a name chosen from `workFiles`.
// Throws FileReadException for a missing input file.
std::string ComposeResourceScript(const Project& project, ConsoleInterface* console, WorkFiles& workFiles);

// The launcher's error dialog (DIALOG 1): a popup with an OK button, the icon,
// text and details controls that the runtime fills, and a "Details:" label.
std::vector<std::string> ErrorDialogLines();

}  // namespace corvane
