// Whole-page transfers between a Project and the pages.
#include "editor/pages/ProjectPage.h"
#include "editor/shell/TMainForm.h"

namespace corvane::editor {

void TMainForm::ProjectToPages(const Project& project) {
    // Each page loads its fields in the binding's order, defaults before the
    // values that depend on a condition. Loading pages stay quiet, so no
    // handler sees a half-filled window; the caller validates once afterwards.
    for (ProjectPage* page : pages_) page->Load(project);
}

void TMainForm::PagesToProject(Project& project) {
    for (const ProjectPage* page : pages_) page->Store(project);
}

}  // namespace corvane::editor
