// Written by scripts/make-images.py with the images beside it: run it again
// rather than editing this file.
#pragma once

#include <array>

namespace corvane::editor::images {

// Every image is a file per size, smallest first; FileName gives its name
// from the image's (%1) and the size (%2). It holds size x size pixels, rows
// top first, as bytes R, G, B, A each, the colour premultiplied by the alpha.
// PngFileName names the same picture as a PNG, to look at.
inline constexpr std::array Sizes{16, 32};
inline constexpr char FileName[] = "%1-%2.rgba";
inline constexpr char PngFileName[] = "%1-%2.png";

inline constexpr char Project[] = "project";
inline constexpr char Executable[] = "executable";
inline constexpr char JavaRuntime[] = "java-runtime";
inline constexpr char Application[] = "application";
inline constexpr char Service[] = "service";
inline constexpr char SplashScreen[] = "splash-screen";
inline constexpr char Version[] = "version";
inline constexpr char Messages[] = "messages";
inline constexpr char Manifest[] = "manifest";
inline constexpr char Classpath[] = "classpath";
inline constexpr char NewProject[] = "new-project";
inline constexpr char OpenProject[] = "open-project";
inline constexpr char SaveProject[] = "save-project";
inline constexpr char Generate[] = "generate";
inline constexpr char Help[] = "help";
inline constexpr char RecentProject[] = "recent-project";
inline constexpr char Wizard[] = "wizard";
inline constexpr char ImportJar[] = "import-jar";

// Every image, in no particular order.
// clang-format off
inline constexpr std::array Names{
    Project,
    Executable,
    JavaRuntime,
    Application,
    Service,
    SplashScreen,
    Version,
    Messages,
    Manifest,
    Classpath,
    NewProject,
    OpenProject,
    SaveProject,
    Generate,
    Help,
    RecentProject,
    Wizard,
    ImportJar,
};
// clang-format on

}  // namespace corvane::editor::images
