#pragma once

#include <QProxyStyle>

namespace corvane::editor {

// The application's style as Qt chose it, whose standard icons are read only
// when first drawn or measured. Widgets ask for some at once though they seldom
// show them (a menu bar's and a tool bar's overflow button), and the style
// finds the format of each image by its content, which loads every image
// plugin installed.
class EditorStyle final : public QProxyStyle {
    Q_OBJECT

public:
    // Takes `base` over.
    explicit EditorStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Makes the editor's style the application's; before any widget is made, so
// every widget has it.
void InstallEditorStyle();

}  // namespace corvane::editor
