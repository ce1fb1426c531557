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

    QListWidget* names() const { return names_; }
    QLineEdit* formulaBox() const { return formula_; }
    QLineEdit* descriptionBox() const { return description_; }
    FlatButton* addButton() const { return add_; }        // 新增
    FlatButton* renameButton() const { return rename_; }  // 更名
    FlatButton* deleteButton() const { return delete_; }  // 删除

private:
    QListWidget* names_;
    QLineEdit* formula_;
    QLineEdit* description_;
    FlatButton* add_;
    FlatButton* rename_;
    FlatButton* delete_;
};

}  // namespace lz
