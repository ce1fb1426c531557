// The hint line through real key events: every editing step shows
// the text the model computes for the caret's place or the selection.
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "controls/chinese_fonts.h"
#include "window_fixture.h"
#include "window/calculator_window.h"
#include "window/editor_view.h"

namespace lz {

class HintLineViewTest : public QObject, protected WindowFixture {
    Q_OBJECT

private:
    QString hint() const { return window_->hintLine()->text(); }

private slots:
    void initTestCase() { registerChineseFontSubstitutes(); }

    void init() {
        makeWindowWithFocusedEditor();
    }

    void cleanup() { window_.reset(); }

    void everyKeyShowsTheHint() {
        QCOMPARE(hint(), QString());  // nothing before the first step
        QTest::keyClick(view(), Qt::Key_1);
        QCOMPARE(hint(), QStringLiteral("行1,列2  数字符号，１，也可以是：一 、壹 "));
        QTest::keyClick(view(), Qt::Key_Backspace);
        QCOMPARE(hint(), QStringLiteral("行1,列1  "));
        QTest::keyClicks(view(), QStringLiteral("Sin"));
        QCOMPARE(hint(), QStringLiteral("行1,列4  正弦，Sin(以弧度为单位的角)"));
        QTest::keyClick(view(), Qt::Key_Left);
        QCOMPARE(hint(), QStringLiteral("行1,列3  函数：,INT函数：,SIN"));
    }

    void aSelectionShowsItsLengthAndMeaning() {
        QTest::keyClicks(view(), QStringLiteral("Sin"));
        QTest::keyClick(view(), Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(hint(), QStringLiteral("3个字符，正弦，角的对边长度除以斜边长度的比值。"));
    }

    void aLongNameListShowsFromItsStart() {
        QTest::keyClick(view(), Qt::Key_S);
        QVERIFY(hint().startsWith(QStringLiteral("行1,列2  函数：,SQR,SGN,SIN")));
        QCOMPARE(window_->hintLine()->cursorPosition(), 0);
    }

    // The line shows the start of a long hint; the tool tip shows it whole,
    // and only while the line is too narrow for it.
    void aHintCutByTheLineIsItsToolTip() {
        window_->resize(1600, window_->height());
        QTest::keyClick(view(), Qt::Key_S);
        QTRY_COMPARE(window_->hintLine()->toolTip(), QString());
        window_->resize(window_->minimumSize());
        QTRY_COMPARE(window_->hintLine()->toolTip(), hint());
        QTest::keyClick(view(), Qt::Key_Backspace);
        QCOMPARE(window_->hintLine()->toolTip(), QString());
        QTest::keyClick(view(), Qt::Key_S);
        QCOMPARE(window_->hintLine()->toolTip(), hint());
        window_->resize(1600, window_->height());
        QTRY_COMPARE(window_->hintLine()->toolTip(), QString());
    }
};

}  // namespace lz

QTEST_MAIN(lz::HintLineViewTest)
#include "hint_line_view_test.moc"
