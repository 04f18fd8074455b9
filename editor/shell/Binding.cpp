// Whole-page transfers between a Project and the pages.
#include "editor/pages/ProjectPage.h"
#include "editor/shell/TMainForm.h"

namespace corvane::editor {

void TMainForm::ProjectToPages(const Project& project) {
    // Each page loads its fields in the binding's order, defaults before the
    // values that depend on a condition. Loading pages stay quiet, so no
    // handler sees a half-filled window; the caller validates once afterwards.
    // A page not made yet loads the same when it is made.
    shownProject_ = project;
    for (ProjectPage* page : pages_)
        if (page) page->Load(project);
}

void TMainForm::PagesToProject(Project& project) {
    // A page not made yet was never changed: `project`, the working project or
    // a copy of it, holds its fields as they were loaded.
    for (const ProjectPage* page : pages_)
        if (page) page->Store(project);
}

}  // namespace corvane::editor
