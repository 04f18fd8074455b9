// The Application page: main class, arguments, working directory, instances.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editor/pages/PageWidgets.h"
#include "editor/shell/TMainForm.h"

namespace corvane::editor {

QWidget* TMainForm::BuildAppDetailsPage() {
    QVBoxLayout* body = nullptr;
    AppDetails = NewPage("AppDetails", QStringLiteral("Application"), body);

    AppClass = Named(new QLineEdit, "AppClass");
    StaticAppOptions = Named(new QLineEdit, "StaticAppOptions");
    AppOptions = Named(new QLineEdit, "AppOptions");
    AppDir = Named(new QLineEdit, "AppDir");
    AppIniFile = Named(new QLineEdit, "AppIniFile");
    AppDirLabel = Named(new QLabel(QStringLiteral("Working directory (relative to executable directory):")), "AppDirLabel");
    StayInCurrentDir = Named(new QCheckBox(QStringLiteral("&Use current directory")), "StayInCurrentDir");
    AllPathsRelative =
        Named(new QCheckBox(QStringLiteral("&Set runtime and classpath relative to working directory")), "AllPathsRelative");

    AddLabelled(body, new QLabel(QStringLiteral("Main application class:")), AppClass);
    AddLabelled(body, new QLabel(QStringLiteral("Static application arguments:")), StaticAppOptions);
    AddLabelled(body, new QLabel(QStringLiteral("Default application arguments:")), AppOptions);
    AddLabelled(body, AppDirLabel, AppDir);
    body->addWidget(StayInCurrentDir);
    body->addWidget(AllPathsRelative);
    AddLabelled(body, new QLabel(QStringLiteral("Application configuration file:")), AppIniFile);

    AllowMultInstLabel =
        Named(new QLabel(QStringLiteral("Allow multiple instances of the application?")), "AllowMultInstLabel");
    AllowMultInstYes = Named(new QRadioButton(QStringLiteral("&Yes")), "AllowMultInstYes");
    AllowMultInstNo = Named(new QRadioButton(QStringLiteral("&No")), "AllowMultInstNo");
    auto* group = new QButtonGroup(AppDetails);
    group->addButton(AllowMultInstYes);
    group->addButton(AllowMultInstNo);
    AllowMultInstNo->setChecked(true);
    body->addSpacing(8);
    body->addLayout(NewRow({AllowMultInstLabel, AllowMultInstYes, AllowMultInstNo, nullptr}));

    MultiInstanceInvokeLabel =
        Named(new QLabel(QStringLiteral("If another instance is detected:")), "MultiInstanceInvokeLabel");
    MultiInstanceInvoke =
        NewDropDown("MultiInstanceInvoke", {"Display an error message", "Call main() method with arguments:"});
    MultiInstanceInvokeArgs = Named(new QLineEdit, "MultiInstanceInvokeArgs");
    MultiInstanceInvokeLabel->setBuddy(MultiInstanceInvoke);
    body->addWidget(MultiInstanceInvokeLabel);
    body->addLayout(NewRow({MultiInstanceInvoke, MultiInstanceInvokeArgs}));
    body->addStretch(1);

    for (QLineEdit* edit : {AppClass, StaticAppOptions, AppOptions, AppDir, AppIniFile, MultiInstanceInvokeArgs})
        connect(edit, &QLineEdit::textChanged, this, &TMainForm::Validate);
    for (QCheckBox* box : {StayInCurrentDir, AllPathsRelative})
        connect(box, &QCheckBox::toggled, this, &TMainForm::Validate);
    for (QRadioButton* radio : {AllowMultInstYes, AllowMultInstNo})
        connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                Validate();
        });
    connect(MultiInstanceInvoke, &QComboBox::currentIndexChanged, this, &TMainForm::Validate);
    return AppDetails;
}

}  // namespace corvane::editor
