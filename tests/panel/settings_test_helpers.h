#pragma once
// What the settings and formula page tests share: pages 3 and 4 of the input
// panel over a real calculator window.
#include <QWidget>
#include <QtTest>

#include <memory>

#include "controls/flat_button.h"
#include "panel/settings_pages.h"
#include "window/calculator_window.h"
#include "window/editor_view.h"
#include "window_fixture.h"

namespace lz {

// The pages live in a widget of their own, as in the panel.
class SettingsPagesFixture : protected WindowFixture {
protected:
    std::unique_ptr<QWidget> panel_;
    SettingsPages* pages_ = nullptr;

    // A calculator window over the folder, and the pages loaded from its record.
    void openPages() {
        openWindow();
        panel_ = std::make_unique<QWidget>();
        pages_ = new SettingsPages(*window_, services_, panel_.get());
        pages_->load();
    }
    void closePages() {
        pages_ = nullptr;
        panel_.reset();
        window_.reset();
    }

    // Types the expression and Enter into the calculator; returns the line it leaves.
    QString evaluate(const QString& expression) {
        Editor* editor = window_->editor()->editor();
        for (const QChar c : expression) editor->keyPress(c.unicode());
        editor->keyPress(kEnterKey);
        return line(record().caretLine - 1);
    }
    static void click(FlatButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2));
    }
};

}  // namespace lz
