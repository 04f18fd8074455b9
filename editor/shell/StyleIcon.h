#pragma once

#include <QIcon>
#include <QStyle>

namespace corvane::editor {

// A standard icon of the application's style that reads its images only
// when first painted, and at the small size from the style's one small
// pixmap: the style's own icon reads every size it has, up to 128 pixels,
// as soon as it is made, which slowed the editor's start. `greyed` paints
// it disabled in every mode, for what does not apply as things stand.
QIcon StyleIcon(QStyle::StandardPixmap pixmap, bool greyed = false);

}  // namespace corvane::editor
