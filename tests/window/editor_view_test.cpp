// The editor area through real key events: typing and Enter, the result's
// colours on screen, the blinking caret, and the parameter dialog on Enter.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "controls/chinese_fonts.h"
#include "dialogs/parameter_dialog.h"
#include "window_fixture.h"
#include "window/calculator_window.h"
#include "window/editor_view.h"

namespace lz {

class EditorViewTest : public QObject, protected WindowFixture {
    Q_OBJECT

private:
    void focusEditor() {
        QVERIFY(showActive());
        view()->setFocus();
        QTRY_VERIFY(view()->hasFocus());
    }

private slots:
    void initTestCase() { registerChineseFontSubstitutes(); }

    void init() {
        makeWindow();
        focusEditor();
    }

    void cleanup() { window_.reset(); }

    void typingAndEnterWriteTheResult_data() {
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("line");
        QTest::newRow("replacement on") << true << QStringLiteral("3＋5×2=13");
        QTest::newRow("replacement off") << false << QStringLiteral("3+5*2=13");
    }

    void typingAndEnterWriteTheResult() {
        QFETCH(bool, replace);
        QFETCH(QString, line);
        record().replaceInput = replace ? -1 : 0;
        QTest::keyClicks(view(), QStringLiteral("3+5*2"));
        QTest::keyClick(view(), Qt::Key_Return);
        QCOMPARE(QString::fromStdU16String(record().lines[0]), line);
        QCOMPARE(record().caretLine, 2);
        QCOMPARE(record().caretColumn, 1);
        QVERIFY(window_->isEnabled());
        QVERIFY(!services_.busy);
        QVERIFY(view()->hasFocus());
        // Voice mode by default: the five keys and equals are spoken, the result is not.
        QCOMPARE(services_.sounds.size(), 6);
        QVERIFY(services_.sounds.first().endsWith(QStringLiteral("/声音/三.wav")));
        QVERIFY(services_.sounds.last().endsWith(QStringLiteral("/声音/等于.wav")));
    }

