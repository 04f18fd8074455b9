#pragma once

#include <optional>
#include <string>

#include <QString>

class QWidget;

namespace corvane::editor {

// Asks for one existing folder, opening at `initialFolder`; none when cancelled.
std::optional<std::string> BrowseForFolder(QWidget* owner, const std::string& initialFolder, const QString& title);

}  // namespace corvane::editor
