// c.o: the console launcher's entry, called by the C runtime's startup code.
#include "launcher/Launcher.h"

int main() { return corvane::runtime::RunLauncher(corvane::runtime::LauncherKind::Console); }
