#pragma once

#include <vector>

#include <QIcon>
#include <QString>

namespace corvane::editor {

// Icons drawn from one file per size, each read when first needed: `file`
// names the file of a size with a %1 for it, `sizes` are those there are
// files of, smallest first. `greyed` draws it disabled in every mode, for
// what does not apply as things stand.

// Files in PNG.
QIcon PngFileIcon(const QString& file, std::vector<int> sizes, bool greyed = false);

// Resources of raw pixels, as ReadRgbaResource reads them.
QIcon RgbaResourceIcon(const QString& file, std::vector<int> sizes, bool greyed = false);

}  // namespace corvane::editor
