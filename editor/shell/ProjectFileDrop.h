#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QStringList>

class QDropEvent;
class QWidget;

namespace corvane::editor {

// Files dropped anywhere on a window. Drags that carry files show the copy
// cursor over the whole window, its edits included; other drags (text) keep
// their usual meaning. One dropped file is handed to `open`; several are
// refused with "Too many files!".
class ProjectFileDrop : public QObject {
    Q_OBJECT

public:
    ProjectFileDrop(QWidget* window, std::function<void(const QString&)> open);

    // What a drop of `files` does (the main window's DroppedFiles).
    void DroppedFiles(const QStringList& files);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void(const QString&)> open_;
};

}  // namespace corvane::editor
