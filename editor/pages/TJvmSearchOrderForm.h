#pragma once

#include <string>

#include <QDialog>

class QListWidget;
class QPushButton;

namespace corvane::editor {

// The dialog that edits a JVM search order: locations not searched on the
// left, the ordered locations to search on the right. One instance lives for
// the whole run and holds the order of the current project's pages.
class TJvmSearchOrderForm : public QDialog {
    Q_OBJECT

public:
    explicit TJvmSearchOrderForm(QWidget* owner);

    std::string GetOrder() const { return Order; }
    void SetOrder(const std::string& order);

    void UpdateButtons();
    static void InsertByIndex(QListWidget* list, const QString& name, int index);

    void AddClick();
    void AddAllClick();
    void RemoveClick();
    void RemoveAllClick();
    void MoveUpClick();
    void MoveDownClick();
    void OKClick();
    void FullListClick();
    void OrderListClick();

    QListWidget* FullList = nullptr;
    QListWidget* OrderList = nullptr;
    QPushButton* Add = nullptr;
    QPushButton* AddAll = nullptr;
    QPushButton* MoveUp = nullptr;
    QPushButton* MoveDown = nullptr;
    QPushButton* Remove = nullptr;
    QPushButton* RemoveAll = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;

    std::string Order = "012345";

private:
    void MoveSelected(int step);
};

}  // namespace corvane::editor
