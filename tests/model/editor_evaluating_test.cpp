// While an evaluation runs, its progress reports may run window events; keys
// that reach the editor then must not touch the record.
#include <gtest/gtest.h>

#include "tests/model/editor_fakes.h"

namespace lz::testing {
namespace {

// Types into the editor at every report, as a queued key or keypad click would.
class TypingProgress : public PowerProgress {
public:
    TypingProgress(Editor& editor, const CalculatorState& state) : editor_(editor), state_(state) {}
    void 设置(std::u16string_view, int, int, bool) override {}
    bool 过程(int) override {
        sawEvaluating = sawEvaluating && !state_.acceptsInput();
        answers.push_back(editor_.keyPress(u'9'));
        answers.push_back(editor_.keyPress(kEnterKey));
        editor_.keyDown(keyHome, false);
        editor_.keyDown(keyLeftArrow, true);
        return false;
    }
    void close() override {}

    std::vector<char16_t> answers;
    bool sawEvaluating = true;

private:
    Editor& editor_;
    const CalculatorState& state_;
};

TEST(EditorEvaluating, KeysDuringAnEvaluationChangeNothing) {
    EditorFixture f;
    TypingProgress progress(f.editor, f.state);
    f.editor.setProgress(progress);
    f.setLine(2, u"next");
    f.record().replaceInput = 0;
    f.type(u"2^21");
    EXPECT_TRUE(f.state.acceptsInput());
    f.editor.keyPress(kEnterKey);
    EXPECT_TRUE(progress.sawEvaluating);
    ASSERT_FALSE(progress.answers.empty());
    EXPECT_TRUE(std::all_of(progress.answers.begin(), progress.answers.end(), [](char16_t c) { return c == 0; }));
    EXPECT_EQ(f.line(1), u"2^21=2097152");
    EXPECT_EQ(f.line(2), u"");
    EXPECT_EQ(f.line(3), u"next");
    EXPECT_EQ(f.record().caretLine, 2);
    EXPECT_EQ(f.record().caretColumn, 1);
    EXPECT_TRUE(f.state.acceptsInput());
    // Afterwards the keys work again.
    f.type(u"7");
    EXPECT_EQ(f.line(2), u"7");
}

}  // namespace
}  // namespace lz::testing
