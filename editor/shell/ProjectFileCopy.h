#pragma once

#include <string>

class QWidget;

namespace corvane::editor {

// Copies the file `source` into `folder` under its own name. A file of that
// name with other content is replaced only when the user agrees; one with the
// same content is left as it is. A long copy shows its progress and can be
// cancelled; a cancelled or failed copy leaves no partial file. Failures are
// reported as "File copy unsuccessful: <source>". False when the copy failed
// or was cancelled.
bool CopyToProjectFolder(const std::string& source, const std::string& folder, QWidget* owner);

}  // namespace corvane::editor
