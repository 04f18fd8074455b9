#pragma once

#include <string>

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

namespace corvane {
class Project;
}

namespace corvane::editor {

class PageHost;

// One page of the main window: a title bar over the page's own controls. The
// page loads its controls from a project, stores them back, keeps its
// dependent controls in step and tells the window of every change.
class ProjectPage : public QWidget {
    Q_OBJECT

public:
    // Fills the controls from `project`. The page stays quiet meanwhile; the
    // caller validates once afterwards.
    void Load(const corvane::Project& project);

    // Stores this page's own fields into `project`, and nothing else; what it
    // needs to know of another page it asks the host, so pages store in any order.
    virtual void Store(corvane::Project& project) const = 0;

    // Enables or disables the controls that follow others of this page.
    virtual void RefreshDependents();

    // Brings the control `name` to the front, in its tab if it lies in one,
    // and gives it the focus.
    void FocusControl(const char* name);

signals:
    // A control changed: the project is modified and wants validating.
    void Changed();

protected:
    ProjectPage(const char* name, const QString& title, PageHost& host);

    virtual void LoadControls(const corvane::Project& project) = 0;

    QVBoxLayout* Body() const { return body_; }
    PageHost& Host() const { return host_; }
    bool Loading() const { return loading_; }

    // `path` relative to the project's folder when it lies inside it.
    std::string MakeRelativeToProject(const std::string& path) const;

    // Emits Changed, except while the page loads.
    void Notify();

    // Notifies on every change of the controls given.
    template <class... Controls> void NotifyOn(Controls*... controls) { (NotifyOnChange(controls), ...); }

private:
    void NotifyOnChange(QLineEdit* edit);
    void NotifyOnChange(QPlainTextEdit* edit);
    void NotifyOnChange(QCheckBox* box);
    void NotifyOnChange(QRadioButton* radio);  // when it becomes checked
    void NotifyOnChange(QComboBox* combo);
    void NotifyOnChange(QSpinBox* spin);

    PageHost& host_;
    QVBoxLayout* body_ = nullptr;
    bool loading_ = false;
};

}  // namespace corvane::editor
