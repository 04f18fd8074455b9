// Time of one ValidateProject run on a project with a 1,000-entry class path
// and its icon and splash bitmap present (goal: well under 2 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include "editor/shell/TMainForm.h"

namespace {

corvane::Project LargeProject(const QTemporaryDir& folder) {
    QImage icon(48, 48, QImage::Format_ARGB32);
    icon.fill(Qt::blue);
    QImageWriter(folder.filePath("app.ico"), "ico").write(icon);
    QImage splash(480, 300, QImage::Format_RGB32);
    splash.fill(Qt::red);
    splash.save(folder.filePath("splash.bmp"), "BMP");

    corvane::Project project;
    project.ProjectFile = folder.filePath("shop.cvp").toStdString();
    project.TargetExe = "shop.exe";
    project.AppClass = "com.example.Shop";
    project.AppIcon = "app.ico";
    project.SplashScreenBitmap = "splash.bmp";
    for (int i = 0; i < 1000; ++i) project.Classpath += "lib/library-" + std::to_string(i) + ".jar;|";
    return project;
}

void ValidateProjectRun(benchmark::State& state) {
    QTemporaryDir folder;
    corvane::editor::TMainForm form;
    form.WorkingProject = LargeProject(folder);
    form.ProjectToPages(form.WorkingProject);
    form.ValidateProject(false);
    if (form.ProblemCode != 0) {
        state.SkipWithError("the project does not pass validation");
        return;
    }
    for (auto _ : state) form.ValidateProject(true);
    state.SetLabel("1,000 class path entries, icon and splash present");
}
BENCHMARK(ValidateProjectRun)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Offscreen, with settings in a temporary folder: the benchmark never
    // touches the user's own.
    static QTemporaryDir home;
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("CORVANE_SETTINGS_FILE", home.filePath("settings.ini").toUtf8());
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
