/*
 * Provides fake ports so editor tests can check pixel positions, scroll values and host calls as
 * exact numbers. EditorFixture owns a CalculatorState, these fakes and an Editor built over them.
 * The scroll bars' changed callbacks call back into the editor, as a user's scrolling would. Tests
 * write lines and the caret straight into the record, then drive the editor through keyPress,
 * keyDown, redraw or setComposition. They read the outcome from the record, the picture and the
 * counters on RecordingHost.
 */
#pragma once
// Fakes of the editor's ports: a fixed-width font, scroll bars that notify
// like Qt's, a recording sound player and host.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/calculator_state.h"
#include "model/editor.h"

namespace lz::testing {

// Every character is 10 pixels wide; "A" is 16 high, so a line is 21.
class FixedWidthSurface : public EditorSurface {
public:
    int areaWidth = 428;   // W = 400
    // The comment's figures are what the editor reports for this area: a 210 px text height holds
    // 10 lines of 21 px.
    int areaHeight = 235;  // H = 210, n = 10
    int width() const override { return areaWidth; }
    int height() const override { return areaHeight; }
    int letterHeight() const override { return 16; }
    // widths[k] is the width of the first k characters, so there are size + 1 entries with 0 for
    // the empty prefix; "abc" gives 0, 10, 20, 30.
    void prefixWidths(std::u16string_view text, std::vector<int>& widths) const override {
        widths.resize(text.size() + 1);
        for (std::size_t k = 0; k <= text.size(); ++k) widths[k] = static_cast<int>(k) * 10;
    }
};

class FakeScrollBar : public ScrollBar {
public:
    FakeScrollBar(int minimum, int maximum, int value) : min_(minimum), max_(maximum), value_(value) {}
    std::function<void(int)> changed;
    int value() const override { return value_; }
    int maximum() const override { return max_; }
    // The value is clamped into [minimum, maximum], and setting the current value again fires no
    // notification. A repeated scroll to the same place therefore causes no second redraw.
    void setValue(int value) override {
        value = std::clamp(value, min_, std::max(min_, max_));
        if (value == value_) return;
        value_ = value;
        if (changed) changed(value_);
    }
    // The maximum never drops below the minimum. Lowering it under the current value moves the
    // value down, and that goes through setValue, so the editor is notified.
    void setMaximum(int maximum) override {
        max_ = std::max(maximum, min_);
        if (value_ > max_) setValue(max_);
    }

private:
    int min_, max_, value_;
};

class RecordingSound : public SoundPlayer {
public:
    std::vector<std::u16string> played;
    void play(const std::u16string& fileName) override { played.push_back(fileName); }
};

class RecordingHost : public EditorHost {
public:
    int beeps = 0;
    int hints = 0;
    int repaints = 0;
    std::vector<bool> busyChanges;
    std::vector<std::u16string> requests;
    std::vector<std::u16string> suggestions;
    // What the dialog does with the argument text; nullptr cancels.
    std::function<std::u16string(const std::u16string&)> dialog;
    void beep() override { ++beeps; }
    void setBusy(bool busy) override { busyChanges.push_back(busy); }
    void askForArguments(const std::u16string& request, std::u16string& argumentText,
                         const std::u16string& suggestion) override {
        requests.push_back(request);
        suggestions.push_back(suggestion);
        // Without a dialog the argument text is left as the editor passed it.
        if (dialog) argumentText = dialog(argumentText);
    }
    void repaint() override { ++repaints; }
    void focusEditor() override {}
    void showCaretMark() override {}
    void refreshHint() override { ++hints; }
};

// A live state as the window has it after loading: defaults that matter to
// the editor, caret at line 1 column 1, sounds off unless a test turns them on.
struct EditorFixture {
    CalculatorState state;
    FixedWidthSurface surface;
    // The vertical value is the record's top line, from 1 to 998 at the start.
    FakeScrollBar vertical{1, 998, 1};
    FakeScrollBar horizontal{0, 10, 0};
    RecordingSound sound;
    RecordingHost host;
    // Members are initialised in declaration order, so the state and every port exist before the
    // Editor that refers to them.
    Editor editor{state, {surface, vertical, horizontal, sound, host}};

    EditorFixture() {
        StateRecord& r = state.record;
        r.decimals = 24;
        r.replaceInput = -1;
        r.formulas = defaultFormulas();
        r.keySound = u"没声";
        r.topLine = r.caretColumn = r.caretLine = 1;
        // The token lists are built from the formulas assigned just above, so this call must come
        // after that assignment.
        state.rebuildTokenLists();
        // The lambdas capture this, so a fixture must stay where it was built; a copy would still
        // notify the original editor.
        vertical.changed = [this](int v) { editor.verticalScrolled(v); };
        horizontal.changed = [this](int v) { editor.horizontalScrolled(v); };
    }
    StateRecord& record() { return state.record; }
    // Line numbers are 1-based as in the record, so line n is lines[n - 1].
    const std::u16string& line(int n) { return state.record.lines[static_cast<std::size_t>(n - 1)]; }
    void setLine(int n, std::u16string text) { state.record.lines[static_cast<std::size_t>(n - 1)] = std::move(text); }
    void caretAt(int column, int line) {
        state.record.caretColumn = column;
        state.record.caretLine = line;
    }
    void select(int startColumn, int startLine, int endColumn, int endLine) {
        auto& r = state.record;
        r.selStartColumn = startColumn;
        r.selStartLine = startLine;
        r.selEndColumn = endColumn;
        r.selEndLine = endLine;
    }
    // Each character goes through keyPress, so a "\r" in the string acts as the Enter key.
    void type(std::u16string_view keys) {
        for (char16_t key : keys) editor.keyPress(key);
    }
};

}  // namespace lz::testing
