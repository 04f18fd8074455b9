#pragma once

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

// The WINEDEBUG for a launch, from the user's own (`userSetting`, empty when
// unset): theirs, with the module loader's errors kept on. A Wine that cannot
// run 32-bit programs may return 0 and tell of it only there, so a user's
// "-all" would hide why the launcher never ran.
QString WineDebugKeepingLoadErrors(const QString& userSetting);

// Why Wine never ran the program, from what it printed and whether it ended
// with a failure (`failed`); empty when it ran it. `is32Bit` tells which
// launcher it was asked to run.
QString WineStartFailure(const QString& output, bool is32Bit, bool failed);

}  // namespace corvane::editor
