#pragma once
// The input panel "输入": a small topmost tool window beside the
// calculator window with five pages (keypad, functions, unit tables,
// settings, user formulas). Whatever it types goes through the calculator's
// character input, one character at a time. Resting the mouse on a key, a
// function button, a page button or a setting shows its help below the pages;
// the window grows to show it and shrinks back.
#include <QHash>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

#include "model/panel_help.h"
#include "model/panel_pages.h"
#include "model/panel_texts.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace lz {

class CalculatorWindow;
class FlatButton;
class Services;
class SettingsPages;

class InputPanel : public QWidget {
    Q_OBJECT
public:
    // Made hidden and loaded; the caller places it, picks the page with selectPage and shows it.
    InputPanel(CalculatorWindow& calculator, Services& services);
    ~InputPanel() override;

    // selectPage: shows page 0 to 4; other numbers are ignored.
    void selectPage(int page);
    // layOutForHelp: lays the window out for the help text now in the help label.
    void layOutForHelp(const QString& key);

    // Hands text to the calculator's character input one character at a
    // time. Refused while the calculator accepts no input (a line is being
    // evaluated) and while an earlier key from here is still being handled.
    void typeText(const QString& text);

    // A termination signal or a logout: unsaved settings are dropped unasked.
    void discardChanges();

    // Closed by the user or the calculator; it is deleted soon after.
    bool isClosed() const { return closed_; }
    int currentPage() const { return page_; }
    QString hintKey() const { return QString::fromStdU16String(help_.hintKey()); }
    QWidget* page(int n) const { return pages_.at(static_cast<std::size_t>(n)); }
    FlatButton* pageButton(int page) const;  // by page number
    QPushButton* keypadKey(int index) const { return keys_.at(static_cast<std::size_t>(index)); }
    QPushButton* functionButton(int index) const { return functions_.at(static_cast<std::size_t>(index)); }
    QListWidget* unitList() const { return units_; }
    QLabel* helpLabel() const { return helpLabel_; }
    SettingsPages& settingsPages() const { return *settings_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPageButtons();
    void buildKeypad();
    void buildFunctions();
    void buildUnitList();
    void hostSettingsPages();
    void load();
    void showPage(int page);
    // Pages 0 to 2 take no typing: after a click there the calculator and its
    // editor get the keyboard back.
    void giveKeyboardBack();
    void showHelp(const QString& text, const QString& key);
    void hoverMoved(QWidget* control, const QPoint& position, Qt::MouseButtons buttons);
    void releaseCapture();
    int frameTwips() const;
    void applyOuterHeight(int heightTwips);
    void refitToFrame();

    struct HoverHelp {
        QString text;
        QString key;
    };

    CalculatorWindow& calculator_;
    Services& services_;
    std::array<QWidget*, kPanelPageCount> pages_{};  // by PanelPage
    std::array<FlatButton*, kPanelPageCount> pageButtons_{};  // by PanelPage
    std::array<QPushButton*, 20> keys_{};
    std::array<QPushButton*, std::tuple_size_v<decltype(panel_texts::functionButtons)>> functions_{};
    QListWidget* units_ = nullptr;
    QLabel* helpLabel_ = nullptr;
    std::unique_ptr<SettingsPages> settings_;
    PanelHelp help_;
    int page_ = -1;
    int layoutFrameTwips_ = -1;
    QHash<const QObject*, HoverHelp> hoverHelp_;  // keypad keys and function buttons
    QWidget* captured_ = nullptr;  // the control holding the mouse for its help
    bool typing_ = false;
    bool closed_ = false;
};

}  // namespace lz
