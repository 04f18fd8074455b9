#pragma once

#include <QIcon>

namespace corvane::editor {

// The program's icon, which every window and dialog of the editor carries.
// Each size is a file of its own, read when first asked for.
QIcon ProgramIcon();

}  // namespace corvane::editor
