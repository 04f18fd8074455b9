#pragma once

#include <optional>
#include <string>

#include <QString>

class QLabel;

namespace corvane::editor {

class PageHost;

// The file a page field names, found as the validation finds it: relative to
// the project's folder, or absolute; none when its folder does not exist.
std::optional<QString> LocatePageFile(const PageHost& host, const std::string& text);

// Shows the icon in the file at `path` in `preview`, the image nearest to 48
// by 48 pixels. The preview stays empty without a readable file; false when
// the file is readable but holds no icon.
bool ShowIconPreview(QLabel* preview, const std::optional<QString>& path);

// The same for a picture, shown as it is (a large one scaled down).
bool ShowPicturePreview(QLabel* preview, const std::optional<QString>& path);

}  // namespace corvane::editor
