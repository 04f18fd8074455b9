// The pages of the main window, each made when first needed: the start
// makes only those whose size the window takes.
#include <QStackedWidget>
#include <QVBoxLayout>

#include "editor/pages/ExecutablePage.h"
#include "editor/shell/TMainForm.h"
#include "editor/shell/TMainFormHost.h"
#include "editor/pages/TextShaping.h"

namespace corvane::editor {

void TMainForm::CreatePages() {
    TabSheets = new QStackedWidget;
    TabSheets->setObjectName(QStringLiteral("TabSheets"));
    for (QWidget*& slot : slots_) {
        slot = new QWidget;
        auto* layout = new QVBoxLayout(slot);
        layout->setContentsMargins(0, 0, 0, 0);
        TabSheets->addWidget(slot);
    }
}

void TMainForm::MakeStartPages() {
    for (std::size_t index = 0; index < PageCount; ++index)
        if (PageTable()[index].sizesWindow) MakePage(index);
}

void TMainForm::MakePage(std::size_t index) {
    const PageRow& row = PageTable()[index];
    ProjectPage* page = row.make(*host_);
    pages_[index] = page;
    if (row.node == ExecutableNode) executable_ = static_cast<ExecutablePage*>(page);
    ShapeFieldsByText(*page);
    slots_[index]->layout()->addWidget(page);
    // A layout shows a widget added to a shown parent only an event later.
    if (slots_[index]->isVisible()) page->show();
    connect(page, &ProjectPage::Changed, this, &TMainForm::Validate);
    page->Load(shownProject_);
}

ProjectPage& TMainForm::Page(int node) {
    const auto index = static_cast<std::size_t>(node - ExecutableNode);
    if (!pages_[index]) {
        MakePage(index);
        // Its dependent controls and previews follow the project as it stands.
        ValidateProject(WorkingProject.Modified);
    }
    return *pages_[index];
}

void TMainForm::MakeEveryPage() {
    bool made = false;
    for (std::size_t index = 0; index < PageCount; ++index) {
        if (pages_[index]) continue;
        MakePage(index);
        made = true;
    }
    if (made) ValidateProject(WorkingProject.Modified);
}

}  // namespace corvane::editor
