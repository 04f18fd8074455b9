#include "editor/shell/ProgramIcon.h"

#include <array>
#include <map>

#include <QImageReader>
#include <QPixmap>

#include "editor/shell/LazyIconEngine.h"

namespace corvane::editor {

namespace {

// The window icon's sizes, smallest first. The window system takes every
// size an icon has, so the desktop's 128 and 256 pixel files stay out.
constexpr std::array WindowIconSizes{16, 24, 32, 48, 64};

QString IconFile(int size) { return QStringLiteral(":/desktop/icons/corvane-%1.png").arg(size); }

class ProgramIconEngine final : public LazyIconEngine {
public:
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("CorvaneProgramIcon"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : WindowIconSizes) sizes << QSize(size, size);
        return sizes;
    }

protected:
    QPixmap Image(const QSize& wanted) override {
        for (const int size : WindowIconSizes)
            if (size >= wanted.width() && size >= wanted.height()) return Read(size);
        return Read(WindowIconSizes.back());
    }

private:
    const QPixmap& Read(int size) {
        auto [image, added] = read_.try_emplace(size);
        if (added) {
            // Named, not found by content: finding it loads every image plugin installed.
            QImageReader reader(IconFile(size), "png");
            reader.setAutoDetectImageFormat(false);
            image->second = QPixmap::fromImageReader(&reader);
        }
        return image->second;
    }

    std::map<int, QPixmap> read_;
};

}  // namespace

QIcon ProgramIcon() { return QIcon(new ProgramIconEngine); }

}  // namespace corvane::editor
