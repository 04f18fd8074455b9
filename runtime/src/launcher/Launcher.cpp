#include "launcher/Launcher.h"

#include "launcher/Settings.h"

namespace corvane::runtime {

int RunLauncher(LauncherKind) {
    Settings settings = Settings::Load();
    return settings.Text(contract::JvmMinVer).Empty() ? 1 : 0;
}

}  // namespace corvane::runtime
