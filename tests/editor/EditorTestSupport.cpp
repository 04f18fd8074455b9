/*
 * Lets editor tests drive the real windows without a user. Handlers wait in one queue, and an
 * event filter on the application hands the oldest to each modal window as it is shown; the
 * helpers for message boxes, file dialogs and other dialogs only queue such handlers. A handler
 * must therefore be queued before the click or command that opens its dialog, since that call may
 * not return until the dialog is closed. Other helpers write fixture files, inspect icons and
 * imitate mouse and keyboard input, bringing the widget's page to the front first where it
 * matters.
 */
#include "EditorTestSupport.h"

#include <cstdlib>
#include <deque>

#include <QAbstractButton>
#include <QAction>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QProcess>
#include <QRadioButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFocusEvent>
#include <QImage>
#include <QImageWriter>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTimer>

#include "editor/pages/MessageBoxes.h"
#include "editor/pages/ProjectPage.h"
#include "editor/shell/Preferences.h"

namespace corvane::editor::test {

namespace {

// Created on first use, so the queue is ready no matter when the first handler is added.
std::deque<std::function<void(QWidget*)>>& Handlers() {
    static std::deque<std::function<void(QWidget*)>> handlers;
    return handlers;
}

// Counts dialogs nobody had a handler for and those a handler left open. It is never reset, so a
// test has to compare it with an earlier value or expect zero for the whole run.
int unexpectedDialogs = 0;

// Installed on the application, it sees the events of every object. It returns false on every
// path, so it only watches and each event still reaches its receiver.
class DialogResponder : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        // Child widgets and modeless windows get Show events too; they must not use up a handler.
        if (!widget->isWindow() || !widget->isModal()) return false;
        if (Handlers().empty()) {
            ++unexpectedDialogs;
            qWarning("Unexpected dialog: %s", qPrintable(widget->windowTitle()));
            // The filter runs while the window is still being shown, before exec() has a loop to
            // end, so the rejection waits for the next turn of the event loop. With the widget as
            // context, the call is dropped if the widget is deleted first.
            QTimer::singleShot(0, widget, [widget] {
                if (auto* dialog = qobject_cast<QDialog*>(widget)) dialog->reject();
            });
            return false;
        }
        // Taken off the queue before it runs, so a dialog that the handler itself opens meets the
        // next handler and not this one again.
        auto handler = std::move(Handlers().front());
        Handlers().pop_front();
        // Run once the dialog's own event loop is up. A dialog the handler
        // failed to close is closed later, so a test fails instead of hanging.
        QTimer::singleShot(0, widget, [widget, handler = std::move(handler)] {
            handler(widget);
            // The two seconds start only after the handler has returned, so time it spends in a
            // nested dialog does not count.
            QTimer::singleShot(2000, widget, [widget] {
                if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
                    ++unexpectedDialogs;
                    qWarning("Dialog left open: %s", qPrintable(dialog->windowTitle()));
                    dialog->reject();
                }
            });
        });
        return false;
    }
};

}  // namespace

void IsolateEnvironment() {
    // Static, so the folder outlives this call and is removed only when the program ends; the
    // variables set below point into it throughout.
    static QTemporaryDir home;
    const QByteArray path = home.path().toUtf8();
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("CORVANE_SETTINGS_FILE", path + "/settings.ini");
    // A platform chosen by the caller is kept, which allows watching a test on a real screen.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
}

void InstallDialogResponder() {
    // Needs an existing QApplication, which also becomes the owner of the filter.
    qApp->installEventFilter(new DialogResponder(qApp));
    InstallErrorMessageBox();
}

void OnNextModal(std::function<void(QWidget*)> handler) { Handlers().push_back(std::move(handler)); }

int UnexpectedDialogs() { return unexpectedDialogs; }

int TakePendingHandlers() {
    // The size is read before clearing, so the caller can tell that an expected dialog never came.
    const int pending = static_cast<int>(Handlers().size());
    Handlers().clear();
    return pending;
}

