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

template <class Page> ProjectPage* Make(PageHost& host) { return new Page(host); }

constexpr std::array<PageRow, PageCount> Rows = {{
    {ExecutableNode, "Executable", ExecutableTreeImage, "executable", Make<ExecutablePage>},
    {JavaRuntimeNode, "Java Runtime", JavaRuntimeTreeImage, "java-runtime", Make<JavaRuntimePage>},
    {ClasspathNode, "Classpath", ClasspathTreeImage, "classpath", Make<ClassesPage>},
    {ApplicationNode, "Application", ApplicationTreeImage, "application", Make<AppDetailsPage>},
    {ServiceNode, "Service", ServiceTreeImage, "service", Make<ServicePage>},
    {SplashScreenNode, "Splash Screen", SplashScreenTreeImage, "splash-screen", Make<SplashScreenPage>},
    {VersionNode, "Version Info", VersionTreeImage, "version", Make<VersionPage>},
    {ManifestNode, "Manifest", ManifestTreeImage, "manifest", Make<ManifestPage>},
    {MessagesNode, "Messages", MessagesTreeImage, "messages", Make<MessagesPage>},
}};

// Row i is the page of node ExecutableNode + i, the tree's order.
constexpr bool RowsInNodeOrder() {
    for (int i = 0; i < PageCount; ++i)
        if (Rows[static_cast<std::size_t>(i)].node != ExecutableNode + i) return false;
    return true;
}
static_assert(RowsInNodeOrder());

}  // namespace

const std::array<PageRow, PageCount>& PageTable() { return Rows; }

const PageRow& PageRowOf(PageNode node) { return Rows[static_cast<std::size_t>(node - ExecutableNode)]; }

}  // namespace corvane::editor
