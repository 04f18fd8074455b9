#pragma once

#include <QIcon>
#include <QStyle>

namespace corvane::editor {

// A standard icon of the application's style, read when first drawn, and up
// to the style's small size from its one small pixmap: the style's own icon
// reads every size it has, up to 128 pixels. `greyed` draws it disabled in
// every mode, for what does not apply as things stand.
QIcon StyleIcon(QStyle::StandardPixmap pixmap, bool greyed = false);

}  // namespace corvane::editor
