#include "editor/shell/EditorStyle.h"

#include <QApplication>
#include <QFont>

#include "editor/pages/TextShaping.h"
#include "editor/shell/CachedPrimitive.h"
#include "editor/shell/DeferredStandardIcon.h"

namespace corvane::editor {

EditorStyle::EditorStyle(QStyle* base) : QProxyStyle(base) {
    if (base->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) groupBoxFrame_.emplace();
    // QStyle::name() stays empty: only the style factory names a style.
    setObjectName(base->objectName());
}

QIcon EditorStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const {
    return DeferredStandardIcon(baseStyle(), standardIcon, option, widget);
}

void EditorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
    if (element == PE_FrameGroupBox && groupBoxFrame_ && groupBoxFrame_->Draw(*baseStyle(), *option, *painter, widget))
        return;
    if (IsCachedPrimitive(element) && DrawCachedPrimitive(*baseStyle(), element, *option, *painter, widget)) return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void InstallEditorStyle() {
    QApplication::setStyle(new EditorStyle(QApplication::style()));
    QFont font = QApplication::font();
    // Where every screen is at 100%, glyphs on whole pixels, as Windows draws
    // its controls: lighter hinting places them at fractions of a pixel, and
    // a glyph is rendered again for each fraction it falls on. Above 100%
    // Qt's own choice, no hinting, stays.
    if (qFuzzyCompare(qApp->devicePixelRatio(), 1.0)) font.setHintingPreference(QFont::PreferFullHinting);
    QApplication::setFont(font);
    InstallTextShaping();
}

}  // namespace corvane::editor
