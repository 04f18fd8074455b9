// Whole-page transfers between a Project and the page controls.
#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include "editor/pages/TJvmSearchOrderForm.h"
#include "editor/shell/ListText.h"
#include "editor/shell/TMainForm.h"

namespace corvane::editor {

namespace {

constexpr const char* DefaultSplashTitle = "Loading application...";

std::string TextOf(const QLineEdit* edit) { return edit->text().toStdString(); }

void SetText(QLineEdit* edit, const std::string& value) { edit->setText(QString::fromStdString(value)); }

std::string ListOf(const QPlainTextEdit* edit) { return JoinLines(edit->toPlainText().toStdString()); }

void SetList(QPlainTextEdit* edit, const std::string& value) {
    edit->setPlainText(QString::fromStdString(SplitLines(value)));
}

int Flag(const QAbstractButton* box) { return box->isChecked() ? 1 : 0; }

void SetFlag(QAbstractButton* box, int value) { box->setChecked(value != 0); }

// Three radio buttons for the values 0, 1 and 2; any other value shows as the third.
void SetRedirection(QRadioButton* none, QRadioButton* file, QRadioButton* message, int type) {
    (type == 0 ? none : type == 1 ? file : message)->setChecked(true);
}

int Redirection(const QRadioButton* none, const QRadioButton* file) {
    return none->isChecked() ? 0 : file->isChecked() ? 1 : 2;
}

void SetYesNo(QRadioButton* yes, QRadioButton* no, int value) { (value == 1 ? yes : no)->setChecked(true); }

}  // namespace

void TMainForm::ProjectToPages(const Project& project) {
    // Setting a control fires its change handler; the caller validates once at the end.
    const QScopedValueRollback<bool> loading(loadingPages_, true);

    // 1. Executable
    (project.ApplicationType != 0 ? GraphicalApp : ConsoleApp)->setChecked(true);
    SetText(AppIcon, project.AppIcon);
    SetText(TargetExe, project.TargetExe);
    SetText(TargetExe64, project.TargetExe64);
    ProcessPriority->setCurrentIndex(project.ProcessPriority);

    // 2. Embedded JARs
    SetList(JarFiles, project.EmbeddedJars);
    SetFlag(DeleteJars, project.DeleteJars);
    ExtractJarsLocal->setCurrentIndex(project.ExtractJarsLocal);

    // 3. Java runtime
    SetText(JvmMinVer, project.JvmMinVer);
    SetText(JvmDll, project.JvmDll);
    SetList(JvmOptions, project.JvmOptions);
    JvmSearchOrderForm->SetOrder(project.JvmSearchOrder);
    ShowJvmSearchOrder();

    // 4. Class path and application
    SetList(Classpath, project.Classpath);
    SetText(AppClass, project.AppClass);
    SetText(AppOptions, project.AppOptions);
    SetText(StaticAppOptions, project.StaticAppOptions);
    SetFlag(AllPathsRelative, project.AllPathsRelative);
    SetFlag(StayInCurrentDir, project.StayInCurrentDir);
    SetText(AppDir, project.AppDir);
    SetText(AppIniFile, project.AppIniFile);
    MultiInstanceInvoke->setCurrentIndex(project.MultiInstanceInvoke);
    SetText(MultiInstanceInvokeArgs, project.MultiInstanceInvokeArgs);

    // 5. When no Java runtime is found
    SetFlag(JvmErrMsgOpt, project.JvmErrMsg);
    SetFlag(JvmErrUrlOpt, !project.JvmErrUrl.empty());
    SetText(JvmErrUrlText, project.JvmErrUrl);
    SetFlag(JvmErrExeOpt, !project.JvmErrExe.empty());
    SetText(JvmErrExeText, project.JvmErrExe);

    // 6. Splash defaults, shown unless the project is graphical.
    SplashScreenBitmap->clear();
    SplashScreenTitle->setText(QString::fromLatin1(DefaultSplashTitle));
    SplashScreenWatch->setChecked(true);
    SplashScreenTimeout->setChecked(true);
    SplashScreenTimeoutSecs->setValue(project.SplashScreenTimeout != 0 ? project.SplashScreenTimeout : 5);

    // 7. Service defaults, shown unless the project may run as a service. The
    // dependency list and the check boxes are cleared too, so nothing of the
    // previous project lingers on the page.
    AllowAsServiceNo->setChecked(true);
    for (QLineEdit* edit : {ServiceName, ServiceDesc, StartOptions, StopOptions, InstallCmd, UninstallCmd})
        edit->clear();
    ServiceDependency->clear();
    for (QCheckBox* box : {SvcStopExit, SvcInteractDesktop, RunAsServiceOnly, SvcAllowCustomize})
        box->setChecked(false);

    // 8. Redirection
    SetRedirection(StdoutNone, StdoutFile, StdoutMsg, project.RedirectStdOutType);
    SetRedirection(StderrNone, StderrFile, StderrMsg, project.RedirectStdErrType);
    SetText(RedirectStdOut, project.RedirectStdOut);
    SetText(RedirectStdErr, project.RedirectStdErr);
    StdOutAppend->setCurrentIndex(project.StdOutAppend);
    StdErrAppend->setCurrentIndex(project.StdErrAppend);

    // 9. Splash screen of a graphical project
    if (project.ApplicationType == 1) {
        SetText(SplashScreenBitmap, project.SplashScreenBitmap);
        SetText(SplashScreenTitle, project.SplashScreenTitle);
        SetFlag(SplashScreenWatch, project.SplashScreenWatch);
        SetFlag(SplashScreenTimeout, project.SplashScreenTimeout);
    }

    // 10. Service
    SetText(InstallCmd, project.InstallCmd);
    SetText(UninstallCmd, project.UninstallCmd);
    if (project.AllowAsService == 1) {
        SetText(ServiceName, project.ServiceName);
        SetText(ServiceDesc, project.ServiceDesc);
        SetText(StartOptions, project.StartOptions);
        SetText(StopOptions, project.StopOptions);
        SetList(ServiceDependency, project.ServiceDependency);
        SetFlag(SvcStopExit, project.StopExit);
        SetFlag(SvcInteractDesktop, project.ServiceInteractWithDesktop);
        SetFlag(RunAsServiceOnly, project.RunAsServiceOnly);
        SetFlag(SvcAllowCustomize, project.SvcAllowCustomize);
    }
    SvcStartupType->setCurrentIndex(project.ServiceManual);
    SetYesNo(AllowAsServiceYes, AllowAsServiceNo, project.AllowAsService);
    SetYesNo(AllowMultInstYes, AllowMultInstNo, project.AllowMultipleInstance);

    // 11. Version
    LoadVersionPage(project);

    // 12. Manifest
    ManifestFileType->setCurrentIndex(project.ManifestFileType);
    SetText(ManifestFile, project.ManifestFileType == 4 ? project.ManifestFile : std::string());

    // 13. Messages: one tab per set, in order.
    while (MessageTabs->count() > 0) {
        QWidget* tab = MessageTabs->widget(0);
        MessageTabs->removeTab(0);
        delete tab;
    }
    for (const MessageSet& set : project.MessageSets)
        AddMessageTab(set);
    MessageTabsResize();
}

void TMainForm::PagesToProject(Project& project) {
    project.ApplicationType = ConsoleApp->isChecked() ? 0 : 1;
    project.AppIcon = TextOf(AppIcon);
    project.TargetExe = TextOf(TargetExe);
    project.TargetExe64 = TextOf(TargetExe64);
    project.AllowAsService = Flag(AllowAsServiceYes);
    project.RedirectStdOutType = Redirection(StdoutNone, StdoutFile);
    project.RedirectStdOut = TextOf(RedirectStdOut);
    project.StdOutAppend = StdOutAppend->currentIndex();
    project.RedirectStdErrType = Redirection(StderrNone, StderrFile);
    project.RedirectStdErr = TextOf(RedirectStdErr);
    project.StdErrAppend = StdErrAppend->currentIndex();
    project.ProcessPriority = ProcessPriority->currentIndex();

    project.JvmMinVer = TextOf(JvmMinVer);
    project.JvmDll = TextOf(JvmDll);
    project.JvmSearchOrder = JvmSearchOrderForm->GetOrder();
    project.JvmOptions = ListOf(JvmOptions);
    project.JvmErrMsg = Flag(JvmErrMsgOpt);
    project.JvmErrUrl = JvmErrUrlOpt->isChecked() ? TextOf(JvmErrUrlText) : std::string();
    project.JvmErrExe = JvmErrExeOpt->isChecked() ? TextOf(JvmErrExeText) : std::string();

    project.Classpath = ListOf(Classpath);
    project.EmbeddedJars = ListOf(JarFiles);
    project.DeleteJars = Flag(DeleteJars);
    project.ExtractJarsLocal = ExtractJarsLocal->currentIndex();

    project.AppClass = JoinLines(AppClass->text().toStdString());
    project.StaticAppOptions = TextOf(StaticAppOptions);
    project.AppOptions = TextOf(AppOptions);
    project.AppDir = TextOf(AppDir);
    project.StayInCurrentDir = Flag(StayInCurrentDir);
    project.AllPathsRelative = Flag(AllPathsRelative);
    project.AppIniFile = TextOf(AppIniFile);
    project.AllowMultipleInstance = Flag(AllowMultInstYes);
    project.MultiInstanceInvoke = MultiInstanceInvoke->currentIndex();
    project.MultiInstanceInvokeArgs = TextOf(MultiInstanceInvokeArgs);

    if (AllowAsServiceYes->isChecked()) {
        project.ServiceName = TextOf(ServiceName);
        project.ServiceDesc = TextOf(ServiceDesc);
        project.InstallCmd = TextOf(InstallCmd);
        project.UninstallCmd = TextOf(UninstallCmd);
        project.StartOptions = TextOf(StartOptions);
        project.StopOptions = TextOf(StopOptions);
        project.ServiceDependency = ListOf(ServiceDependency);
        project.ServiceManual = SvcStartupType->currentIndex();
        project.StopExit = Flag(SvcStopExit);
        project.ServiceInteractWithDesktop = Flag(SvcInteractDesktop);
        project.RunAsServiceOnly = Flag(RunAsServiceOnly);
        project.SvcAllowCustomize = Flag(SvcAllowCustomize);
    }

    if (project.ApplicationType == 1) {
        project.SplashScreenBitmap = TextOf(SplashScreenBitmap);
        project.SplashScreenTitle = TextOf(SplashScreenTitle);
        project.SplashScreenWatch = Flag(SplashScreenWatch);
        project.SplashScreenTimeout = SplashScreenTimeout->isChecked() ? SplashScreenTimeoutSecs->value() : 0;
    }

    project.IncludeVersion = Flag(IncludeVersion);
    project.VerLang = VerLangTag;
    for (std::size_t i = 0; i < 4; ++i) {
        project.FileVer[i] = FileVer[i]->value();
        project.ProductVer[i] = ProdVer[i]->value();
    }
    std::u16string* const versionStrings[] = {
        &project.CompanyName,     &project.FileDescription, &project.FileVersion,
        &project.LegalCopyright,  &project.LegalTrademarks, &project.InternalName,
        &project.ProductName,     &project.ProductVersion,  &project.Comments,
    };
    for (int row = 0; row < 9; ++row)
        *versionStrings[row] = VerValues->item(row, 1)->text().toStdU16String();

    project.ManifestFileType = ManifestFileType->currentIndex();
    if (project.ManifestFileType == 4)
        project.ManifestFile = TextOf(ManifestFile);

    // Tab i holds set i; never address a set the record does not hold.
    const int sets = std::min(MessageTabs->count(), static_cast<int>(project.MessageSets.size()));
    for (int i = 0; i < sets; ++i) {
        const auto* grid = static_cast<const QTableWidget*>(MessageTabs->widget(i));
        MessageSet& set = project.MessageSets[static_cast<std::size_t>(i)];
        for (int row = 0; row < MessageSet::MessageCount; ++row)
            set.Messages[static_cast<std::size_t>(row)] = grid->item(row, 1)->text().toStdU16String();
    }
}

}  // namespace corvane::editor
