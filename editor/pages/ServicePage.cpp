/*
 * Lets the user edit how a project runs as a service and checks its install and uninstall
 * commands. The constructor wires the text fields to Notify on each edit, while the boxes, the
 * startup type and the exits from the two commands go through ValidateService, which ends in
 * Notify itself. LoadControls resets the page before it reads a project, and Store writes back
 * only while the host allows a service. Signals raised during a load stop at the loading check.
 */
#include "editor/pages/ServicePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/project/Project.h"
#include "editor/pages/ControlValues.h"
#include "editor/pages/MessageBoxes.h"
#include "editor/pages/PageHost.h"
#include "editor/pages/PageWidgets.h"
#include "editor/pages/WidgetEvents.h"

namespace corvane::editor {

ServicePage::ServicePage(PageHost& host) : ProjectPage("Service", QStringLiteral("Service"), host) {
    ServiceName = Named(new QLineEdit, "ServiceName");
    ServiceDesc = Named(new QLineEdit, "ServiceDesc");
    ServiceDesc->setMaxLength(255);
    InstallCmd = Named(new QLineEdit, "InstallCmd");
    UninstallCmd = Named(new QLineEdit, "UninstallCmd");
    UninstallCmdLabel = Named(new QLabel(QStringLiteral("Uninstall command:")), "UninstallCmdLabel");
    StartOptions = Named(new QLineEdit, "StartOptions");
    StopOptions = Named(new QLineEdit, "StopOptions");
    StopOptionsLabel = Named(new QLabel(QStringLiteral("Stop argument(s):")), "StopOptionsLabel");
    SvcStartupTypeLabel = Named(new QLabel(QStringLiteral("Startup type:")), "SvcStartupTypeLabel");
    // The numbers are the values exchanged with ServiceManual: 0 for automatic, 1 for manual.
    SvcStartupType = NewDropDown("SvcStartupType", {{"Automatic", 0}, {"Manual", 1}});
    RunAsServiceOnly = Named(new QCheckBox(QStringLiteral("&Run as service only")), "RunAsServiceOnly");
    SvcInteractDesktop =
        Named(new QCheckBox(QStringLiteral("&Allow service to interact with desktop")), "SvcInteractDesktop");
    SvcAllowCustomize =
        Named(new QCheckBox(QStringLiteral("Allow &customization of service via command line arguments")),
              "SvcAllowCustomize");
    SvcStopExit = Named(new QCheckBox(QStringLiteral("Call System.exit() to &stop service")), "SvcStopExit");
    ServiceLabel = Named(new QLabel(QStringLiteral("Service dependencies (semi-colon delimited):")), "ServiceLabel");
    ServiceDependency = NewListEdit("ServiceDependency");

    // Two columns of equal width.
    auto* grid = new QGridLayout;
    // A pair takes two rows, the label at `row` and the field below it, so a pair at row 5 fills 5
    // and 6 and the next one starts at 7.
    const auto labelled = [grid](int row, int column, QLabel* label, QWidget* field) {
        label->setBuddy(field);
        grid->addWidget(label, row, column);
        grid->addWidget(field, row + 1, column);
    };
    labelled(0, 0, new QLabel(QStringLiteral("Service name:")), ServiceName);
    labelled(0, 1, SvcStartupTypeLabel, SvcStartupType);
    grid->addWidget(RunAsServiceOnly, 2, 0);
    grid->addWidget(SvcInteractDesktop, 2, 1);
    auto* descriptionLabel = new QLabel(QStringLiteral("Service description:"));
    descriptionLabel->setBuddy(ServiceDesc);
    grid->addWidget(descriptionLabel, 3, 0, 1, 2);
    grid->addWidget(ServiceDesc, 4, 0, 1, 2);
    labelled(5, 0, new QLabel(QStringLiteral("Install command:")), InstallCmd);
    labelled(5, 1, UninstallCmdLabel, UninstallCmd);
    labelled(7, 0, new QLabel(QStringLiteral("Start argument(s):")), StartOptions);
    labelled(7, 1, StopOptionsLabel, StopOptions);
    // Its caption is longer than a column is wide; the column's next row
    // holds the right-hand box.
    grid->addWidget(SvcAllowCustomize, 9, 0, 1, 2);
    grid->addWidget(SvcStopExit, 10, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(30);
    Body()->addLayout(grid);
    AddLabelled(Body(), ServiceLabel, ServiceDependency);
    // The list takes the height the page leaves; it asks for none of its own,
    // so the page wants no more height than the window opens with.
    ServiceDependency->setSizePolicy(ServiceDependency->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    Body()->setStretchFactor(ServiceDependency, 1);

    // The boxes and the startup type are left out here: they reach Notify through ValidateService,
    // and listing them would emit Changed twice per click.
    NotifyOn(ServiceName, ServiceDesc, InstallCmd, UninstallCmd, StartOptions, StopOptions, ServiceDependency);
    // Checked on exit and not per keystroke: clearing a command to type a new one would otherwise
    // fail as blank at once.
    OnExit(InstallCmd, [this] { ValidateService(); });
    OnExit(UninstallCmd, [this] { ValidateService(); });
    for (QCheckBox* box : {RunAsServiceOnly, SvcInteractDesktop, SvcAllowCustomize, SvcStopExit})
        connect(box, &QCheckBox::toggled, this, &ServicePage::ValidateService);
    connect(SvcStartupType, &QComboBox::currentIndexChanged, this, &ServicePage::ValidateService);
}

void ServicePage::LoadControls(const Project& project) {
    // The defaults first: nothing of the previous project lingers on the page.
    for (QLineEdit* edit : {ServiceName, ServiceDesc, StartOptions, StopOptions, InstallCmd, UninstallCmd})
        edit->clear();
    ServiceDependency->clear();
    for (QCheckBox* box : {SvcStopExit, SvcInteractDesktop, RunAsServiceOnly, SvcAllowCustomize})
        box->setChecked(false);

    // Read whatever AllowAsService says, so a project that is not a service still shows its two
    // commands, while its other service texts and boxes stay at the defaults.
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
    // The startup type is not among the controls reset above, so this call is what replaces the
    // previous project's choice.
    SetChoice(SvcStartupType, project.ServiceManual);
}

void ServicePage::Store(Project& project) const {
    // LoadControls leaves several fields blank for a project that is no service; writing those
    // back would wipe the values the project holds.
    if (!Host().AllowsService()) return;
    project.ServiceName = TextOf(ServiceName);
    project.ServiceDesc = TextOf(ServiceDesc);
    project.InstallCmd = TextOf(InstallCmd);
    project.UninstallCmd = TextOf(UninstallCmd);
    project.StartOptions = TextOf(StartOptions);
    project.StopOptions = TextOf(StopOptions);
    project.ServiceDependency = ListOf(ServiceDependency);
    project.ServiceManual = ChoiceValue(SvcStartupType);
    project.StopExit = Flag(SvcStopExit);
    project.ServiceInteractWithDesktop = Flag(SvcInteractDesktop);
    project.RunAsServiceOnly = Flag(RunAsServiceOnly);
    project.SvcAllowCustomize = Flag(SvcAllowCustomize);
}

// A disabled field keeps its text, and Store still writes it, so ticking and unticking the box
// loses nothing. Nothing in this class calls this method; a toggle of the box goes to
// ValidateService and from there to Changed.
void ServicePage::RefreshDependents() {
    StopOptionsLabel->setEnabled(!SvcStopExit->isChecked());
    StopOptions->setEnabled(!SvcStopExit->isChecked());
}

// Runs the tests in a fixed order and stops at the first failure, so one call shows at most one
// message. Comparisons use the trimmed texts and heed case. If both commands read "-x", the
// uninstall command is the one put back to its default.
void ServicePage::ValidateService() {
    // LoadControls clears the commands before it unticks the boxes, so a toggle at that moment
    // would find a blank install command and raise an error.
    if (Loading()) return;
    const QString install = InstallCmd->text().trimmed();
    const QString uninstall = UninstallCmd->text().trimmed();
    const Project& defaults = Host().DefaultProject();
    const QString reserved = QString::fromStdString(defaults.ServiceModeSwitch);
    const QString defaultInstall = QString::fromStdString(defaults.InstallCmd);
    const QString defaultUninstall = QString::fromStdString(defaults.UninstallCmd);

    const auto fail = [this](const char* message, QLineEdit* field, const QString& value) {
        ShowError(window(), QString::fromLatin1(message));
        field->setText(value);
        field->setFocus(Qt::OtherFocusReason);
    };
    if (install.isEmpty())
        fail("Field cannot be blank", InstallCmd, defaultInstall);
    else if (uninstall.isEmpty())
        fail("Field cannot be blank", UninstallCmd, defaultUninstall);
    else if (install == uninstall)
        fail("Install and uninstall command cannot be the same", UninstallCmd, defaultUninstall);
    else if (install == reserved)
        fail("This command is reserved", InstallCmd, defaultInstall);
    else if (uninstall == reserved)
        fail("This command is reserved", UninstallCmd, defaultUninstall);
    // Reached after a failure too; for the boxes and the startup type it is the one way to
    // Changed.
    Notify();
}

}  // namespace corvane::editor
