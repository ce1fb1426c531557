#pragma once
// Page 4 of the input panel, the user formulas: its controls only.
// SettingsPages fills them and reacts to them.
#include <QFrame>

class QLineEdit;
class QListWidget;

namespace lz {

class FlatButton;
class Services;

class FormulaPageView : public QFrame {
public:
    FormulaPageView(Services& services, QWidget* parent);

    QListWidget* names() const { return list2_; }            // List2
    QLineEdit* formulaBox() const { return formula_; }       // Text1 index 1
    QLineEdit* descriptionBox() const { return description_; }  // Text1 index 2
    FlatButton* addButton() const { return add_; }           // 平钮3 新增
    FlatButton* renameButton() const { return rename_; }     // 平钮5 更名
    FlatButton* deleteButton() const { return delete_; }     // 平钮4 删除

private:
    QListWidget* list2_;
    QLineEdit* formula_;
    QLineEdit* description_;
    FlatButton* add_;
    FlatButton* rename_;
    FlatButton* delete_;
};

}  // namespace lz