void AnswerNextMessageBox(QMessageBox::StandardButton button, MessageBoxSeen* seen) {
    // The pointer is kept until the dialog appears, so what it points to must live that long.
    OnNextModal([button, seen](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        // The handler is already used up at this point, so a dialog of the wrong kind is closed
        // rather than left blocking the test.
        if (!box) {
            qWarning("Expected a message box, got %s", qPrintable(widget->windowTitle()));
            static_cast<QDialog*>(widget)->reject();
            return;
        }
        if (seen) {
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->detail = box->informativeText();
            seen->icon = box->icon();
            // Stays unchanged when no message box came, which tells a box with empty texts from
            // none at all.
            ++seen->count;
        }
        // button() gives null when the box does not offer that button; the box is then rejected,
        // though its texts have been recorded.
        if (QAbstractButton* answer = box->button(button))
            answer->click();
        else
            box->reject();
    });
}

void ChooseInNextFileDialog(const QStringList& paths, QString* title) {
    OnNextModal([paths, title](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (!dialog) {
            qWarning("Expected a file dialog, got %s", qPrintable(widget->windowTitle()));
            static_cast<QDialog*>(widget)->reject();
            return;
        }
        if (title) *title = dialog->windowTitle();
        if (paths.isEmpty()) {
            dialog->reject();
            return;
        }
        // A folder is chosen from its parent: for /a/b the dialog goes to /a and selects b. The
        // path must not end in a slash, or the name to select would be empty.
        if (dialog->fileMode() == QFileDialog::Directory) {
            const QFileInfo folder(paths.constFirst());
            dialog->setDirectory(folder.absolutePath());
            dialog->selectFile(folder.fileName());
        } else {
            // Typed into the name field, as selectFile() leaves a focused field alone.
            dialog->setDirectory(QFileInfo(paths.constFirst()).absolutePath());
            // One name is entered bare, several as "a.jar" "b.jar", the form in which the dialog
            // accepts a list. All are looked up in the first path's folder, so the paths must
            // share one.
            QStringList names;
            for (const QString& path : paths)
                names << (paths.size() == 1 ? QFileInfo(path).fileName()
                                            : QLatin1Char('"') + QFileInfo(path).fileName() + QLatin1Char('"'));
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(names.join(QLatin1Char(' ')));
        }
        // QFileDialog makes accept() protected, but it is public and virtual in QDialog, so the
        // call goes through the base class.
        static_cast<QDialog*>(dialog)->accept();  // runs the file dialog's own checks
    });
}

QString MakeJar(const Folder& folder, const QString& name, const QByteArray& manifest) {
    // Holds the JAR's content only while zip runs and is removed on return.
    Folder staging;
    const QString member = manifest.isEmpty() ? QStringLiteral("Main.class") : QStringLiteral("META-INF/MANIFEST.MF");
    staging.MakeFolder("META-INF");
    staging.WriteFile(member, manifest.isEmpty() ? QByteArray("\xCA\xFE\xBA\xBE") : manifest);
    QProcess zip;
    // Running inside the staging folder lets the member be named by its relative path, which is
    // the path it gets in the archive.
    zip.setWorkingDirectory(staging.Path());
    zip.start(QStringLiteral("zip"), {"-q", "-X", folder.Path(name), member});
    // Also stops the program when zip is not installed or does not finish within the default
    // waiting time. An archive that already exists is added to, not replaced, so each JAR needs a
    // fresh name.
    if (!zip.waitForFinished() || zip.exitCode() != 0) qFatal("zip failed: %s", zip.readAllStandardError().constData());
    return folder.Path(name);
}

void AcceptNextFileDialog(QString* proposed) {
    // Unlike the title in ChooseInNextFileDialog, the target string is not optional and must not
    // be null. It becomes empty when the dialog proposes no file.
    OnNextModal([proposed](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (!dialog) {
            qWarning("Expected a file dialog, got %s", qPrintable(widget->windowTitle()));
            static_cast<QDialog*>(widget)->reject();
            return;
        }
        *proposed = dialog->selectedFiles().value(0);
        static_cast<QDialog*>(dialog)->accept();
    });
}

