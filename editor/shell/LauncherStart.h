#pragma once

#include <string>

#include <QString>

namespace corvane::editor {

// Generated launchers are Windows programs. On a POSIX host they run through
// Wine when the user has it on PATH; without it they cannot run here.

// The full path of `wine` found on PATH, or empty.
QString WineProgram();

// True when a 64-bit launcher can run on this machine.
bool IsWindows64();

// Why the Run buttons stay disabled when no launcher can run here.
QString NoLauncherHostReason();

// Starts the launcher `exePath` (full path) as an independent process, its
// own folder as working folder, and does not wait for it. False when it
// cannot be started (no Wine, no such file, the start failed).
bool StartLauncher(const std::string& exePath);

}  // namespace corvane::editor
