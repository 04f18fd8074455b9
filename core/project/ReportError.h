#pragma once

#include <functional>
#include <string>

#include "core/project/ConsoleInterface.h"
#include "core/project/Errors.h"

namespace corvane {

// The line each front end adds after reporting a failed generation.
inline constexpr char GenerationFailedText[] = "Project generation failed.";

// The text a front end shows for a caught error.
std::string ErrorText(const CppException& error);

// Shows `text` modally with the caption "Error". The editor installs its own;
// without one the text goes to stderr, so the core never needs a GUI.
using MessageBoxFunction = std::function<void(const std::string& text, const std::string& caption)>;
void SetErrorMessageBox(MessageBoxFunction show);

// Delivers ErrorText to the console, or to the message box when console is null.
void ReportError(const CppException& error, ConsoleInterface* console);

}  // namespace corvane
