/*
 * Turns a command's or a tree page's enum value into an icon: the value picks an image name, the
 * name goes into a resource path, and RgbaResourceIcon makes an icon that reads its pixels when
 * first needed. Both kinds share EditorImage, and only the two "off" tree images ask for greying.
 */
#include "editor/shell/ImageList.h"

#include <QString>

#include "editor/images/ImageFiles.h"
#include "editor/shell/FileIcon.h"

namespace corvane::editor {

namespace {

const char* CommandImageName(CommandImageIndex image) {
    switch (image) {
    case NewProjectImage:
        return images::NewProject;
    case OpenProjectImage:
        return images::OpenProject;
    case SaveProjectImage:
        return images::SaveProject;
    case GenerateImage:
        return images::Generate;
    case HelpImage:
        return images::Help;
    case RecentProjectImage:
        return images::RecentProject;
    case WizardImage:
        return images::Wizard;
    case ImportJarImage:
        return images::ImportJar;
    }
    // Each enumerator has a case, so only a value from outside the enum, such as a cast number,
    // gets here.
    return images::Project;
}

// The "off" images are the greyed pictures of their pages.
const char* TreeImageName(TreeImage image) {
    switch (image) {
    case ProjectTreeImage:
        return images::Project;
    case ExecutableTreeImage:
        return images::Executable;
    case JavaRuntimeTreeImage:
        return images::JavaRuntime;
    case ApplicationTreeImage:
        return images::Application;
    case ServiceTreeImage:
    case ServiceOffTreeImage:
        return images::Service;
    case SplashScreenTreeImage:
    case SplashScreenOffTreeImage:
        return images::SplashScreen;
    case VersionTreeImage:
        return images::Version;
    case MessagesTreeImage:
        return images::Messages;
    case ManifestTreeImage:
        return images::Manifest;
    case ClasspathTreeImage:
        return images::Classpath;
    }
    return images::Project;
}

// The editor's resources hold the images under /images.
QIcon EditorImage(const char* name, bool greyed = false) {
    // arg() fills the lowest-numbered marker with the name. A marker has to be left over, as the
    // icon engine puts the size into it when it reads a file.
    const QString file = QStringLiteral(":/images/") + QString::fromLatin1(images::FileName).arg(QLatin1String(name));
    // Sizes go smallest first: the engine takes the first that is large enough.
    return RgbaResourceIcon(file, {images::Sizes.begin(), images::Sizes.end()}, greyed);
}

}  // namespace

QIcon CommandImage(CommandImageIndex image) { return EditorImage(CommandImageName(image)); }

QIcon ProjectImage(TreeImage image) {
    return EditorImage(TreeImageName(image), image == ServiceOffTreeImage || image == SplashScreenOffTreeImage);
}

}  // namespace corvane::editor
