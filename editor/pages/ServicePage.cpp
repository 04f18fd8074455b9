// The Service page and the checks of its install and uninstall commands.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "editor/pages/PageWidgets.h"
#include "editor/shell/MessageBoxes.h"
#include "editor/shell/TMainForm.h"
#include "editor/shell/WidgetEvents.h"

namespace corvane::editor {

QWidget* TMainForm::BuildServicePage() {
    QVBoxLayout* body = nullptr;
    Service = NewPage("Service", QStringLiteral("Service"), body);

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
    SvcStartupType = NewDropDown("SvcStartupType", {"Automatic", "Manual"});
    RunAsServiceOnly = Named(new QCheckBox(QStringLiteral("&Run as service only")), "RunAsServiceOnly");
    SvcInteractDesktop =
        Named(new QCheckBox(QStringLiteral("&Allow service to interact with desktop")), "SvcInteractDesktop");
    SvcAllowCustomize = Named(
        new QCheckBox(QStringLiteral("Allow &customization of service via command line arguments")), "SvcAllowCustomize");
    SvcStopExit = Named(new QCheckBox(QStringLiteral("Call System.exit() to &stop service")), "SvcStopExit");
    ServiceLabel = Named(new QLabel(QStringLiteral("Service dependencies (semi-colon delimited):")), "ServiceLabel");
    ServiceDependency = NewListEdit("ServiceDependency");

    // Two columns of equal width.
    auto* grid = new QGridLayout;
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
    grid->addWidget(SvcAllowCustomize, 9, 0);
    grid->addWidget(SvcStopExit, 9, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(30);
    body->addLayout(grid);
    AddLabelled(body, ServiceLabel, ServiceDependency);
    body->setStretchFactor(ServiceDependency, 1);

    for (QLineEdit* edit : {ServiceName, ServiceDesc, InstallCmd, UninstallCmd, StartOptions, StopOptions})
        connect(edit, &QLineEdit::textChanged, this, &TMainForm::Validate);
    connect(ServiceDependency, &QPlainTextEdit::textChanged, this, &TMainForm::Validate);
    OnExit(InstallCmd, [this] { ValidateService(); });
    OnExit(UninstallCmd, [this] { ValidateService(); });
    for (QCheckBox* box : {RunAsServiceOnly, SvcInteractDesktop, SvcAllowCustomize, SvcStopExit})
        connect(box, &QCheckBox::toggled, this, &TMainForm::ValidateService);
    connect(SvcStartupType, &QComboBox::currentIndexChanged, this, &TMainForm::ValidateService);
    return Service;
}

void TMainForm::ValidateService() {
    if (loadingPages_)
        return;
    const QString install = InstallCmd->text().trimmed();
    const QString uninstall = UninstallCmd->text().trimmed();
    const QString reserved = QString::fromStdString(DefaultProject.ServiceModeSwitch);
    const QString defaultInstall = QString::fromStdString(DefaultProject.InstallCmd);
    const QString defaultUninstall = QString::fromStdString(DefaultProject.UninstallCmd);

    const auto fail = [this](const char* message, QLineEdit* field, const QString& value) {
        ShowError(this, QString::fromLatin1(message));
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
    Validate();
}

}  // namespace corvane::editor
