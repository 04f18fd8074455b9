/*
 * Builds the question about the file association and reports the answer through the usual dialog
 * result: Yes accepts, No rejects. It changes no association itself; that is left to whoever shows
 * it, who also reads the check box.
 */
#include "editor/shell/TFileAssocDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "editor/pages/PageWidgets.h"
#include "editor/pages/ScreenFit.h"

namespace corvane::editor {

TFileAssocDialog::TFileAssocDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("FileAssocDialog"));
    KeepInsideFreeArea(this);
    setWindowTitle(QStringLiteral("Corvane File Association Check"));
    // Set before the dialog is shown, since changing the flags of a visible window hides it.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    auto* picture = Named(new QLabel, "Picture");
    // An application without an icon of its own shows the style's question mark, so the picture
    // column is not left empty.
    const QIcon icon = QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_MessageBoxQuestion)
                                                           : QApplication::windowIcon();
    picture->setPixmap(icon.pixmap(32, 32));
    picture->setAlignment(Qt::AlignTop);

    auto* question =
        Named(new QLabel(QStringLiteral(
                  "The extension \".cvp\" is currently not associated with Corvane. Would you like to create the file "
                  "association now?")),
              "Question");
    auto* reason =
        Named(new QLabel(QStringLiteral(
                  "With the proper file association in place, you can double-click on a \".cvp\" file and launch it "
                  "immediately in Corvane.")),
              "Reason");
    for (QLabel* label : {question, reason}) label->setWordWrap(true);

    DontAsk = Named(new QCheckBox(QStringLiteral("Don't ask me again")), "DontAsk");
    auto* okBtn = Named(new QPushButton(QStringLiteral("&Yes")), "OKBtn");
    okBtn->setDefault(true);
    auto* cancelBtn = Named(new QPushButton(QStringLiteral("&No")), "CancelBtn");
    connect(okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    // The picture spans the three rows of question, reason and check box; the buttons below span
    // both columns.
    layout->addWidget(picture, 0, 0, 3, 1);
    layout->addWidget(question, 0, 1);
    layout->addWidget(reason, 1, 1);
    layout->addWidget(DontAsk, 2, 1);
    layout->addLayout(NewRow({nullptr, okBtn, cancelBtn}), 3, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    // The dialog always takes the layout's size hint and cannot be resized, so its width follows
    // from the question's minimum width set below.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Wide enough that the question reads in two lines, as designed.
    question->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
}

// The box keeps its state after either button, so it can be read after a No as well, as long as
// the dialog exists.
bool TFileAssocDialog::DontAskAgain() const { return DontAsk->isChecked(); }

}  // namespace corvane::editor