    void resultIsPaintedInTheResultColours() {
        QTest::keyClicks(view(), QStringLiteral("12*2"));
        QTest::keyClick(view(), Qt::Key_Return);
        const QImage image = view()->grab().toImage();
        const auto& ops = view()->editor()->picture().ops;
        const auto result = std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) { return op.text == u"24"; });
        QVERIFY(result != ops.end());
        const QRect box(result->left, result->top, result->width, result->height);
        int yellow = 0, green = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                yellow += c == QColor(255, 255, 100);
                green += c == QColor(0, 159, 60);
            }
        }
        QVERIFY2(yellow > box.width() * box.height() / 3, qPrintable(QString::number(yellow)));
        QVERIFY2(green > 0, "no text pixels in the result colour");
        // The band of the caret's line (now line 2) has its outline colour.
        QCOMPARE(image.pixelColor(10, view()->editor()->metrics().lineHeight), QColor(59, 151, 211));
    }

    // The mark blinks by painting itself or not; it stays a shown widget.
    void caretBlinksWhileTheEditorHasTheFocus() {
        QWidget* line1 = view()->caretMark();
        QCOMPARE(line1->objectName(), QStringLiteral("Line1"));
        FakeTimer* blink = timerWithInterval(300);
        QVERIFY(blink && blink->active);
        QVERIFY(view()->caretMarkLit());
        blink->fire();
        QVERIFY(!view()->caretMarkLit());
        blink->fire();
        QVERIFY(view()->caretMarkLit());
        blink->fire();
        QTest::keyClick(view(), Qt::Key_Left);  // any key shows the mark at once
        QVERIFY(view()->caretMarkLit());
        QVERIFY(line1->isVisible());
        QCOMPARE(line1->width(), 1);

        QTest::keyClicks(view(), QStringLiteral("1234"));
        const int x = line1->x();
        QTest::keyClick(view(), Qt::Key_Left);
        QVERIFY(line1->x() < x);

        view()->clearFocus();
        QVERIFY(!blink->active);
        QVERIFY(!view()->caretMarkLit());
    }

    void enterAfterSinAsksForTheArguments() {
        QString heading;
        answerParameterDialog(QStringLiteral("30"), heading);
        QTest::keyClicks(view(), QStringLiteral("Sin"));
        QTest::keyClick(view(), Qt::Key_Return);
        QCOMPARE(heading, QStringLiteral("“SIN”需要 1 个参数"));
        QCOMPARE(QString::fromStdU16String(record().lines[0]), QStringLiteral("Sin(30)"));
        QCOMPARE(record().caretColumn, 8);
        QCOMPARE(record().caretLine, 1);

        QTest::keyClick(view(), Qt::Key_Return);
        QVERIFY(QString::fromStdU16String(record().lines[0]).startsWith(QStringLiteral("Sin(30)=-0.988")));
    }

    // Focus elsewhere (or no window manager to give it): the start timer takes
    // the focus for the window, and an evaluation run while the window is not
    // the active one leaves the editor holding the window's focus, so the keys
    // that follow still reach it.
    void theEditorKeepsTheFocusThroughAnEvaluationInAnInactiveWindow() {
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!window_->isActiveWindow());
        for (char16_t key : u"1+1\r") {
            if (key != 0) view()->editor()->keyPress(key);
        }
        QVERIFY(QString::fromStdU16String(record().lines[0]).endsWith(QStringLiteral("=2")));
        QCOMPARE(window_->focusWidget(), view());
        QTest::keyClick(window_->windowHandle(), Qt::Key_7);
        QCOMPARE(QString::fromStdU16String(record().lines[1]), QStringLiteral("7"));

        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        FakeTimer* start = timerWithInterval(10);
        QVERIFY(start);
        start->fire();
        QTRY_VERIFY(window_->isActiveWindow());
        QVERIFY(view()->hasFocus());
    }

    // Escape and Ctrl with a letter bring control characters, which are not
    // typed; Tab is.
    void escapeAndCtrlWithALetterTypeNothing() {
        QTest::keyClicks(view(), QStringLiteral("1"));
        QTest::keyClick(view(), Qt::Key_Escape);
        QTest::keyClick(view(), Qt::Key_B, Qt::ControlModifier);
        QTest::keyClick(view(), Qt::Key_G, Qt::ControlModifier);
        QKeyEvent bareControl(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("\x02"));
        QApplication::sendEvent(view(), &bareControl);
        QTest::keyClick(view(), Qt::Key_Tab);
        QCOMPARE(QString::fromStdU16String(record().lines[0]), QStringLiteral("1\t"));
        QCOMPARE(record().caretColumn, 3);
    }

    // Tab is typed into the line, and control characters from older files
    // stand in it too; each is drawn as a visible mark just as wide as it is
    // measured, so every piece and the caret stand where the layout puts them.
    void controlCharactersAreDrawnAtTheirMeasuredWidth() {
        record().replaceInput = -1;
        QTest::keyClicks(view(), QStringLiteral("1"));
        QTest::keyClick(view(), Qt::Key_Tab);
        QTest::keyClicks(view(), QStringLiteral("2+3"));
        QCOMPARE(QString::fromStdU16String(record().lines[0]), QStringLiteral("1\t2＋3"));
        record().lines[1] = u"\x1b\x01" u"9";
        record().lines[2] = u"\t\t\t\t";
        record().lines[3] = u"\t\t\t\t=\t5";
        view()->editor()->redraw();
        view()->caretMark()->hide();
        const QImage image = view()->grab().toImage();
        const int d = view()->editor()->metrics().lineHeight;
        for (int line = 0; line < 4; ++line) {
            const int top = line * d + 3;
            int measuredEnd = 3;
            for (const DrawOp& op : view()->editor()->picture().ops) {
                if (op.kind == DrawOp::Kind::text && op.top == top) measuredEnd = std::max(measuredEnd, op.left + op.width);
            }
            int first = image.width(), last = -1;
            for (int y = top; y < line * d + d - 2; ++y) {
                for (int x = 1; x < image.width() - 30; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (qGray(c.rgb()) < 128 && c != QColor(0, 112, 158)) {
                        first = std::min(first, x);
                        last = std::max(last, x);
                    }
                }
            }
            const QString at = QStringLiteral("line %1: ink %2..%3, measured 3..%4").arg(line + 1).arg(first).arg(last).arg(measuredEnd);
            QVERIFY2(last >= 0, qPrintable(at));
            QVERIFY2(first >= 2 && last <= measuredEnd + 1, qPrintable(at));
            QVERIFY2(first < 3 + (measuredEnd - 3) / 4 && last > measuredEnd - (measuredEnd - 3) / 4, qPrintable(at));
        }
    }

    // In the window as it first opens, Enter line after line keeps the caret's
    // whole line above the horizontal bar.
    void theCaretsLineNeverGoesUnderTheBar() {
        const QScrollBar* bar = window_->horizontalBar();
        for (int line = 1; line <= 12; ++line) {
            QTest::keyClicks(view(), QStringLiteral("1"));
            QTest::keyClick(view(), Qt::Key_Return);
            const QRect caret(view()->caretMark()->mapTo(window_.get(), QPoint(0, 0)),
                              view()->caretMark()->size());
            const int barTop = bar->mapTo(window_.get(), QPoint(0, 0)).y();
            QVERIFY2(caret.bottom() < barTop, qPrintable(QStringLiteral("line %1: caret %2..%3, bar at %4")
                                                             .arg(record().caretLine)
                                                             .arg(caret.top())
                                                             .arg(caret.bottom())
                                                             .arg(barTop)));
        }
        QCOMPARE(record().caretLine, 13);
    }

    void aThirtyThousandDigitLineStaysDrawable() {
        record().lines[0] = std::u16string(30000, u'9');
        QTest::keyClick(view(), Qt::Key_End);
        QVERIFY(record().scrollColumn > 0);
        std::size_t drawn = 0;
        for (const auto& op : view()->editor()->picture().ops) drawn += op.text.size();
        QVERIFY2(drawn < 200, qPrintable(QString::number(drawn)));
    }
};

}  // namespace lz

QTEST_MAIN(lz::EditorViewTest)
#include "editor_view_test.moc"
