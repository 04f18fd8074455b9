#pragma once

#include <QDialog>
#include <QIcon>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace corvane::editor {

// Offers the ways to a first project: four fixed actions and one "Open" item
// per recent project. The caller reads the chosen item after OK.
class TWelcomeForm : public QDialog {
    Q_OBJECT

public:
    // Items 0 to 3; recent project k is item FirstRecentItem + k.
    enum Item { NewProjectItem, WizardItem, ExecutableJarItem, OpenProjectItem, FirstRecentItem };

    // `images`: new project, wizard, open, executable JAR, recent project.
    TWelcomeForm(QWidget* owner, const QList<QIcon>& images);

    // Appends one "Open <path>" item per path.
    void AddRecentProjects(const QStringList& paths);

    // The selected item, or -1.
    int SelectedItem() const;
    int ItemCount() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AddItem(const QString& caption, int image);
    void ActionsListDblClick();

    QList<QIcon> images_;
    QListWidget* ActionsList = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};

}  // namespace corvane::editor
