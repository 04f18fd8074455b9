#pragma once

namespace corvane::editor {

// Where the manual sits in the program folder; the page table names the
// section of the pages file about each project page. The manual's tests
// check that every section named there exists in the HTML.
inline constexpr char ManualFolder[] = "doc/manual";
inline constexpr char ManualContents[] = "index.html";
inline constexpr char ManualPagesFile[] = "pages.html";

}  // namespace corvane::editor
