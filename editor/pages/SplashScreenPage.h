#pragma once

#include "editor/pages/FileDialogs.h"
#include "editor/pages/ProjectPage.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace corvane::editor {

// The Splash Screen page. Its fields belong to graphical projects: a console
// project shows the defaults and keeps its stored values.
class SplashScreenPage : public ProjectPage {
    Q_OBJECT

public:
    explicit SplashScreenPage(PageHost& host);

    void Store(corvane::Project& project) const override;
    // The bitmap the page names, stored or not (a console project's is not).
    std::string BitmapText() const;

    void RefreshSplashPreview();
    void SplashScreenBitmapExit();
    void SplashScreenBrowseClick();

protected:
    void LoadControls(const corvane::Project& project) override;

private:
    QLineEdit* SplashScreenTitle = nullptr;
    QLineEdit* SplashScreenBitmap = nullptr;
    QPushButton* SplashScreenBrowse = nullptr;
    QCheckBox* SplashScreenWatch = nullptr;
    QCheckBox* SplashScreenTimeout = nullptr;
    QSpinBox* SplashScreenTimeoutSecs = nullptr;
    QLabel* SplashScreenPreview = nullptr;
    LazyFileDialog OpenSplashDialog;
};

}  // namespace corvane::editor
