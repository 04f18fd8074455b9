/*
 * Keeps the constant table that ties each page node of the tree to its caption, image, manual
 * section and factory. Code elsewhere walks the rows through PageTable or picks one with
 * PageRowOf, which computes the index from the node; the compile-time checks guard the row order
 * this depends on.
 */
#include "editor/shell/PageTable.h"

#include "editor/pages/AppDetailsPage.h"
#include "editor/pages/ClassesPage.h"
#include "editor/pages/ExecutablePage.h"
#include "editor/pages/JavaRuntimePage.h"
#include "editor/pages/ManifestPage.h"
#include "editor/pages/MessagesPage.h"
#include "editor/pages/ServicePage.h"
#include "editor/pages/SplashScreenPage.h"
#include "editor/pages/VersionPage.h"

namespace corvane::editor {

namespace {

// Gives every page class a plain function of the same type, as the make column needs; the caller
// receives a new page.
template <class Page> ProjectPage* Make(PageHost& host) { return new Page(host); }

constexpr std::array<PageRow, PageCount> Rows = {{
    {ExecutableNode, "Executable", ExecutableTreeImage, "executable", Make<ExecutablePage>, true},
    {JavaRuntimeNode, "Java Runtime", JavaRuntimeTreeImage, "java-runtime", Make<JavaRuntimePage>, false},
    {ClasspathNode, "Classpath", ClasspathTreeImage, "classpath", Make<ClassesPage>, false},
    {ApplicationNode, "Application", ApplicationTreeImage, "application", Make<AppDetailsPage>, false},
    {ServiceNode, "Service", ServiceTreeImage, "service", Make<ServicePage>, false},
    {SplashScreenNode, "Splash Screen", SplashScreenTreeImage, "splash-screen", Make<SplashScreenPage>, false},
    {VersionNode, "Version Info", VersionTreeImage, "version", Make<VersionPage>, false},
    {ManifestNode, "Manifest", ManifestTreeImage, "manifest", Make<ManifestPage>, false},
    {MessagesNode, "Messages", MessagesTreeImage, "messages", Make<MessagesPage>, false},
}};

// Row i is the page of node ExecutableNode + i, the tree's order.
constexpr bool RowsInNodeOrder() {
    // For example, row 2 must hold ClasspathNode, which is 3, or ExecutableNode + 2. A row out of
    // place stops the build.
    for (int i = 0; i < PageCount; ++i)
        if (Rows[static_cast<std::size_t>(i)].node != ExecutableNode + i) return false;
    return true;
}
static_assert(RowsInNodeOrder());
// The window asks the Executable page what kind of application it is from the start.
static_assert(Rows[0].node == ExecutableNode && Rows[0].sizesWindow);

}  // namespace

const std::array<PageRow, PageCount>& PageTable() { return Rows; }

// ProjectNode lies one below the first row and must not be passed.
const PageRow& PageRowOf(PageNode node) { return Rows[static_cast<std::size_t>(node - ExecutableNode)]; }

}  // namespace corvane::editor
