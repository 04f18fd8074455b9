#pragma once

#include <QIcon>

namespace corvane::editor {

// Images of the commands: 0 new, 1 open, 2 save, 3 generate, 4 help,
// 5 recent project, 6 wizard, 7 import from a JAR.
QIcon CommandImage(int index);

// Images of the page tree: 0 project, 1 executable, 2 Java runtime,
// 3 application, 4 service, 5 splash screen, 6 version, 7 messages,
// 8 service (not in use), 9 splash screen (not in use), 10 manifest, 11 classpath.
QIcon ProjectImage(int index);

}  // namespace corvane::editor
