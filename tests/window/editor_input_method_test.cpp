// The editor area and an input method, through the events Qt delivers: the
// composed text painted at the caret and never stored, commits typed, keys
// left to the input method while it composes, and the caret's place reported
// wherever the caret goes.
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "controls/chinese_fonts.h"
#include "window_fixture.h"

namespace lz {

class EditorInputMethodTest : public QObject, protected WindowFixture {
    Q_OBJECT

private:
    void compose(const QString& preedit, int cursor, const QString& commit = {}) {
        QInputMethodEvent event(preedit, {{QInputMethodEvent::Cursor, cursor, 1, QVariant()}});
        event.setCommitString(commit);
        QApplication::sendEvent(view(), &event);
    }
    QRect reportedCaret() const { return view()->inputMethodQuery(Qt::ImCursorRectangle).toRect(); }
    QRect caretMark() const { return view()->caretMark()->geometry(); }
    const DrawOp* composedRun() const {
        for (const DrawOp& op : view()->editor()->picture().ops) {
            if (op.kind == DrawOp::Kind::text && op.underline) return &op;
        }
        return nullptr;
    }

private slots:
    void initTestCase() { registerChineseFontSubstitutes(); }

    void init() {
        makeWindowWithFocusedEditor();
        record().replaceInput = 0;
    }

    void cleanup() { window_.reset(); }

    void composedTextIsPaintedAtTheCaretAndNotStored_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("column");
        QTest::newRow("empty line") << QString() << 1;
        QTest::newRow("inside a line") << QStringLiteral("1+2") << 2;
    }

    void composedTextIsPaintedAtTheCaretAndNotStored() {
        QFETCH(QString, line);
        QFETCH(int, column);
        record().lines[0] = line.toStdU16String();
        record().caretColumn = column;
        view()->editor()->redraw();
        const int caretBefore = caretMark().x();

        compose(QStringLiteral("san"), 3);
        QCOMPARE(this->line(1), line);
        QCOMPARE(record().caretColumn, column);
        const DrawOp* san = composedRun();
        QVERIFY(san);
        QCOMPARE(san->text, std::u16string(u"san"));
        QCOMPARE(san->left, caretBefore + 1);  // text stands one pixel right of the caret mark
        QCOMPARE(caretMark().x(), san->left + san->width - 1);
        QCOMPARE(reportedCaret(), caretMark());
        for (const DrawOp& op : view()->editor()->picture().ops) {
            if (op.kind == DrawOp::Kind::text && op.top == san->top && op.left > san->left) {
                QVERIFY2(op.left >= san->left + san->width, "the rest of the line is moved right");
            }
        }

        // On screen: letters in the run's box, and a row of the text colour all along it under them.
        view()->caretMark()->hide();
        const QImage image = view()->grab().toImage();
        int letterPixels = 0, underlineRows = 0;
        for (int y = san->top; y < san->top + san->height + 3; ++y) {
            int black = 0, dark = 0;
            for (int x = san->left; x < san->left + san->width; ++x) {
                black += image.pixelColor(x, y) == Qt::black;
                dark += qGray(image.pixel(x, y)) < 128;
            }
            if (black == san->width) {
                ++underlineRows;
            } else {
                letterPixels += dark;
            }
        }
        QVERIFY2(underlineRows >= 1, "no underline");
        QVERIFY2(letterPixels > san->width, qPrintable(QStringLiteral("letters: %1 dark pixels").arg(letterPixels)));

        // Keys are the input method's while it composes.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Delete}) QTest::keyClick(view(), key);
        QCOMPARE(this->line(1), line);
        QCOMPARE(record().caretColumn, column);
        QVERIFY(view()->composing());

        compose(QString(), 0, QStringLiteral("三"));
        QVERIFY(!view()->composing());
        QVERIFY(!composedRun());
        QCOMPARE(this->line(1), QString(line).insert(column - 1, QStringLiteral("三")));
        QCOMPARE(record().caretColumn, column + 1);
    }

