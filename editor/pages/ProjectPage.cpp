/*
 * Builds the frame the pages share, a title bar above an empty body layout, and turns control
 * signals into one Changed signal. A subclass fills the body and hands its controls to NotifyOn,
 * whose connections end in Notify. Load raises loading_ while LoadControls runs, so filling those
 * controls from a project emits no Changed. FocusControl looks a control up by its object name and
 * opens the tabs around it first.
 */
#include "editor/pages/ProjectPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/project/Project.h"
#include "editor/pages/PageHost.h"
#include "editor/pages/ProjectPaths.h"

namespace corvane::editor {

namespace {

// Grey, with the page title in large bold white text.
QWidget* NewTitleBar(const QString& title) {
    auto* bar = new QLabel(title);
    bar->setObjectName(QStringLiteral("PageTitle"));
    QFont font = bar->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.6);
    bar->setFont(font);
    // A label leaves its background unpainted by default, so the grey set below would not show
    // without this.
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::WindowText, Qt::white);
    bar->setPalette(palette);
    bar->setMargin(6);
    bar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return bar;
}

}  // namespace

ProjectPage::ProjectPage(const char* name, const QString& title, PageHost& host) : host_(host) {
    setObjectName(QString::fromLatin1(name));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(NewTitleBar(title));
    body_ = new QVBoxLayout;
    body_->setContentsMargins(12, 8, 12, 8);
    outer->addLayout(body_, 1);
}

void ProjectPage::Load(const Project& project) {
    // The rollback restores the old value on return and also if LoadControls throws, so a failed
    // load can't leave the page mute.
    const QScopedValueRollback<bool> loading(loading_, true);
    LoadControls(project);
}

void ProjectPage::RefreshDependents() {}

void ProjectPage::FocusControl(const char* name) {
    auto* control = findChild<QWidget*>(QString::fromLatin1(name));
    if (!control) return;
    // Climbs from the control to the page, so with nested tab widgets the inner and the outer one
    // both turn to the control.
    for (QWidget* child = control; child && child != this; child = child->parentWidget()) {
        // A tab widget keeps its tabs in a stack of its own, one level down.
        QWidget* stack = child->parentWidget();
        auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr);
        // indexOf is -1 for a grandchild of the tab widget that is not one of its tabs.
        if (tabs && tabs->indexOf(child) >= 0) tabs->setCurrentWidget(child);
    }
    control->setFocus(Qt::OtherFocusReason);
}

std::string ProjectPage::MakeRelativeToProject(const std::string& path) const {
    return corvane::editor::MakeRelativeToProject(host_.WorkingProject().ProjectFile, path);
}

void ProjectPage::Notify() {
    if (!loading_) emit Changed();
}

void ProjectPage::NotifyOnChange(QLineEdit* edit) {
    connect(edit, &QLineEdit::textChanged, this, &ProjectPage::Notify);
}

void ProjectPage::NotifyOnChange(QPlainTextEdit* edit) {
    connect(edit, &QPlainTextEdit::textChanged, this, &ProjectPage::Notify);
}

void ProjectPage::NotifyOnChange(QCheckBox* box) { connect(box, &QCheckBox::toggled, this, &ProjectPage::Notify); }

void ProjectPage::NotifyOnChange(QRadioButton* radio) {
    connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
        // Switching within a group toggles two buttons, one off and one on; counting the one going
        // on gives one Changed per switch.
        if (checked) Notify();
    });
}

void ProjectPage::NotifyOnChange(QComboBox* combo) {
    connect(combo, &QComboBox::currentIndexChanged, this, &ProjectPage::Notify);
}

void ProjectPage::NotifyOnChange(QSpinBox* spin) { connect(spin, &QSpinBox::valueChanged, this, &ProjectPage::Notify); }

}  // namespace corvane::editor
