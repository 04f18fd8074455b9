#pragma once

#include <QIcon>

namespace corvane::editor {

// Images of the commands, by index in the command image list.
enum CommandImageIndex {
    NewProjectImage,
    OpenProjectImage,
    SaveProjectImage,
    GenerateImage,
    HelpImage,
    RecentProjectImage,
    WizardImage,
    ImportJarImage,
};

// Images of the page tree, by index in the project image list. The "off"
// images stand for a page that does not apply to the project as it stands.
enum TreeImage {
    ProjectTreeImage,
    ExecutableTreeImage,
    JavaRuntimeTreeImage,
    ApplicationTreeImage,
    ServiceTreeImage,
    SplashScreenTreeImage,
    VersionTreeImage,
    MessagesTreeImage,
    ServiceOffTreeImage,
    SplashScreenOffTreeImage,
    ManifestTreeImage,
    ClasspathTreeImage,
};

QIcon CommandImage(CommandImageIndex image);
QIcon ProjectImage(TreeImage image);

}  // namespace corvane::editor
