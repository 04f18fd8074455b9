// The validation panel: the checks, the dependent controls, the title and the
// status bar's double-click.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>

#include "editor/pages/ProjectPaths.h"
#include "editor/shell/Preferences.h"
#include "editor/shell/TMainForm.h"
#include "editor/shell/ValidationRules.h"
#include "platform/Files.h"

namespace corvane::editor {

namespace {

struct Problem {
    int code;
    const char* message;
};

std::string TextOf(const QLineEdit* edit) { return edit->text().toStdString(); }

std::string TrimmedText(const QLineEdit* edit) { return std::string(Trimmed(TextOf(edit))); }

}  // namespace

void TMainForm::Validate() {
    if (!loadingPages_)
        ValidateProject(true);
}

void TMainForm::EnterProjectFolder() const {
    const std::string& file = WorkingProject.ProjectFile;
    const std::string folder = file.empty() ? ReadCurrentDir() : std::string(FolderOf(file));
    platform::SetCurrentDirectory(platform::NativePath(folder));
}

bool TMainForm::EnterFileFolder(const std::string& path) const {
    EnterProjectFolder();
    const std::string folder(FolderPart(path));
    if (folder.empty())
        return true;
    const std::string native = platform::NativePath(folder);
    const auto attributes = platform::GetFileAttributes(native);
    return attributes && attributes->isDirectory && platform::SetCurrentDirectory(native);
}

namespace {

// A file named by a page field: present when the field is empty, or when the
// file exists relative to the project's folder.
bool FilePresent(const TMainForm& form, const std::string& text) {
    if (Trimmed(text).empty())
        return true;
    if (!form.EnterFileFolder(text))
        return false;
    const auto attributes = platform::GetFileAttributes(std::string(FileNamePart(text)));
    return attributes && !attributes->isDirectory;
}

}  // namespace

void TMainForm::ValidateProject(bool modified) {
    WorkingProject.Modified = modified;
    const bool splashPresent = FilePresent(*this, TextOf(SplashScreenBitmap));
    const bool iconPresent = FilePresent(*this, TextOf(AppIcon));
    const bool manifestPresent = FilePresent(*this, TextOf(ManifestFile));

    const std::string targetExe = TrimmedText(TargetExe);
    const bool customManifest = ManifestFileType->currentIndex() == 4;
    const std::string classpath = Classpath->toPlainText().toStdString();
    const std::string jarFiles = JarFiles->toPlainText().toStdString();

    // The checks in order; the first that fails is the one reported.
    const auto firstProblem = [&]() -> Problem {
        if (targetExe.empty())
            return {1, "The project needs an executable filename."};
        if (targetExe == TrimmedText(TargetExe64))
            return {1, "The 32-bit and 64-bit executable filename cannot be the same."};
        if (!iconPresent)
            return {16, "The executable icon file is missing."};
        if (StdoutFile->isChecked() && RedirectStdOut->text().isEmpty())
            return {2, "The redirection file for stdout is not specified."};
        if (StderrFile->isChecked() && RedirectStdErr->text().isEmpty())
            return {3, "The redirection file for stderr is not specified."};
        if (!IsValidMinVersion(TextOf(JvmMinVer)))
            return {4, "The minimum JVM version string is invalid."};
        if (Trimmed(classpath).empty() && Trimmed(jarFiles).empty())
            return {6, "The project needs a valid classpath."};
        if (!IsValidPathList(classpath))
            return {6, "Classpath is invalid. Please check that the entries are delimited by semi-colons."};
        if (!IsValidPathList(jarFiles))
            return {7, "Classpath specified for embedded JAR files is invalid. Please check that the entries are "
                       "delimited by semi-colons."};
        if (TrimmedText(AppClass).empty())
            return {8, "The project needs a main application class."};
        if (!AllowMultInstYes->isChecked() && MultiInstanceInvoke->currentIndex() == 1 &&
            MultiInstanceInvokeArgs->text().isEmpty())
            return {9, "Arguments for multiple instance invocation needs to be provided."};
        if (AllowAsServiceYes->isChecked() && TrimmedText(ServiceName).empty())
            return {11, "The project needs a service name."};
        if (AllowAsServiceYes->isChecked() && TrimmedText(InstallCmd) == TrimmedText(UninstallCmd))
            return {12, "The service install command cannot be identical to the service uninstall command."};
        if (GraphicalApp->isChecked() && !SplashScreenBitmap->text().isEmpty() && SplashScreenTitle->text().isEmpty())
            return {10, "The project needs a title for the splash screen."};
        if (!splashPresent)
            return {17, "The splash screen bitmap file is missing."};
        if (customManifest && TrimmedText(ManifestFile).empty())
            return {13, "The project needs a custom manifest file."};
        if (customManifest && !manifestPresent)
            return {14, "The custom manifest file is missing."};
        if (WorkingProject.ProjectFile.empty())
            return {15, "This project needs to be saved to disk before it can be generated."};
        return {0, ""};
    };

    const Problem problem = firstProblem();
    ProblemCode = problem.code;
    StatusMessage = problem.message;
    if (ProblemCode != 0)
        StatusMessage += " Double-click on message to resolve.";
    GenerateProject->setEnabled(ProblemCode == 0);
    StatusText->setText(QString::fromStdString(StatusMessage));

    RefreshDependentControls();
    RefreshIconPreview();
    RefreshSplashPreview();

    QString title = WorkingProject.ProjectFile.empty()
                        ? QStringLiteral("Corvane - [New]")
                        : QStringLiteral("Corvane - ") + QString::fromStdString(WorkingProject.ProjectFile);
    if (WorkingProject.Modified)
        title += QLatin1Char('*');
    setWindowTitle(title);
}

void TMainForm::RefreshDependentControls() {
    SetNodeImage(SplashScreenNode, ConsoleApp->isChecked() ? 9 : 5);
    SetNodeImage(ServiceNode, AllowAsServiceYes->isChecked() ? 4 : 8);

    const bool appDirEnabled = !StayInCurrentDir->isChecked();
    AppDir->setEnabled(appDirEnabled);
    AppDirLabel->setEnabled(appDirEnabled);
    AllPathsRelative->setEnabled(!TrimmedText(AppDir).empty() && AppDir->isEnabled());

    StopOptionsLabel->setEnabled(!SvcStopExit->isChecked());
    StopOptions->setEnabled(!SvcStopExit->isChecked());

    RedirectStdOut->setEnabled(StdoutFile->isChecked());
    StdOutAppend->setEnabled(StdoutFile->isChecked());
    RedirectStdErr->setEnabled(StderrFile->isChecked());
    StdErrAppend->setEnabled(StderrFile->isChecked());
    // One file gets one mode.
    if (RedirectStdOut->isEnabled() && RedirectStdErr->isEnabled() && RedirectStdOut->text() == RedirectStdErr->text()) {
        StdErrAppend->setEnabled(false);
        const QSignalBlocker blocker(StdErrAppend);
        StdErrAppend->setCurrentIndex(StdOutAppend->currentIndex());
    }

    const bool version = IncludeVersion->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(VerLangLabel), static_cast<QWidget*>(VerLang),
                             static_cast<QWidget*>(VerLangBtn), static_cast<QWidget*>(VerValues),
                             static_cast<QWidget*>(FileVerLabel), static_cast<QWidget*>(ProductVerLabel)})
        control->setEnabled(version);
    for (std::size_t i = 0; i < 4; ++i) {
        FileVer[i]->setEnabled(version);
        ProdVer[i]->setEnabled(version);
    }

    const bool multipleAllowed = AllowMultInstYes->isChecked();
    MultiInstanceInvokeLabel->setEnabled(!multipleAllowed);
    MultiInstanceInvoke->setEnabled(!multipleAllowed);
    MultiInstanceInvokeArgs->setEnabled(!multipleAllowed && MultiInstanceInvoke->currentIndex() != 0);

    JvmErrUrlText->setEnabled(JvmErrUrlOpt->isChecked());
    JvmErrExeText->setEnabled(JvmErrExeOpt->isChecked());
    JvmErrExeBtn->setEnabled(JvmErrExeOpt->isChecked());

    const bool customManifest = ManifestFileType->currentIndex() == 4;
    ManifestFile->setEnabled(customManifest);
    ManifestFileLabel->setEnabled(customManifest);
    ManifestFileBtn->setEnabled(customManifest);
}

