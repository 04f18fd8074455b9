#pragma once

#include <optional>

#include <QProxyStyle>

#include "editor/shell/FusionGroupBoxFrame.h"

namespace corvane::editor {

// The application's style as Qt chose it, minding when and how it reads its
// images (standard icons when first drawn, Fusion's group-box frame as PNG)
// and drawing the panels and indicators a page has many of from copies.
class EditorStyle final : public QProxyStyle {
    Q_OBJECT

public:
    // Takes `base` over.
    explicit EditorStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    // Where the style is Fusion; drawing reads its image once.
    mutable std::optional<FusionGroupBoxFrame> groupBoxFrame_;
};

// Makes the editor's style and fonts the application's; before any widget is
// made, so every widget has them.
void InstallEditorStyle();

}  // namespace corvane::editor
