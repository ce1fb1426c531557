// The menu bar and the mouse on a real calculator window (offscreen): the
// menu tree, shortcuts that run commands instead of typing, the edit menu on
// the right button, clicks, drags, double clicks and the wheel through real
// events, the text-file commands, keep on top, and the scroll bars staying
// painted.
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "controls/chinese_fonts.h"
#include "window_fixture.h"
#include "model/code_page_936.h"
#include "window/calculator_menus.h"
#include "window/calculator_window.h"
#include "window/editor_view.h"

namespace lz {

// Each test gets a fresh window sized 600 by 400, shown active with the editor focused, and set to
// silent keys, no voice and no input replacement, so typed characters stay ASCII and lines compare
// as typed.
class MenusMouseTest : public QObject, protected WindowFixture {
    Q_OBJECT

private:
    CalculatorMenus* menus() const { return window_->findChild<CalculatorMenus*>(); }
    void setLine(int n, const QString& text) { record().lines[static_cast<std::size_t>(n - 1)] = text.toStdU16String(); }

    // x inside the character at column (1-based) of a line, y inside the line.
    QPoint pointOn(int lineNumber, int column) {
        // Kerning is turned off so the summed advance of the text before the column matches the
        // editor's own layout.
        QFont font = view()->font();
        font.setKerning(false);
        const QFontMetricsF metrics(font);
        const QString text = line(lineNumber).left(column - 1);
        // The 2-pixel margin lands the point just inside the column's character, and each scrolled
        // column shifts it left by 5 pixels; column 1 of an unscrolled line gives x = 2.
        const int x = static_cast<int>(metrics.horizontalAdvance(text)) + 2 - record().scrollColumn * 5;
        const int d = view()->editor()->metrics().lineHeight;
        return {x, (lineNumber - record().topLine) * d + d / 2};
    }

    // Arguments come as column, line pairs, matching the record's fields, with the start before
    // the end.
    void expectSelection(int startColumn, int startLine, int endColumn, int endLine) {
        QCOMPARE(record().selStartColumn, startColumn);
        QCOMPARE(record().selStartLine, startLine);
        QCOMPARE(record().selEndColumn, endColumn);
        QCOMPARE(record().selEndLine, endLine);
    }

    // A wheel turn at the middle of a widget.
    static void turnWheel(QWidget* widget, QPoint angle) {
        const QPointF centre = widget->rect().center();
        // Zero pixel delta and an angle delta only, sent straight to the widget, so the pointer's
        // real position plays no part.
        QWheelEvent event(centre, widget->mapToGlobal(centre), QPoint(), angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &event);
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(view(), key, modifiers);
    }

private slots:
    void initTestCase() { registerChineseFontSubstitutes(); }

    void init() {
        makeWindow();
        // The size is set before showing, so the window opens at it.
        window_->resize(600, 400);
        QVERIFY(showActive());
        view()->setFocus();
        QTRY_VERIFY(view()->hasFocus());
        record().voice = 0;
        record().keySound = u"没声";
        record().replaceInput = 0;
    }

    void cleanup() { window_.reset(); }

