#include "editor/shell/ProgramIcon.h"

#include "editor/shell/FileIcon.h"

namespace corvane::editor {

// The window system takes every size an icon has, so the desktop's 128 and
// 256 pixel files stay out.
QIcon ProgramIcon() { return PngFileIcon(QStringLiteral(":/desktop/icons/corvane-%1.png"), {16, 24, 32, 48, 64}); }

}  // namespace corvane::editor
