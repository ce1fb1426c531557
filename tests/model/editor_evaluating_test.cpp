// While an evaluation runs, its progress reports may run window events; keys
// that reach the editor then must not touch the record.
#include <gtest/gtest.h>

#include <functional>

#include "model/edit_commands.h"
#include "model/editor_mouse.h"
#include "model/line_text.h"
#include "model/settings_page.h"
#include "model/text_access.h"
#include "tests/model/editor_fakes.h"

namespace lz::testing {
namespace {

// Types into the editor at every report, as a queued key or keypad click would.
class TypingProgress : public PowerProgress {
public:
    TypingProgress(Editor& editor, const CalculatorState& state) : editor_(editor), state_(state) {}
    void begin(std::u16string_view, int, int, bool) override {}
    bool step(int) override {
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

// Runs `during` at every report of an evaluation.
class ReportingProgress : public PowerProgress {
public:
    explicit ReportingProgress(std::function<void()> during) : during_(std::move(during)) {}
    void begin(std::u16string_view, int, int, bool) override {}
    bool step(int) override {
        during_();
        return false;
    }
    void close() override {}

private:
    std::function<void()> during_;
};

class OneTextClipboard : public TextClipboard {
public:
    void clear() override {}
    void setText(const std::u16string&) override {}
    bool hasText() override { return true; }
    std::u16string text() override { return u"pasted"; }
};

// The mouse, the scroll bars, the edit commands, assistive technology and the
// settings page ask the busy rule themselves: during an evaluation none of
// them touches the record, and an input method's commit waits for its end.
TEST(EditorEvaluating, EveryEntryPointWaitsForTheEvaluation) {
    EditorFixture f;
    OneTextClipboard clipboard;
    EditCommands commands(f.state, f.editor, f.vertical, f.horizontal, clipboard);
    EditorMouse mouse(f.state, f.editor, f.surface, f.host, f.vertical);
    TextAccess access(f.state, f.editor, f.host);
    bool changed = false;
    SettingsPageModel settings(changed);
    int reports = 0;
    int writes = 0;
    bool fontAsked = false;
    ReportingProgress progress([&] {
        ++reports;
        mouse.leftPress(3, 40);
        mouse.leftDrag(50, 60);
        mouse.doubleClick();
        mouse.wheel(-3);
        f.editor.verticalScrolled(7);
        f.editor.horizontalScrolled(4);
        access.moveCaret(2);
        access.select(0, 3);
        access.replace(0, 2, u"x");
        access.scrollTo(0, 9);
        for (auto command : {&EditCommands::undo, &EditCommands::cut, &EditCommands::paste,
                             &EditCommands::deleteSelection, &EditCommands::selectAll, &EditCommands::clearAll}) {
            (commands.*command)();
        }
        commands.putFileLines({u"from a file"});
        EXPECT_FALSE(settings.save(f.state, f.record().formulas, [&] { return ++writes, true; }));
        EXPECT_FALSE(chooseEditorFont(f.state, FontChoice{}, u"", [&](const FontChoice&) {
            fontAsked = true;
            return std::optional<FontChoice>();
        }));
        f.editor.commitInput(u"三");
    });
    f.editor.setProgress(progress);
    f.setLine(2, u"next");
    f.record().replaceInput = 0;
    f.type(u"2^21");
    const int topLine = f.record().topLine;
    f.editor.keyPress(kEnterKey);

    ASSERT_GT(reports, 0);
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(fontAsked);
    EXPECT_EQ(f.line(1), u"2^21=2097152");
    EXPECT_EQ(f.record().topLine, topLine);
    EXPECT_EQ(f.record().scrollColumn, 0);
    EXPECT_FALSE(hasSelection(f.record()));
    // The commits, one per report, typed on the new line once the result is written.
    EXPECT_EQ(f.line(2), std::u16string(static_cast<std::size_t>(reports), u'三'));
    EXPECT_EQ(f.line(3), u"next");
    EXPECT_EQ(f.record().caretColumn, reports + 1);
}

}  // namespace
}  // namespace lz::testing
