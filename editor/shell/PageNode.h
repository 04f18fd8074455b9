#pragma once

namespace corvane::editor {

// The nodes of the page tree: the root "Project", then node n shows page n - 1.
enum PageNode {
    ProjectNode,
    ExecutableNode,
    JavaRuntimeNode,
    ClasspathNode,
    ApplicationNode,
    ServiceNode,
    SplashScreenNode,
    VersionNode,
    ManifestNode,
    MessagesNode,
};

}  // namespace corvane::editor
