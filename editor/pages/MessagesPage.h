#pragma once

#include "editor/pages/ProjectPage.h"

class QPushButton;
class QTabWidget;
class QTableWidget;

namespace corvane {
struct MessageSet;
}

namespace corvane::editor {

// The Messages page: one tab per message set of the working project, each
// with a grid of its 21 texts. Adding and deleting a set change the working
// project at once; the texts reach it when the pages are stored.
class MessagesPage : public ProjectPage {
    Q_OBJECT

public:
    // `languages` is the language dialog shared with the Version page.
    explicit MessagesPage(PageHost& host);

    void Store(corvane::Project& project) const override;

    void AddMessageTab(const corvane::MessageSet& set);
    void MessageTabsResize();
    void AddNewSetClick();
    void DelCurSetClick();
    void ResetSelectedClick();
    void ResetAllClick();

protected:
    void LoadControls(const corvane::Project& project) override;

private:
    QTableWidget* Grid(int tab) const;
    QString DefaultText(int row) const;

    QTabWidget* MessageTabs = nullptr;
    QPushButton* AddNewSet = nullptr;
    QPushButton* DelCurSet = nullptr;
    QPushButton* ResetSelected = nullptr;
    QPushButton* ResetAll = nullptr;
};

}  // namespace corvane::editor
