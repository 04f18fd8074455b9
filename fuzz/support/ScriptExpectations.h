#pragma once

#include <optional>
#include <string>

#include "core/project/Project.h"
#include "fuzz/support/ScriptReader.h"

namespace corvane::fuzz {

// Compares what the resource compiler would read from a project's script
// with what the launcher must receive: every setting, message and version
// text exactly, every resource file present. The first difference, if any.
std::optional<std::string> FindScriptFault(const Project& project, const ReadScript& script);

}  // namespace corvane::fuzz
