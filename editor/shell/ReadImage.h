#pragma once

#include <QPixmap>
#include <QString>

namespace corvane::editor {

// A PNG file, read as one by its name: finding the format by content loads
// every image plugin installed.
QPixmap ReadPng(const QString& file);

// A square image of `size` pixels kept as a resource of its raw pixels, as
// scripts/make-images.py writes them: nothing to decode. Null when there is
// no such resource or it holds another number of bytes than the size needs.
QPixmap ReadRgbaResource(const QString& resource, int size);

}  // namespace corvane::editor
