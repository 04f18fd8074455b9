#pragma once

namespace corvane::editor {

// Where the manual sits in the program folder and which of its sections
// describes each project page (by page index). The manual's tests check that
// every section named here exists in the HTML.
inline constexpr char ManualFolder[] = "doc/manual";
inline constexpr char ManualContents[] = "index.html";
inline constexpr char ManualPagesFile[] = "pages.html";
inline constexpr const char* PageSections[] = {"executable",    "java-runtime", "classpath", "application", "service",
                                               "splash-screen", "version",      "manifest",  "messages"};

}  // namespace corvane::editor
