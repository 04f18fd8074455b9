#pragma once

// Named values of the project's number fields that only the generator reads;
// those that travel into the launcher are in contract/LauncherContract.h.
// Plain enums, so the fields and the project file stay ints.

namespace corvane {

// ApplicationType: which entry object the launcher is linked with.
namespace ApplicationKind {
enum type : int { Console = 0, Graphical = 1 };
inline constexpr int Count = 2;
}  // namespace ApplicationKind

// ManifestFileType: the application manifest put into the launcher.
namespace ManifestKind {
enum type : int {
    NoManifest = 0,
    VisualStyle = 1,
    AdminAccess = 2,
    VisualStyleAndAdmin = 3,
    CustomFile = 4,  // the file ManifestFile names
};
inline constexpr int Count = 5;
}  // namespace ManifestKind

}  // namespace corvane
