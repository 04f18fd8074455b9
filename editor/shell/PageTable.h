#pragma once

#include <array>

#include "editor/shell/ImageList.h"
#include "editor/shell/PageNode.h"

namespace corvane::editor {

class PageHost;
class ProjectPage;

// What the window knows of one project page: the tree node that shows it,
// its caption and image in the tree, the manual section about it, how it is
// made, and whether the window's size comes from it. One row per page, in
// tree order, so nothing else lists the pages.
struct PageRow {
    PageNode node;
    const char* caption;
    TreeImage image;
    const char* manualSection;
    ProjectPage* (*make)(PageHost& host);
    // Made with the window, which opens at the size these pages want; every
    // other page is made when first needed and fits in that size.
    bool sizesWindow;
};

inline constexpr int PageCount = PageNodeCount - ExecutableNode;

const std::array<PageRow, PageCount>& PageTable();

// The row of page node `node`; the root shows no page.
const PageRow& PageRowOf(PageNode node);

}  // namespace corvane::editor