void TMainForm::SelectNodeAndFocus(int node, QWidget* focus) {
    ShowNode(node);
    // Shown even when the tree refuses the node; its selection then stays.
    TabSheets->setCurrentIndex(node - 1);
    focus->setFocus(Qt::OtherFocusReason);
}

void TMainForm::StatusBarDblClick() {
    switch (ProblemCode) {
    case 1:  // an empty 32-bit name is fixed in its own field
        SelectNodeAndFocus(ExecutableNode, TrimmedText(TargetExe).empty() ? TargetExe : TargetExe64);
        break;
    case 2: SelectNodeAndFocus(ExecutableNode, RedirectStdOut); break;
    case 3: SelectNodeAndFocus(ExecutableNode, RedirectStdErr); break;
    case 4: SelectNodeAndFocus(JavaRuntimeNode, JvmMinVer); break;
    case 6:
        ClasspathTabSheets->setCurrentWidget(ClasspathTab);
        SelectNodeAndFocus(ClasspathNode, Classpath);
        break;
    case 7:
        ClasspathTabSheets->setCurrentWidget(EmbeddedJarTab);
        SelectNodeAndFocus(ClasspathNode, JarFiles);
        break;
    case 8: SelectNodeAndFocus(ApplicationNode, AppClass); break;
    case 9: SelectNodeAndFocus(ApplicationNode, MultiInstanceInvokeArgs); break;
    case 10: SelectNodeAndFocus(SplashScreenNode, SplashScreenTitle); break;
    case 11: SelectNodeAndFocus(ServiceNode, ServiceName); break;
    case 12: SelectNodeAndFocus(ServiceNode, InstallCmd); break;
    case 13:
    case 14: SelectNodeAndFocus(ManifestNode, ManifestFile); break;
    case 15: SaveAsProject->trigger(); break;
    case 16: SelectNodeAndFocus(ExecutableNode, AppIcon); break;
    case 17: SelectNodeAndFocus(SplashScreenNode, SplashScreenBitmap); break;
    default: break;
    }
}

}  // namespace corvane::editor