    void menuTreeHasEveryCaptionShortcutAndCheckMark() {
        QStringList bar;
        for (QAction* top : window_->menuBar()->actions()) bar << top->text();
        // Top-level captions in the order the bar shows them.
        QCOMPARE(bar, QStringList({"文件", "编辑", "算术", "函数", "换算", "设置", "帮助"}));
        QStringList edit;
        for (QAction* entry : menus()->editMenu()->actions()) {
            // Each entry is written as its text, a space and its shortcut, so an entry without a
            // shortcut ends in a space, and a separator is "-".
            edit << (entry->isSeparator() ? QStringLiteral("-")
                                          : entry->text() + u' ' + entry->shortcut().toString());
        }
        QCOMPARE(edit, QStringList({"撤消 Ctrl+Z", "-", "剪切 Ctrl+X", "复制 Ctrl+C", "粘贴 Ctrl+V",
                                    "删除 Ctrl+D", "-", "全选 Ctrl+A", "复制为表格 ", "全部清空 Ctrl+K", "-", "重算 F9"}));
        // Settings is the sixth top-level entry; its first action is the checked keep-on-top
        // toggle.
        QMenu* settings = window_->menuBar()->actions().at(5)->menu();
        QVERIFY(settings);
        QCOMPARE(settings->actions().at(0)->text(), QStringLiteral("最前"));
        QVERIFY(settings->actions().at(0)->isCheckable());
        QVERIFY(settings->actions().at(0)->isChecked());
        QCOMPARE(settings->actions().at(1)->shortcut(), QKeySequence(Qt::Key_F12));
        QCOMPARE(settings->actions().at(2)->text(), QStringLiteral("即时结果"));
        QVERIFY(settings->actions().at(2)->isCheckable());
        QMenu* help = window_->menuBar()->actions().at(6)->menu();
        QCOMPARE(help->actions().at(0)->text(), QStringLiteral("简单的很，没有帮助"));
        QCOMPARE(help->actions().at(1)->text(), QStringLiteral("关于岚舟"));
        QMenu* file = window_->menuBar()->actions().at(0)->menu();
        QCOMPARE(file->actions().at(0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(file->actions().at(1)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QStringList fileEntries;
        for (QAction* entry : file->actions()) {
            fileEntries << (entry->isSeparator() ? QStringLiteral("-")
                                                 : entry->text() + u' ' + entry->shortcut().toString());
        }
        QCOMPARE(fileEntries, QStringList({"保存为文本 Ctrl+S", "打开文本文件 Ctrl+O", "-", "打印… Ctrl+P",
                                           "打印预览… ", "-", "导出 PDF… ", "导出表格… "}));
        // Arithmetic, functions and conversions carry no submenu.
        for (int top : {2, 3, 4}) QVERIFY(!window_->menuBar()->actions().at(top)->menu());
    }

    void shortcutsRunTheirCommandsAndTypeNothing() {
        QTest::keyClicks(view(), QStringLiteral("12"));
        press(Qt::Key_Z, Qt::ControlModifier);
        // A Ctrl+Z undoes the last typed digit, and the next Ctrl+Z brings it back instead of
        // undoing further.
        QCOMPARE(line(1), QStringLiteral("1"));
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(line(1), QStringLiteral("12"));

        press(Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A selects from column 1 up to column 3, one past the two characters.
        expectSelection(1, 1, 3, 1);
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(services_.clipboard, QStringLiteral("12"));
        press(Qt::Key_End);
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(line(1), QStringLiteral("1212"));

        press(Qt::Key_Home, Qt::ShiftModifier);
        press(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(line(1), QString());
        QCOMPARE(services_.clipboard, QStringLiteral("1212"));
        QTest::keyClicks(view(), QStringLiteral("7"));
        press(Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(line(1), QString());
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(line(1), QStringLiteral("7"));
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(line(1), QString());
        // Ctrl+A and Ctrl+Z would bring the control characters 1 and 26; neither may be in the
        // line.
        QVERIFY(!line(1).contains(QChar(1)) && !line(1).contains(QChar(26)));
    }

    void rightPressPopsUpTheEditMenu() {
        QTest::mousePress(view(), Qt::RightButton, {}, QPoint(30, 10));
        // The menu pops up through the event loop, hence the retrying check.
        QTRY_VERIFY(menus()->editMenu()->isVisible());
        QCOMPARE(menus()->editMenu()->title(), QStringLiteral("编辑"));
        // Closed before the caret check so the popup doesn't outlive the test.
        menus()->editMenu()->close();
        QCOMPARE(record().caretColumn, 1);  // the right button places no caret
    }

    void clicksAndDragsPlaceTheCaretAndSelect() {
        setLine(1, QStringLiteral("12345"));
        setLine(2, QStringLiteral("abcdefghij"));
        setLine(3, QStringLiteral("xyz"));
        // setLine doesn't repaint, and the picture must hold the new lines before the mouse is
        // used.
        view()->editor()->redraw();

        QTest::mouseClick(view(), Qt::LeftButton, {}, pointOn(2, 4));
        QCOMPARE(record().caretColumn, 4);
        QCOMPARE(record().caretLine, 2);
        QTest::mouseClick(view(), Qt::MiddleButton, {}, pointOn(1, 2));
        QCOMPARE(record().caretLine, 2);

        QTest::mousePress(view(), Qt::LeftButton, {}, pointOn(2, 4));
        QTest::mouseMove(view(), pointOn(3, 3));
        // Dragging down keeps the press point as the start.
        expectSelection(4, 2, 3, 3);
        QTest::mouseMove(view(), pointOn(1, 2));
        // Dragging above the press point makes the drag point the start and the press point the
        // end.
        expectSelection(2, 1, 4, 2);
        QTest::mouseRelease(view(), Qt::LeftButton, {}, pointOn(1, 2));
        // Lines of the selected text are joined by CR LF.
        QCOMPARE(view()->editor()->selectedText(), u"2345\r\nabc");
        QCOMPARE(record().caretColumn, 4);
    }

    void doubleClickSelectsTheLineWithoutASecondPress() {
        setLine(2, QStringLiteral("abcdefghij"));
        view()->editor()->redraw();
        QTest::mouseClick(view(), Qt::LeftButton, {}, pointOn(2, 4));
        // Qt gives the widget the double click in place of the second press;
        // it lands a little to the right, where a press would move the caret.
        QTest::mouseDClick(view(), Qt::LeftButton, {}, pointOn(2, 6));
        // Column 11 is one past the ten letters, so the whole line is selected.
        expectSelection(1, 2, 11, 2);
        // The caret stays where the first click put it, not where the double click landed.
        QCOMPARE(record().caretColumn, 4);
        QTest::mouseRelease(view(), Qt::LeftButton, {}, pointOn(2, 6));
    }

    void wheelScrollsOneLinePerNotchOverTheWholeWindow() {
        for (int n = 1; n <= 60; ++n) setLine(n, QString::number(n));
        // Without this the bar's range wouldn't cover the 60 lines and scrolling would stop early.
        view()->editor()->updateVerticalScrollRange();
        QScrollBar* bar = window_->verticalBar();
        // 120 is one wheel notch; a negative y turns the view down one line.
        turnWheel(view(), QPoint(0, -120));
        QCOMPARE(record().topLine, 2);
        QCOMPARE(bar->value(), 2);
        turnWheel(bar, QPoint(0, -120));
        QCOMPARE(record().topLine, 3);
        turnWheel(window_->hintLine(), QPoint(0, 120));
        QCOMPARE(record().topLine, 2);
        // Three 40-unit steps add up to one notch and so to one line.
        for (int k = 0; k < 3; ++k) turnWheel(view(), QPoint(0, -40));  // a touchpad's steps
        QCOMPARE(record().topLine, 3);
        // A sideways tilt leaves the top line alone.
        turnWheel(view(), QPoint(120, 0));  // sideways tilt
        QCOMPARE(record().topLine, 3);
    }

    void saveAsTextWritesCodePage936AndOpenReadsItBack() {
        setLine(1, QStringLiteral("一加一=2"));
        setLine(3, QStringLiteral("x"));
        const QString chosen = dir_->filePath(QStringLiteral("calc"));
        services_.savePath = chosen;
        // The chosen name has no extension, so ".TXT" is added to it.
        menus()->run(MenuCommand::saveAsText);
        QFile saved(chosen + QStringLiteral(".TXT"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray::fromStdString(toCodePage936(u"一加一=2\r\n\r\nx\r\n")));
        QCOMPARE(services_.dialogFolder, QFileInfo(dir_->path()).absoluteFilePath());
        QVERIFY(services_.messages.empty());

        // The name with ".TXT" exists now: replacing it is asked first.
        setLine(1, QStringLiteral("changed"));
        // Answering No to the replace question leaves the earlier file untouched, as the next read
        // shows.
        services_.answer = MessageAnswer::No;
        menus()->run(MenuCommand::saveAsText);
        QCOMPARE(services_.messages.size(), size_t(1));
        QCOMPARE(services_.messages[0].text, QStringLiteral("“calc.TXT”已存在，要替换它吗？"));
        saved.seek(0);
        QVERIFY(saved.readAll().startsWith(toCodePage936(u"一加一").c_str()));

        services_.openPath = chosen + QStringLiteral(".TXT");
        menus()->run(MenuCommand::openTextFile);
        QCOMPARE(line(1), QStringLiteral("一加一=2"));
        QCOMPARE(line(3), QStringLiteral("x"));
        // Opening a file can be undone, bringing back the text it replaced.
        menus()->run(MenuCommand::undo);
        QCOMPARE(line(1), QStringLiteral("changed"));

        // A name that ends in .txt in any case is taken as it is: the file
        // dialog has asked about it.
        services_.savePath = dir_->filePath(QStringLiteral("book.txt"));
        menus()->run(MenuCommand::saveAsText);
        QVERIFY(QFileInfo::exists(dir_->filePath(QStringLiteral("book.txt"))));
        QVERIFY(!QFileInfo::exists(dir_->filePath(QStringLiteral("book.txt.TXT"))));
        // Still the one message from before: nothing was asked about book.txt.
        QCOMPARE(services_.messages.size(), size_t(1));
    }

    void fileFailuresAreTold() {
        services_.savePath = dir_->filePath(QStringLiteral("no folder/calc.TXT"));
        menus()->run(MenuCommand::saveAsText);
        // Saving into a folder that doesn't exist reports one message naming the path.
        QCOMPARE(services_.messages.size(), size_t(1));
        QVERIFY(services_.messages[0].text.contains(QStringLiteral("no folder/calc.TXT")));

        setLine(1, QStringLiteral("kept"));
        services_.openPath = dir_->path();  // a folder
        menus()->run(MenuCommand::openTextFile);
        // Opening a folder reports a second message and leaves the lines as they were.
        QCOMPARE(services_.messages.size(), size_t(2));
        QCOMPARE(line(1), QStringLiteral("kept"));
    }

    void keepOnTopFlipsWithoutHidingTheWindow() {
        QAction* onTop = menus()->action(MenuCommand::keepOnTop);
        // The action starts checked, so this trigger turns keep on top off, flag included.
        onTop->trigger();
        QVERIFY(!onTop->isChecked());
        QVERIFY(!window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        onTop->trigger();
        QVERIFY(onTop->isChecked());
        QVERIFY(window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // FakeServices changes only the flags, so the window stays shown and the editor keeps the
        // focus.
        QVERIFY(window_->isVisible());
        QVERIFY(view()->hasFocus());
    }

    void scrollBarsStayPaintedWhenTheEditorRepaints() {
        QTest::keyClicks(view(), QStringLiteral("123"));
        // Lets the typing's repaint reach the screen before it is grabbed.
        QApplication::processEvents();
        // What is on screen, not a fresh rendering.
        const QImage image = window_->screen()->grabWindow(window_->winId()).toImage();
        QScrollBar* bar = window_->verticalBar();
        // The bar's centre in window coordinates, to look it up in the window's grab.
        const QPoint inside = bar->mapTo(window_.get(), bar->rect().center());
        // The bar's groove is drawn, not the editor's white.
        QVERIFY(image.pixelColor(inside) != QColor(Qt::white));
    }
};

}  // namespace lz

QTEST_MAIN(lz::MenusMouseTest)
#include "menus_mouse_test.moc"
