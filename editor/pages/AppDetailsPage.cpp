/*
 * Builds the editor page for the application's class, arguments, directories and multiple-instance
 * behaviour, and moves these values between the controls and a Project. The constructor creates
 * the controls and registers them for change notification; LoadControls fills them from a project
 * and Store writes them back. RefreshDependents derives which controls are enabled from the
 * current state of others, without changing their values.
 */
#include "editor/pages/AppDetailsPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/project/Project.h"
#include "editor/pages/ControlValues.h"
#include "core/project/ListText.h"
#include "editor/pages/PageWidgets.h"
#include "core/project/ProjectChecks.h"

namespace corvane::editor {

// The order of the calls that add to Body() is the order on the page, top to bottom. A new input
// control needs four things: a place here, a NotifyOn entry, and a line each in LoadControls and
// Store.
AppDetailsPage::AppDetailsPage(PageHost& host) : ProjectPage("AppDetails", QStringLiteral("Application"), host) {
    AppClass = Named(new QLineEdit, "AppClass");
    StaticAppOptions = Named(new QLineEdit, "StaticAppOptions");
    AppOptions = Named(new QLineEdit, "AppOptions");
    AppDir = Named(new QLineEdit, "AppDir");
    AppIniFile = Named(new QLineEdit, "AppIniFile");
    AppDirLabel =
        Named(new QLabel(QStringLiteral("Working directory (relative to executable directory):")), "AppDirLabel");
    StayInCurrentDir = Named(new QCheckBox(QStringLiteral("&Use current directory")), "StayInCurrentDir");
    AllPathsRelative = Named(new QCheckBox(QStringLiteral("&Set runtime and classpath relative to working directory")),
                             "AllPathsRelative");

    AddLabelled(Body(), new QLabel(QStringLiteral("Main application class:")), AppClass);
    AddLabelled(Body(), new QLabel(QStringLiteral("Static application arguments:")), StaticAppOptions);
    AddLabelled(Body(), new QLabel(QStringLiteral("Default application arguments:")), AppOptions);
    AddLabelled(Body(), AppDirLabel, AppDir);
    Body()->addWidget(StayInCurrentDir);
    Body()->addWidget(AllPathsRelative);
    AddLabelled(Body(), new QLabel(QStringLiteral("Application configuration file:")), AppIniFile);

    AllowMultInstLabel =
        Named(new QLabel(QStringLiteral("Allow multiple instances of the application?")), "AllowMultInstLabel");
    AllowMultInstYes = Named(new QRadioButton(QStringLiteral("&Yes")), "AllowMultInstYes");
    AllowMultInstNo = Named(new QRadioButton(QStringLiteral("&No")), "AllowMultInstNo");
    // The group is exclusive by Qt's default, so checking one button unchecks the other, and it
    // keeps this pair apart from any other radio buttons on the page. The page is its parent and
    // deletes it.
    auto* group = new QButtonGroup(this);
    group->addButton(AllowMultInstYes);
    group->addButton(AllowMultInstNo);
    // Gives the pair a defined state before a project is loaded, so that one of the two is checked
    // from the start.
    AllowMultInstNo->setChecked(true);
    Body()->addSpacing(8);
    Body()->addLayout(NewRow({AllowMultInstLabel, AllowMultInstYes, AllowMultInstNo, nullptr}));

    MultiInstanceInvokeLabel =
        Named(new QLabel(QStringLiteral("If another instance is detected:")), "MultiInstanceInvokeLabel");
    // Each entry pairs its caption with a MultiInstanceChoice value. LoadControls selects by that
    // value and Store reads it back, so entries can be reworded without affecting projects.
    MultiInstanceInvoke = NewDropDown(
        "MultiInstanceInvoke", {{"Display an error message", MultiInstanceChoice::ShowError},
                                {"Call main() method with arguments:", MultiInstanceChoice::CallMainWithArguments}});
    MultiInstanceInvokeArgs = Named(new QLineEdit, "MultiInstanceInvokeArgs");
    MultiInstanceInvokeLabel->setBuddy(MultiInstanceInvoke);
    Body()->addWidget(MultiInstanceInvokeLabel);
    Body()->addLayout(NewRow({MultiInstanceInvoke, MultiInstanceInvokeArgs}));
    Body()->addStretch(1);

    // Every control whose value Store reads is listed in these two calls, the line edits in the
    // first and the buttons and drop-down in the second.
    NotifyOn(AppClass, StaticAppOptions, AppOptions, AppDir, AppIniFile, MultiInstanceInvokeArgs);
    NotifyOn(StayInCurrentDir, AllPathsRelative, AllowMultInstYes, AllowMultInstNo, MultiInstanceInvoke);
}

// Mirrors Store field by field. A field handled in only one of the two would either show a stale
// value or lose the user's edit.
void AppDetailsPage::LoadControls(const Project& project) {
    SetText(AppClass, project.AppClass);
    SetText(AppOptions, project.AppOptions);
    SetText(StaticAppOptions, project.StaticAppOptions);
    SetFlag(AllPathsRelative, project.AllPathsRelative);
    SetFlag(StayInCurrentDir, project.StayInCurrentDir);
    SetText(AppDir, project.AppDir);
    SetText(AppIniFile, project.AppIniFile);
    SetChoice(MultiInstanceInvoke, project.MultiInstanceInvoke);
    SetText(MultiInstanceInvokeArgs, project.MultiInstanceInvokeArgs);
    SetYesNo(AllowMultInstYes, AllowMultInstNo, project.AllowMultipleInstance);
}

// Reads the controls whether or not they are enabled. A working directory typed before "Use
// current directory" was checked is therefore still stored and is there again when the box is
// cleared.
void AppDetailsPage::Store(Project& project) const {
    // The class is the one text that passes through JoinLines; the others are stored as the
    // controls give them.
    project.AppClass = JoinLines(TextOf(AppClass));
    project.StaticAppOptions = TextOf(StaticAppOptions);
    project.AppOptions = TextOf(AppOptions);
    project.AppDir = TextOf(AppDir);
    project.StayInCurrentDir = Flag(StayInCurrentDir);
    project.AllPathsRelative = Flag(AllPathsRelative);
    project.AppIniFile = TextOf(AppIniFile);
    // Reading Yes is enough, because in the exclusive pair No is its opposite.
    project.AllowMultipleInstance = Flag(AllowMultInstYes);
    project.MultiInstanceInvoke = Choice<contract::SecondStart::type>(MultiInstanceInvoke);
    project.MultiInstanceInvokeArgs = TextOf(MultiInstanceInvokeArgs);
}

// Starts from the controls' present state and sets each dependent one both ways, so it can be run
// repeatedly and after any change.
void AppDetailsPage::RefreshDependents() {
    const bool appDirEnabled = !StayInCurrentDir->isChecked();
    AppDir->setEnabled(appDirEnabled);
    AppDirLabel->setEnabled(appDirEnabled);
    // Has to follow the setEnabled call on AppDir, whose result it reads. With ".." as the
    // directory and "Use current directory" unchecked the box is available; checking that option,
    // or leaving the directory blank, disables it.
    AllPathsRelative->setEnabled(!Trimmed(TextOf(AppDir)).empty() && AppDir->isEnabled());

    const bool multipleAllowed = AllowMultInstYes->isChecked();
    MultiInstanceInvokeLabel->setEnabled(!multipleAllowed);
    MultiInstanceInvoke->setEnabled(!multipleAllowed);
    // The arguments matter only when a second instance is not allowed and the first one is to be
    // called. With No and "Display an error message" the drop-down is enabled but this edit is
    // not; choosing the other entry enables both.
    MultiInstanceInvokeArgs->setEnabled(!multipleAllowed &&
                                        ChoiceValue(MultiInstanceInvoke) != MultiInstanceChoice::ShowError);
}

}  // namespace corvane::editor
