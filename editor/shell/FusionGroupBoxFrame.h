#pragma once

#include <QColor>
#include <QPixmap>
#include <QStyle>

namespace corvane::editor {

// Fusion's group-box frame, drawn as Fusion draws it and from the same image,
// but with that image read as PNG by name: Fusion reads it by file name
// alone, finding its format by content, which loads every image plugin
// installed. The image is read when a frame is first drawn.
class FusionGroupBoxFrame {
public:
    // Draws the frame of `option` as `fusion` would; false where the image is
    // not there, so the caller leaves it to the style.
    bool Draw(const QStyle& fusion, const QStyleOption& option, QPainter& painter, const QWidget* widget);

private:
    bool read_ = false;
    QPixmap image_;
    QColor middle_;  // the colour of all of the image's middle; invalid where it varies
};

}  // namespace corvane::editor
