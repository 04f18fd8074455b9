// w.o: the graphical launcher's entry, called by the C runtime's startup code.
#include <windows.h>

#include "launcher/Launcher.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return corvane::runtime::RunLauncher(corvane::runtime::LauncherKind::Graphical);
}
