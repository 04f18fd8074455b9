#pragma once

#include <string>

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

}  // namespace corvane
