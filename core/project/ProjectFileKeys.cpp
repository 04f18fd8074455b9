#include "core/project/ProjectFileKeys.h"

namespace corvane {

namespace {

using P = Project;
constexpr KeyGroup None = KeyGroup::None;
constexpr KeyGroup Service = KeyGroup::Service;
constexpr KeyGroup Version = KeyGroup::Version;

const MainKey mainKeys[] = {
    {"ApplicationType", &P::ApplicationType, None, false},
    {"AllowAsService", &P::AllowAsService, None, false},
    {"AppIcon", &P::AppIcon, None, false},
    {"TargetExe", &P::TargetExe, None, false},
    {"TargetExe64", &P::TargetExe64, None, false},
    {"RedirectStdOutType", &P::RedirectStdOutType, None, false},
    {"RedirectStdErrType", &P::RedirectStdErrType, None, false},
    {"RedirectStdOut", &P::RedirectStdOut, None, false},
    {"RedirectStdErr", &P::RedirectStdErr, None, false},
    {"StdOutAppend", &P::StdOutAppend, None, false},
    {"StdErrAppend", &P::StdErrAppend, None, false},
    {"ProcessPriority", &P::ProcessPriority, None, false},
    {"JvmMinVer", &P::JvmMinVer, None, true},
    {"JvmDll", &P::JvmDll, None, false},
    {"JvmOptions", &P::JvmOptions, None, false},
    {"JvmSearchOrder", &P::JvmSearchOrder, None, false},
    {"Classpath", &P::Classpath, None, false},
    {"EmbeddedJars", &P::EmbeddedJars, None, false},
    {"DeleteJars", &P::DeleteJars, None, false},
    {"ExtractJarsLocal", &P::ExtractJarsLocal, None, false},
    {"AppClass", &P::AppClass, None, false},
    {"AppOptions", &P::AppOptions, None, false},
    {"StaticAppOptions", &P::StaticAppOptions, None, false},
    {"AppDir", &P::AppDir, None, false},
    {"AppIniFile", &P::AppIniFile, None, false},
    {"AllPathsRelative", &P::AllPathsRelative, None, false},
    {"StayInCurrentDir", &P::StayInCurrentDir, None, false},
    {"AllowMultipleInstance", &P::AllowMultipleInstance, None, false},
    {"MultiInstanceInvoke", &P::MultiInstanceInvoke, None, false},
    {"MultiInstanceInvokeArgs", &P::MultiInstanceInvokeArgs, None, false},
    {"SplashScreenBitmap", &P::SplashScreenBitmap, None, false},
    {"SplashScreenTitle", &P::SplashScreenTitle, None, false},
    {"SplashScreenWatch", &P::SplashScreenWatch, None, false},
    {"SplashScreenTimeout", &P::SplashScreenTimeout, None, false},
    {"ServiceName", &P::ServiceName, Service, false},
    {"ServiceDesc", &P::ServiceDesc, Service, false},
    {"StartOptions", &P::StartOptions, Service, false},
    {"StopOptions", &P::StopOptions, Service, false},
    {"StopExit", &P::StopExit, Service, false},
    {"ServiceManual", &P::ServiceManual, Service, false},
    {"InstallCmd", &P::InstallCmd, Service, false},
    {"UninstallCmd", &P::UninstallCmd, Service, false},
    {"ServiceDependency", &P::ServiceDependency, Service, false},
    {"ServiceInteractWithDesktop", &P::ServiceInteractWithDesktop, Service, false},
    {"RunAsServiceOnly", &P::RunAsServiceOnly, Service, false},
    {"SvcAllowCustomize", &P::SvcAllowCustomize, Service, false},
    {"IncludeVersion", &P::IncludeVersion, None, false},
    {"VerLang", &P::VerLang, Version, false},
    {"FileVer0", VersionPart{&P::FileVer, 0}, Version, false},
    {"FileVer1", VersionPart{&P::FileVer, 1}, Version, false},
    {"FileVer2", VersionPart{&P::FileVer, 2}, Version, false},
    {"FileVer3", VersionPart{&P::FileVer, 3}, Version, false},
    {"ProductVer0", VersionPart{&P::ProductVer, 0}, Version, false},
    {"ProductVer1", VersionPart{&P::ProductVer, 1}, Version, false},
    {"ProductVer2", VersionPart{&P::ProductVer, 2}, Version, false},
    {"ProductVer3", VersionPart{&P::ProductVer, 3}, Version, false},
    {"CompanyName", &P::CompanyName, Version, false},
    {"FileDescription", &P::FileDescription, Version, false},
    {"FileVersion", &P::FileVersion, Version, false},
    {"LegalCopyright", &P::LegalCopyright, Version, false},
    {"LegalTrademarks", &P::LegalTrademarks, Version, false},
    {"InternalName", &P::InternalName, Version, false},
    {"ProductName", &P::ProductName, Version, false},
    {"ProductVersion", &P::ProductVersion, Version, false},
    {"Comments", &P::Comments, Version, false},
    {"ManifestFileType", &P::ManifestFileType, None, false},
    {"ManifestFile", &P::ManifestFile, None, false},
};

}  // namespace

std::string MessageSectionName(int setLang) { return std::string(MessageSectionPrefix) + std::to_string(setLang); }

std::string MessageKey(int number) { return "MSG" + std::to_string(number); }

std::span<const MainKey> MainKeys() { return mainKeys; }

}  // namespace corvane