void TriggerCommand(const TMainForm& form, const QString& name) {
    // Actions are tried first and triggered as they are, so a disabled one does nothing; only
    // buttons are enabled by force.
    if (auto* action = form.findChild<QAction*>(name)) {
        action->trigger();
        return;
    }
    auto* button = Find<QAbstractButton>(form, qPrintable(name));
    button->setEnabled(true);
    button->click();
}

void RunNextDialog(std::function<void(QWidget*)> prepare, bool accept) {
    OnNextModal([prepare = std::move(prepare), accept](QWidget* widget) {
        prepare(widget);
        auto* dialog = static_cast<QDialog*>(widget);
        // The preparation may have closed the dialog itself, for example by clicking one of its
        // buttons, and that answer must stand.
        if (dialog->isVisible()) accept ? dialog->accept() : dialog->reject();
    });
}

QDialog* ReopenedDialogOf(QAbstractButton* button) {
    QDialog* opened = nullptr;
    // The handler writes to a local variable by reference, which works because it runs during the
    // click below.
    RunNextDialog([&opened](QWidget* widget) { opened = static_cast<QDialog*>(widget); }, false);
    Click(button);
    // Without a dialog the handler would stay queued with a dangling reference; ending the program
    // here rules that out.
    if (!opened) qFatal("%s opened no dialog", qPrintable(button->objectName()));
    // The dialog must have survived its first closing and be modeless by now, or the responder
    // would treat this as another modal dialog.
    opened->show();
    if (!QTest::qWaitForWindowExposed(opened)) qFatal("%s was not shown", qPrintable(opened->objectName()));
    return opened;
}

Folder::Folder() { dir_.setAutoRemove(true); }

QString Folder::Path(const QString& name) const { return name.isEmpty() ? dir_.path() : dir_.filePath(name); }

// The parent folder must exist already, as opening a file does not create it. A failed QVERIFY
// leaves only this helper: the test is marked as failed but its next line still runs.
void Folder::WriteFile(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void Folder::WriteIcon(const QString& name, int size) const {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(QColor(30, 120, 200));
    QImageWriter writer(Path(name), "ico");
    QVERIFY2(writer.write(image), qPrintable(writer.errorString()));
}

void Folder::WriteBitmap(const QString& name, int width, int height) const {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 80, 40));
    QVERIFY(image.save(Path(name), "BMP"));
}

// Creates missing parents as well, and succeeds when the folder is already there.
void Folder::MakeFolder(const QString& name) const { QVERIFY(QDir(Path()).mkpath(name)); }

namespace {

// One fully opaque pixel is enough; an image with only translucent pixels counts as empty.
bool HasOpaquePixels(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255) return true;
    return false;
}

}  // namespace

