#pragma once

#include <QPixmap>
#include <QProxyStyle>

namespace corvane::editor {

// The application's style as Qt chose it, minding when and how it reads its
// images: finding an image's format by its content loads every image plugin
// installed. Widgets ask for standard icons at once though they seldom show
// them (a menu bar's and a tool bar's overflow button), so those are read
// when first drawn; Fusion reads its group-box frame by file name alone, so
// that one is read here, as PNG.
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
    // Draws the frame as Fusion does, from the same image; false where the
    // style is not Fusion or the image is not there.
    bool DrawFusionGroupBoxFrame(const QStyleOption& option, QPainter& painter, const QWidget* widget) const;

    bool fusion_;
    mutable bool groupBoxFrameRead_ = false;
    mutable QPixmap groupBoxFrame_;
    mutable QColor groupBoxMiddle_;
};

// Makes the editor's style and font the application's; before any widget is
// made, so every widget has them.
void InstallEditorStyle();

}  // namespace corvane::editor
