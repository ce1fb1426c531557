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

    QScrollBar* decimalsBar() const { return decimalsBar_; }
    QLabel* decimalsLabel() const { return decimalsLabel_; }
    QCheckBox* box(int index) const { return boxes_.at(static_cast<std::size_t>(index)); }
    QComboBox* keySounds() const { return keySounds_; }
    QLabel* keySoundLabel() const { return keySoundLabel_; }  // 键音
    QPushButton* fontButton() const { return fontButton_; }  // 设置字体
    FlatButton* saveButton() const { return save_; }         // 保存
    FlatButton* aboutButton() const { return about_; }       // 关于

    // After the key sounds are listed: the box grows to show its longest item
    // whole, "语音" moves right of it, and the page grows if that needs room.
    void fitKeySounds();

private:
    QScrollBar* decimalsBar_;
    QLabel* decimalsLabel_;
    std::array<QCheckBox*, 6> boxes_{};
    QComboBox* keySounds_;
    QLabel* keySoundLabel_;
    QPushButton* fontButton_;
    FlatButton* save_;
    FlatButton* about_;
};

}  // namespace lz
