#include "editor/shell/ProjectFileDrop.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "editor/pages/MessageBoxes.h"

namespace corvane::editor {

namespace {

QStringList LocalFiles(const QMimeData* data) {
    QStringList files;
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile()) files << url.toLocalFile();
    return files;
}

}  // namespace

ProjectFileDrop::ProjectFileDrop(QWidget* window, std::function<void(const QString&)> open)
    : QObject(window), window_(window), open_(std::move(open)) {
    window_->setAcceptDrops(true);
    // The edits accept drops of their own; files must reach the window over them too.
    qApp->installEventFilter(this);
}

void ProjectFileDrop::DroppedFiles(const QStringList& files) {
    if (files.size() != 1)
        ShowError(window_, QStringLiteral("Too many files!"));
    else
        open_(files.constFirst());
}

bool ProjectFileDrop::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const QStringList files = LocalFiles(drop->mimeData());
    if (files.isEmpty()) {
        // Other data keeps its meaning in the edits; the window itself takes
        // it with the copy cursor and does nothing with it.
        if (widget != window_) return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop)
        // Opening may ask to save first; the drag source should not wait for that answer.
        QTimer::singleShot(0, this, [this, files] { DroppedFiles(files); });
    return true;
}

}  // namespace corvane::editor
