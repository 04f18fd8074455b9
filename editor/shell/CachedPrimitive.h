#pragma once

#include <QStyle>

namespace corvane::editor {

// Whether `element` is one the editor's style draws through its cache.
bool IsCachedPrimitive(QStyle::PrimitiveElement element);

// Draws `element` as `style` draws it, from a copy kept in the pixmap cache
// when one of the same look was drawn before. False where a copy would not
// come out pixel for pixel (a painter that scales, rotates, shifts by part of
// a pixel or fades), so the caller draws it itself.
bool DrawCachedPrimitive(const QStyle& style, QStyle::PrimitiveElement element, const QStyleOption& option,
                         QPainter& painter, const QWidget* widget);

}  // namespace corvane::editor