QImage PaintedIcon(const QIcon& icon, int size, qreal scale) {
    // The image is sized in device pixels while the painter works in logical ones: size 16 at
    // scale 2 gives 32 by 32 pixels, filled by painting into a 16 by 16 square.
    QImage image(QSize(size, size) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // A new QImage holds undefined pixels, which would otherwise show through wherever the icon is
    // transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(0, 0, size, size));
    return image;
}

QStringList ImageDrawingFaults(const QIcon& icon) {
    QStringList faults;
    if (icon.availableSizes() != QList<QSize>{QSize(16, 16), QSize(32, 32)})
        faults << QStringLiteral("offers other sizes than 16 and 32");
    struct Asked {
        int size;
        qreal scale;
        int drawn;  // device pixels
    };
    // The last number is the expected side in device pixels: 12 at scale 2 must give 24, but 64 at
    // scale 1 stays at 32, as the largest image is not enlarged.
    for (const Asked& asked :
         {Asked{16, 1, 16}, Asked{24, 1, 24}, Asked{32, 1, 32}, Asked{64, 1, 32}, Asked{16, 2, 32}, Asked{12, 2, 24}}) {
        const QImage image = icon.pixmap(QSize(asked.size, asked.size), asked.scale).toImage();
        const QString at = QStringLiteral("%1 px at %2x").arg(asked.size).arg(asked.scale);
        if (image.size() != QSize(asked.drawn, asked.drawn))
            faults << at + QStringLiteral(" drawn %1x%2").arg(image.width()).arg(image.height());
        else if (!HasOpaquePixels(image))
            faults << at + QStringLiteral(" drawn empty");
    }
    const QPixmap large = icon.pixmap(QSize(32, 32), 1.0);
    // If the small image equals the large one scaled down, it was not drawn from its own file.
    if (icon.pixmap(QSize(16, 16), 1.0).toImage() ==
        large.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage())
        faults << QStringLiteral("16 px is the 32 px image scaled down");
    return faults;
}

corvane::Project ValidProject(const std::string& file) {
    corvane::Project project;
    project.ProjectFile = file;
    project.TargetExe = "shop.exe";
    project.Classpath = "lib/shop.jar";
    project.AppClass = "com.example.Shop";
    return project;
}

void ShowProject(TMainForm& form, const corvane::Project& project) {
    // The pages are filled from the form's own project, so that is replaced first, and validation
    // comes last, once the pages show the new values.
    form.WorkingProject = project;
    form.ProjectToPages(form.WorkingProject);
    form.ValidateProject(false);
}

bool MakeEveryPageOf(const QObject& owner) {
    // window() stops at the nearest window, so a control inside a dialog leads to that dialog and
    // the answer is false.
    const QWidget* widget = owner.isWidgetType() ? static_cast<const QWidget*>(&owner)->window() : nullptr;
    auto* form = qobject_cast<TMainForm*>(const_cast<QWidget*>(widget));
    if (!form) return false;
    // Comparing the counts gives false when all pages existed already, which spares Find a second,
    // useless search.
    const int before = form->findChildren<ProjectPage*>().size();
    form->MakeEveryPage();
    return form->findChildren<ProjectPage*>().size() > before;
}

void ShowForm(TMainForm& form) {
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QApplication::setActiveWindow(&form);
}

void Reveal(QWidget* widget) {
    // Climbs to the window and, at each stack on the way, selects the child it came from, since a
    // stack accepts only its own direct pages. Tab widgets are covered because they keep their
    // pages in an inner stack.
    for (QWidget* child = widget; QWidget* parent = child->parentWidget(); child = parent)
        if (auto* stack = qobject_cast<QStackedWidget*>(parent)) stack->setCurrentWidget(child);
}

void Click(QAbstractButton* button) {
    Reveal(button);
    // Near the left edge: a check box stretched by its layout reacts only on
    // its indicator and text.
    const bool boxed = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    const QPoint where = boxed ? QPoint(6, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, where);
}

void Leave(QWidget* widget) {
    // Only the event is sent, at once; the focus itself does not move, so no other widget receives
    // it.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &focusOut);
}

void Retype(QWidget* widget, const QString& text) {
    Reveal(widget);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // The first key typed replaces the selection. With empty text there is no such key, so
        // Delete has to clear the field; a spin box given empty text keeps its value.
        edit->selectAll();
        if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
        spin->selectAll();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        plain->selectAll();
        if (text.isEmpty()) QTest::keyClick(plain, Qt::Key_Delete);
    }
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(widget, Qt::Key_Return);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget); plain && c == QLatin1Char('\t'))
            plain->insertPlainText(QStringLiteral("\t"));  // Tab moves the focus in a list
        else if (c == QLatin1Char('\t'))
            QTest::keyClick(widget, Qt::Key_Tab);
        else
            QTest::keyClicks(widget, QString(c));
    }
}

void ClearRecentProjects() {
    // Writes empty values under RecentProject1 to RecentProject4 rather than removing the keys.
    for (int i = 1; i <= 4; ++i) WriteSetting("RecentProject" + std::to_string(i), "");
}

}  // namespace corvane::editor::test
