#pragma once

namespace corvane::runtime {

enum class LauncherKind { Console, Graphical };

// The whole launcher: settings, Java search, JVM start, the application's run.
// Returns the process exit code.
int RunLauncher(LauncherKind kind);

}  // namespace corvane::runtime
