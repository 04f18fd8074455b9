#pragma once

#include <string>

namespace corvane::editor {

// The editor's stored preferences (the settings store of platform/).

// Folder of the running program, without a trailing separator.
std::string ProgramFolder();

// The folder the file dialogs open in: the setting CurrentDir, or the user's home folder.
std::string ReadCurrentDir();
void WriteCurrentDir(const std::string& folder);

// "1"/"0" settings; a missing, empty or non-numeric value gives `fallback`.
bool ReadBoolSetting(const std::string& name, bool fallback);
void WriteBoolSetting(const std::string& name, bool value);

std::string ReadSetting(const std::string& name);
void WriteSetting(const std::string& name, const std::string& value);

}  // namespace corvane::editor