    void theReportedCaretIsTheCaretMark_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("topLine");
        QTest::addColumn<int>("scrollColumn");
        QTest::addColumn<int>("pointSize");
        QTest::newRow("line 1 column 1") << 1 << 1 << 1 << 0 << 0;
        QTest::newRow("line 5 column 3, scrolled") << 5 << 3 << 3 << 1 << 0;
        QTest::newRow("line 2 column 4, larger font") << 2 << 4 << 1 << 0 << 30;
    }

    void theReportedCaretIsTheCaretMark() {
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(int, topLine);
        QFETCH(int, scrollColumn);
        QFETCH(int, pointSize);
        for (auto& text : record().lines) text = u"三加五乘二";
        const int heightBefore = view()->editor()->metrics().lineHeight;
        if (pointSize) {
            QFont font = view()->font();
            font.setPointSize(pointSize);
            view()->setFont(font);
            QVERIFY(view()->editor()->metrics().lineHeight > heightBefore);
        }
        record().caretLine = line;
        record().caretColumn = column;
        view()->editor()->updateVerticalScrollRange();
        view()->editor()->redraw();
        window_->verticalBar()->setValue(topLine);
        window_->horizontalBar()->setValue(scrollColumn);
        view()->editor()->redraw();
        QCOMPARE(record().topLine, topLine);
        QCOMPARE(record().scrollColumn, scrollColumn);

        const int d = view()->editor()->metrics().lineHeight;
        const QFontMetricsF metrics(view()->inputMethodQuery(Qt::ImFont).value<QFont>());
        const int before = qRound(metrics.horizontalAdvance(QStringLiteral("三加五乘二").left(column - 1)));
        const QRect expected(2 + before - 5 * scrollColumn, (line - topLine) * d, 1, d);
        QCOMPARE(reportedCaret(), expected);
        QCOMPARE(caretMark(), expected);

        // While composing, the caret is after the composed text up to its cursor.
        compose(QStringLiteral("wu"), 1);
        QCOMPARE(reportedCaret(), caretMark());
        QCOMPARE(reportedCaret().x(), expected.x() + qRound(metrics.horizontalAdvance(QStringLiteral("w"))));
    }

    void answersTheInputMethodsQuestionsAboutTheLine() {
        record().lines[0] = u"1+2=3";
        record().lines[1] = std::u16string(600, u'1');
        record().caretColumn = 3;
        const auto ask = [this](Qt::InputMethodQuery query) { return view()->inputMethodQuery(query); };
        QCOMPARE(ask(Qt::ImEnabled).toBool(), true);
        QCOMPARE(ask(Qt::ImSurroundingText).toString(), QStringLiteral("1+2=3"));
        QCOMPARE(ask(Qt::ImCursorPosition).toInt(), 2);
        QCOMPARE(ask(Qt::ImAnchorPosition).toInt(), 2);
        QCOMPARE(ask(Qt::ImTextBeforeCursor).toString(), QStringLiteral("1+"));
        QCOMPARE(ask(Qt::ImTextAfterCursor).toString(), QStringLiteral("2=3"));
        QCOMPARE(ask(Qt::ImFont).value<QFont>().family(), view()->font().family());
        QVERIFY(ask(Qt::ImHints).toInt() & Qt::ImhNoPredictiveText);
        QCOMPARE(ask(Qt::ImMaximumTextLength).toInt(), 500);
        record().caretColumn = 1;  // at column 1 a typed character is always taken
        QVERIFY(!ask(Qt::ImMaximumTextLength).isValid());

        QTest::keyClick(view(), Qt::Key_Down);
        QTest::keyClick(view(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(ask(Qt::ImAbsolutePosition).toInt(), 6 + 1);
        QCOMPARE(ask(Qt::ImCursorPosition).toInt(), 1);
        QCOMPARE(ask(Qt::ImAnchorPosition).toInt(), 0);
        QCOMPARE(ask(Qt::ImCurrentSelection).toString(), QStringLiteral("1"));
    }

    // So that the candidate window follows the caret, the input method hears
    // of every caret move, scroll, resize, window move and font change.
    void theInputMethodHearsWheneverTheCaretMayHaveMoved() {
        QSignalSpy told(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged);
        const std::pair<const char*, std::function<void()>> changes[] = {
            {"caret key", [this] { QTest::keyClick(view(), Qt::Key_Down); }},
            {"typing", [this] { QTest::keyClicks(view(), QStringLiteral("12")); }},
            {"scroll", [this] { window_->verticalBar()->setValue(2); }},
            {"resize", [this] { window_->resize(window_->size() + QSize(40, 30)); }},
            {"window move", [this] { window_->move(window_->pos() + QPoint(25, 15)); }},
            {"font change", [this] {
                QFont font = view()->font();
                font.setPointSize(font.pointSize() + 4);
                view()->setFont(font);
            }},
            {"composing", [this] { compose(QStringLiteral("jia"), 3); }},
        };
        for (const auto& [name, change] : changes) {
            told.clear();
            change();
            QTRY_VERIFY2(!told.isEmpty(), name);
            QVERIFY2(reportedCaret() == caretMark(), name);
        }
    }

    // Focus leaving the editor: Qt has let the input method commit what it
    // commits; what it did not is no longer shown, and nothing is stored.
    void focusLossEndsTheComposition() {
        QTest::keyClicks(view(), QStringLiteral("7"));
        compose(QStringLiteral("san"), 3);
        view()->clearFocus();
        QVERIFY(!view()->composing());
        QVERIFY(!composedRun());
        QCOMPARE(line(1), QStringLiteral("7"));
        QCOMPARE(record().caretColumn, 2);

        // The window going away with a composition shown loses the focus on the way.
        view()->setFocus();
        QTRY_VERIFY(view()->hasFocus());
        compose(QStringLiteral("wu"), 2);
        window_.reset();
    }

    // An input method that corrects what was committed replaces it: Qt's
    // replacement is counted from the caret on its line.
    void aCommitReplacesTheCharactersItNames() {
        record().lines[0] = u"12345";
        record().caretColumn = 3;
        view()->editor()->redraw();
        QSignalSpy hints(view(), &EditorView::hintRequested);
        QInputMethodEvent replace;
        replace.setCommitString(QStringLiteral("三"), -1, 1);
        QApplication::sendEvent(view(), &replace);
        QCOMPARE(line(1), QStringLiteral("1三345"));
        QCOMPARE(record().caretColumn, 3);
        QCOMPARE(hints.size(), 1);

        QInputMethodEvent outside;
        outside.setCommitString(QStringLiteral("x"), 2, 5);
        QApplication::sendEvent(view(), &outside);
        QCOMPARE(line(1), QStringLiteral("1三345"));
        QCOMPARE(hints.size(), 1);
    }

    // Enter from the input panel while composing evaluates the line; what the
    // input method commits when the run disables the window is typed after it.
    void aCommitDuringAnEvaluationIsTypedAfterIt() {
        int pumps = 0;
        services_.onProcessEvents = [&] {
            if (++pumps == 1) compose(QString(), 0, QStringLiteral("三"));
        };
        QTest::keyClicks(view(), QStringLiteral("2^21"));
        compose(QStringLiteral("san"), 3);
        view()->editor()->keyPress(kEnterKey);
        QVERIFY(pumps >= 1);
        QCOMPARE(line(1), QStringLiteral("2^21=2097152"));
        QTRY_COMPARE(line(2), QStringLiteral("三"));
        QCOMPARE(record().caretColumn, 2);
    }
};

}  // namespace lz

QTEST_MAIN(lz::EditorInputMethodTest)
#include "editor_input_method_test.moc"
