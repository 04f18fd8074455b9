/*
 * Builds the manual window and sizes it to the screen. The text browser keeps the page history
 * itself: the Back and Forward buttons call its slots, and its availability signals switch those
 * buttons on and off. ShowPage hands it a URL and brings the window forward.
 */
#include "editor/shell/THelpForm.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "editor/pages/PageWidgets.h"
#include "editor/pages/ScreenFit.h"
#include "editor/shell/Manual.h"
#include "editor/shell/ManualSections.h"

namespace corvane::editor {

THelpForm::THelpForm(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral("Corvane Help"));

    HelpBrowser = Named(new QTextBrowser, "HelpBrowser");
    HelpBrowser->setOpenLinks(true);
    HelpBrowser->setOpenExternalLinks(true);
    BackButton = Named(new QPushButton(QStringLiteral("< &Back")), "HelpBack");
    ForwardButton = Named(new QPushButton(QStringLiteral("&Forward >")), "HelpForward");
    ContentsButton = Named(new QPushButton(QStringLiteral("&Contents")), "HelpContents");
    // The history starts empty and the browser signals only later changes, so both buttons have to
    // start disabled here.
    BackButton->setEnabled(false);
    ForwardButton->setEnabled(false);
    connect(BackButton, &QPushButton::clicked, HelpBrowser, &QTextBrowser::backward);
    connect(ForwardButton, &QPushButton::clicked, HelpBrowser, &QTextBrowser::forward);
    // Goes through setSource like any other page, so Back returns to the page that was left.
    connect(ContentsButton, &QPushButton::clicked, this, [this] { ShowPage(ManualUrl(ManualContents)); });
    connect(HelpBrowser, &QTextBrowser::backwardAvailable, BackButton, &QPushButton::setEnabled);
    connect(HelpBrowser, &QTextBrowser::forwardAvailable, ForwardButton, &QPushButton::setEnabled);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(NewRow({BackButton, ForwardButton, ContentsButton, nullptr}));
    layout->addWidget(HelpBrowser, 1);
    FitScreen();
    // Where the window manager places it, on whichever screen, it stays inside.
    KeepInsideFreeArea(this);
}

void THelpForm::ShowPage(const QUrl& url) {
    HelpBrowser->setSource(url);
    show();
    raise();
    activateWindow();
}

// A reading size, never larger than the screen's free area.
void THelpForm::FitScreen() {
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QSize free = screen ? screen->availableGeometry().size() : QSize(800, 600);
    // The smaller value wins in each direction. With 1920 free pixels and a 7 pixel average
    // character, 770 beats 1728; on an 800 pixel screen 720 wins.
    resize(std::min(free.width() * 9 / 10, fontMetrics().averageCharWidth() * 110),
           std::min(free.height() * 9 / 10, fontMetrics().height() * 45));
}

}  // namespace corvane::editor
