#pragma once

#include <QIcon>
#include <QStyle>

namespace corvane::editor {

// The standard icon `which` of `style`, asked of it only when the icon is
// first drawn or measured, with what it was asked with now. Widgets ask for
// some at once though they seldom show them (a menu bar's and a tool bar's
// overflow button), and the style finds each image's format by its content,
// which loads every image plugin installed. An icon that outlives its style
// draws nothing.
QIcon DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option,
                           const QWidget* widget);

}  // namespace corvane::editor
