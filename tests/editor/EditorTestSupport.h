#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include <QAbstractButton>
#include <QIcon>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include "editor/shell/EditorStyle.h"
#include "editor/shell/TMainForm.h"

namespace corvane::editor::test {

// Points HOME, XDG_CONFIG_HOME and CORVANE_SETTINGS_FILE into a temporary
// folder so no test touches the user's settings. Call before QApplication.
void IsolateEnvironment();

// Modal dialogs are answered by handlers queued before the action that opens
// them; each handler takes the next modal dialog shown, in order. A modal
// dialog shown with no handler queued is rejected and counted.
void InstallDialogResponder();
void OnNextModal(std::function<void(QWidget*)> handler);
int UnexpectedDialogs();
// Handlers queued but never used; they are dropped, so one test cannot answer
// the dialogs of the next.
int TakePendingHandlers();

struct MessageBoxSeen {
    QString title;
    QString text;
    QString detail;  // the informative text below it
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int count = 0;
};

// Answers the next message box with `button`, recording what it showed.
void AnswerNextMessageBox(QMessageBox::StandardButton button, MessageBoxSeen* seen = nullptr);

// Chooses `paths` (absolute) in the next file dialog; an empty list cancels it.
// The dialog's title is recorded in `title` when given.
void ChooseInNextFileDialog(const QStringList& paths, QString* title = nullptr);

// Accepts the next file dialog with the file it proposes, recorded (full
// path) in `proposed`.
void AcceptNextFileDialog(QString* proposed);

// Accepts or rejects the next dialog after `prepare` has worked on it.
void RunNextDialog(std::function<void(QWidget*)> prepare, bool accept);

// Runs the menu command `name`, or clicks the button of that name (enabled
// first: some browse buttons wait for an option, here only what they open
// matters).
void TriggerCommand(const TMainForm& form, const QString& name);

// Clicks `button`, cancels the dialog it shows, and shows that dialog again,
// modeless, as its command filled it; the test program stops when none opens.
QDialog* ReopenedDialogOf(QAbstractButton* button);

// The window makes its pages when first needed: makes every page of the main
// window `owner` is or lies in. False when none was made.
bool MakeEveryPageOf(const QObject& owner);

// The control `name` of `owner` (searched through all its children); the
// test program stops, naming it, when there is none. A window's own control
// comes before one of the same name in a dialog it owns (the wizard has its
// own "TabSheets").
template <class T> T* Find(const QObject& owner, const char* name) {
    QList<T*> found = owner.findChildren<T*>(QString::fromLatin1(name));
    if (found.isEmpty() && MakeEveryPageOf(owner)) found = owner.findChildren<T*>(QString::fromLatin1(name));
    if (found.isEmpty()) qFatal("No %s named %s", T::staticMetaObject.className(), name);
    if constexpr (std::is_base_of_v<QWidget, T>) {
        if (owner.isWidgetType()) {
            const QWidget* window = static_cast<const QWidget&>(owner).window();
            for (T* control : found)
                if (control->window() == window) return control;
        }
    }
    return found.constFirst();
}

// `icon` painted into a transparent square of `size` pixels at `scale`.
QImage PaintedIcon(const QIcon& icon, int size, qreal scale = 1.0);

// What is wrong with how `icon`, one of the editor's images, draws at its
// files' 16 and 32 pixels, between and beyond them and at 200%: each must
// show something, come from its own file and never be larger than asked.
// Empty when nothing is.
QStringList ImageDrawingFaults(const QIcon& icon);

// A folder of fixture files that lives as long as the object.
class Folder {
public:
    Folder();
    QString Path(const QString& name = {}) const;
    std::string StdPath(const QString& name = {}) const { return Path(name).toStdString(); }
    void WriteFile(const QString& name, const QByteArray& bytes = "x") const;
    void WriteIcon(const QString& name, int size = 32) const;
    void WriteBitmap(const QString& name, int width = 120, int height = 80) const;
    void MakeFolder(const QString& name) const;

private:
    QTemporaryDir dir_;
};

// A JAR `name` in `folder` made with the zip tool: the manifest, or without
// one only a class file. Returns its full path.
QString MakeJar(const Folder& folder, const QString& name, const QByteArray& manifest);

// A project with every check passing; `file` empty keeps it without a file.
corvane::Project ValidProject(const std::string& file);

// A window whose pages show `project` as an open would show them.
void ShowProject(TMainForm& form, const corvane::Project& project);

// Shows the window as the program does and waits until it is on screen.
void ShowForm(TMainForm& form);

// Brings the page and tab holding `widget` to the front, as the user would
// before touching it.
void Reveal(QWidget* widget);

// Clicks a button, check box or radio button with the mouse.
void Click(QAbstractButton* button);

// Leaves `widget` as the user does by moving the focus elsewhere.
void Leave(QWidget* widget);

// Types `text` into a widget, replacing what it holds.
void Retype(QWidget* widget, const QString& text);

// Empties the four remembered recent projects.
void ClearRecentProjects();

// Receives what the editor hands to the desktop to open (register it with
// QDesktopServices::setUrlHandler).
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void openUrl(const QUrl& url) { opened << url; }
};

}  // namespace corvane::editor::test

#define CORVANE_EDITOR_TEST_MAIN(TestClass)              \
    int main(int argc, char** argv) {                    \
        corvane::editor::test::IsolateEnvironment();     \
        QApplication application(argc, argv);            \
        corvane::editor::InstallEditorStyle();           \
        corvane::editor::test::InstallDialogResponder(); \
        TestClass test;                                  \
        return QTest::qExec(&test, argc, argv);          \
    }
