#pragma once
// Page 3 of the input panel, the settings: its controls only. SettingsPages
// fills them and reacts to them.
#include <QFrame>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace lz {

class FlatButton;
class Services;

class SettingsPageView : public QFrame {
public:
    SettingsPageView(Services& services, QWidget* parent);

    QScrollBar* decimalsBar() const { return hScroll1_; }       // HScroll1
    QLabel* decimalsLabel() const { return label2_; }          // Label2
    QCheckBox* box(int index) const { return check1_.at(static_cast<std::size_t>(index)); }  // Check1
    QComboBox* keySounds() const { return combo1_; }           // Combo1
    QPushButton* fontButton() const { return command3_; }      // Command3 设置字体
    FlatButton* saveButton() const { return save_; }           // 平钮2 保存
    FlatButton* aboutButton() const { return about_; }         // 平钮6 关于

    // After the key sounds are listed: the box grows to show its longest item
    // whole, "语音" moves right of it, and the page grows if that needs room.
    void fitKeySounds();

private:
    QScrollBar* hScroll1_;
    QLabel* label2_;
    std::array<QCheckBox*, 6> check1_{};
    QComboBox* combo1_;
    QPushButton* command3_;
    FlatButton* save_;
    FlatButton* about_;
};

}  // namespace lz
