#pragma once

#include "base/String.h"
#include "base/Vector.h"
#include "launcher/ErrorReporter.h"
#include "launcher/Launcher.h"
#include "launcher/Settings.h"

namespace corvane::runtime {

enum class ServiceSwitch { None, Install, Uninstall, RunService };

// Which service switch the first argument is (strings 1008, 1009, 1010,
// compared ignoring case); None for a launcher without a service name.
ServiceSwitch FindServiceSwitch(const Settings& settings, const Vector<WString>& arguments);

// Installs the launcher as the service ServiceName. With SvcAllowCustomize
// the arguments after the switch become part of the service's command line.
bool InstallService(const Settings& settings, const ErrorReporter& reporter, LauncherKind kind,
                    const Vector<WString>& arguments);
// Stops and removes the service.
bool UninstallService(const Settings& settings, const ErrorReporter& reporter, LauncherKind kind);
// Runs the application as the service (started by the service control
// manager with the service-mode switch). Returns the process exit code.
int RunService(const Settings& settings, const ErrorReporter& reporter, LauncherKind kind,
               const Vector<WString>& arguments);

}  // namespace corvane::runtime
