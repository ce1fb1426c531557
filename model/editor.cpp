/*
 * Turns keystrokes and committed input into edits of the live record and, on Enter, evaluates the
 * text left of the caret and writes the result into the record. Each input path asks acceptsInput,
 * takes an undo snapshot, edits, then commonEnding scrolls, redraws, plays the key sound and
 * refreshes the hint. Evaluation runs under BusyWhile; committed text arriving meanwhile is queued
 * in waitingInput_ and typed once Enter is done. When the three characters before the caret name a
 * dialog formula, Enter opens the argument dialog instead of evaluating.
 */
#include "model/editor.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/ascii_text.h"
#include "engine/built_in_names.h"
#include "engine/column_total.h"
#include "engine/evaluator.h"
#include "engine/failure.h"
#include "engine/text.h"
#include "model/input_replacement.h"
#include "model/key_sounds.h"
#include "model/line_text.h"
#include "model/parameter_request.h"
#include "model/result_format.h"
#include "model/result_lines.h"
#include "model/text_geometry.h"

namespace lz {
namespace {

// Keeps the window busy for the length of an evaluation, even if it unwinds.
class BusyWhile {
public:
    // Marks both state and host busy; the destructor clears them in reverse order, also when an
    // exception unwinds.
    BusyWhile(EditorHost& host, CalculatorState& state) : host_(host), state_(state) {
        state_.setEvaluating(true);
        host_.setBusy(true);
    }
    ~BusyWhile() {
        host_.setBusy(false);
        state_.setEvaluating(false);
    }
    BusyWhile(const BusyWhile&) = delete;
    BusyWhile& operator=(const BusyWhile&) = delete;

private:
    EditorHost& host_;
    CalculatorState& state_;
};

}  // namespace

Editor::Editor(CalculatorState& state, EditorPorts ports)
    : state_(state), record_(state.record), ports_(ports), progress_(&nullProgress()) {}

// Returns 0 for refused input; otherwise the code as pressEnter or typeCharacter left it, which
// may be a replaced character or 0.
char16_t Editor::keyPress(char16_t code) {
    if (!state_.acceptsInput() || isLeftOutControl(code)) return 0;
    state_.snapshotForUndo();
    if (code == kEnterKey) {
        // pressEnter finishes each of its own paths, so commonEnding is not run here; input queued
        // during the evaluation is typed afterwards.
        pressEnter(code);
        typeWaitingInput();
        return code;
    }
    if (code == kBackspaceKey) {
        pressBackspace();
    } else {
        clearSelection();
        typeCharacter(code);
    }
    commonEnding(code);
    return code;
}

void Editor::commitInput(const std::u16string& text, int replaceFrom, int replaceLength) {
    if (!state_.acceptsInput()) {
        waitingInput_ += text;  // where to replace is known only now
        return;
    }
    // Plain insertion goes through keyPress one character at a time, each with its own snapshot
    // and sound.
    if (replaceFrom == 0 && replaceLength == 0) {
        for (const char16_t c : text) keyPress(c);
    } else {
        replaceAroundCaret(text, replaceFrom, replaceLength);
    }
}

// replaceFrom counts from the caret's offset: caret offset 5, replaceFrom -2 and length 2 replace
// offsets 3 and 4, and typing "xy" leaves the caret at column 6.
void Editor::replaceAroundCaret(const std::u16string& text, int replaceFrom, int replaceLength) {
    std::u16string* line = lineSlot(record_, record_.caretLine);
    if (line == nullptr || replaceLength < 0) return;
    const long long caret = textAroundCaret(record_).caret;
    const long long start = caret + replaceFrom;
    const long long end = start + replaceLength;
    // A range outside the line is ignored without a beep.
    if (start < 0 || end > static_cast<long long>(line->size())) return;
    std::u16string typed = text;
    if (record_.replaceInput != 0) {
        for (char16_t& c : typed) c = replacedInput(c);
    }
    std::u16string result = leftPart(*line, start) + typed + partFrom(*line, end + 1);
    // An overlong result beeps and leaves the line and the undo record unchanged.
    if (result.size() > static_cast<std::size_t>(kMaxTypedLineLength)) {
        ports_.host.beep();
        return;
    }
    state_.snapshotForUndo();
    forgetSelection(record_);
    *line = std::move(result);
    record_.caretColumn = static_cast<std::int32_t>(start + static_cast<long long>(typed.size()) + 1);
    commonEnding(typed.empty() ? char16_t{0} : typed.back());
}

void Editor::typeWaitingInput() {
    if (waitingInput_.empty() || !state_.acceptsInput()) return;
    // The queue is emptied before typing, so an Enter inside it that queues more text neither
    // loses it nor types it twice.
    commitInput(std::exchange(waitingInput_, std::u16string()));
}

void Editor::pressEnter(char16_t& code) {
    clearSelection();
    // Column 4 or more means at least three characters stand before the caret.
    if (record_.caretColumn >= 4) {
        const std::u16string name =
            upperAscii(leftPart(partFrom(lineAt(record_, record_.caretLine), record_.caretColumn - 3LL), 3));
        const auto names = dialogNames(record_.formulas);
        if (name.size() == 3 && std::find(names.begin(), names.end(), name) != names.end() &&
            handOffToDialog(name)) {
            code = 0;
            return;
        }
    }
    // The Enter sound plays before any evaluation.
    playIfAny(enterSoundFor(record_));
    const std::u16string text(
        trimBlanks(leftPart(lineAt(record_, record_.caretLine), record_.caretColumn - 1LL)));
    // A line blank before the caret is simply split there.
    if (text.empty()) {
        splitLineAtCaret();
        updateVerticalScrollRange();
        bringCaretIntoView();
        redraw();
        return;
    }
    std::u16string result;
    // A total is read from the lines above without the evaluator, so the window is not marked
    // busy.
    if (asksForTotal(text)) {
        result = totalOfLinesAbove(linesAbove(record_, record_.caretLine));
    } else {
        BusyWhile busy(ports_.host, state_);
        result = evaluateExpression(text, record_.formulas, *progress_);
    }
    // Error text is written as it came, unformatted.
    if (!isErrorText(result)) {
        result = formatResult(result, resultSettingsOf(record_));
    }
    // Zero, so commonEnding plays no character's sound and keyPress returns 0.
    code = 0;
    insertResult(record_, result);
    updateVerticalScrollRange();
    commonEnding(code);
}

// An amount in capitals is mostly wanted for a result just worked out: RMB
// offers the nearest amount above, as 合计 reads it.
std::u16string Editor::suggestedArgument(const std::u16string& name) const {
    if (name != u"RMB" || formulaWinsOver(name, record_.formulas)) return {};
    return nearestAmountAbove(linesAbove(record_, record_.caretLine)).value_or(std::u16string());
}

int Editor::recalculate() {
    if (!state_.acceptsInput()) return 0;
    StateRecord before = record_;
    const int last = lastLineWithText(record_);
    EnterResults results(record_.formulas, resultSettingsOf(record_));
    // The largest duration sets no time limit on the run.
    StoppableRun run(*progress_, StoppableRun::Clock::duration::max());
    SheetPass pass;
    {
        BusyWhile busy(ports_.host, state_);
        pass = recalculateLines(std::span(record_.lines.data(), static_cast<std::size_t>(last)), results, run);
    }
    if (pass.changed.empty()) return 0;
    state_.undoRecord = std::move(before);
    redraw();
    ports_.host.refreshHint();
    return static_cast<int>(pass.changed.size());
}

bool Editor::handOffToDialog(const std::u16string& name) {
    const auto most = mostParameters(name, record_.formulas);
    // A name taking no parameters returns false, and Enter then evaluates the line as usual.
    if (!most || *most == 0) return false;
    std::u16string* line = lineSlot(record_, record_.caretLine);
    if (line == nullptr) return false;
    const OldArguments old = oldArgumentText(*line, record_.caretColumn);
    argumentText = old.text;
    // argumentText is passed in with the old arguments and read back after the dialog; the request
    // is the name and its parameter count, such as "ABC,2". A value is suggested only when no
    // arguments stand there yet.
    ports_.host.askForArguments(name + u"," + decimalText(*most), argumentText,
                                old.text.empty() ? suggestedArgument(name) : std::u16string());
    // Changed arguments replace the old.length characters after the caret, and the caret moves
    // past them.
    if (argumentText != old.text) {
        *line = leftPart(*line, record_.caretColumn - 1LL) + argumentText +
                partFrom(*line, record_.caretColumn + static_cast<long long>(old.length));
        record_.caretColumn = static_cast<std::int32_t>(std::min<long long>(
            record_.caretColumn + static_cast<long long>(argumentText.size()), INT32_MAX));
        bringCaretIntoView();
        redraw();
    }
    ports_.host.focusEditor();
    return true;
}

void Editor::splitLineAtCaret() {
    // The last line cannot be split, since moving lines down would push it out.
    if (record_.caretLine < 1 || record_.caretLine >= kLineCount) return;
    std::u16string& line = *lineSlot(record_, record_.caretLine);
    std::u16string rest = partFrom(line, record_.caretColumn);
    line = leftPart(line, record_.caretColumn - 1LL);
    moveLinesDown(record_, record_.caretLine + 1, 1);
    *lineSlot(record_, record_.caretLine + 1) = std::move(rest);
}

void Editor::pressBackspace() {
    if (hasSelection(record_)) {
        clearSelection();
        return;
    }
    std::u16string* line = lineSlot(record_, record_.caretLine);
    if (line == nullptr) return;
    caretBackToLineEnd();
    // At column 1 the line joins the end of the previous one, and the caret goes to the join.
    if (record_.caretColumn <= 1) {
        if (record_.caretLine <= 1) return;
        std::u16string& previous = *lineSlot(record_, record_.caretLine - 1);
        record_.caretColumn = static_cast<std::int32_t>(previous.size()) + 1;
        previous += *line;
        moveLinesUp(record_, record_.caretLine, 1);
        --record_.caretLine;
        updateVerticalScrollRange();
        return;
    }
    *line = leftPart(*line, record_.caretColumn - 2LL) + partFrom(*line, record_.caretColumn);
    --record_.caretColumn;
}

void Editor::typeCharacter(char16_t& code) {
    // code is a reference, so the caller plays the sound of the replaced character.
    if (record_.replaceInput != 0) code = replacedInput(code);
    std::u16string* line = lineSlot(record_, record_.caretLine);
    if (line == nullptr) return;
    caretBackToLineEnd();
    if (record_.caretColumn <= 1) {
        line->insert(line->begin(), code);
    } else if (line->size() >= static_cast<std::size_t>(kMaxTypedLineLength)) {
        ports_.host.beep();
        return;
    } else {
        *line = leftPart(*line, record_.caretColumn - 1LL) + code + partFrom(*line, record_.caretColumn);
    }
    if (record_.caretColumn < INT32_MAX) ++record_.caretColumn;
}

void Editor::caretBackToLineEnd() {
    const auto end = static_cast<long long>(lineAt(record_, record_.caretLine).size()) + 1;
    if (record_.caretColumn > end) record_.caretColumn = static_cast<std::int32_t>(end);
}

void Editor::commonEnding(char16_t code) {
    bringCaretIntoView();
    redraw();
    playIfAny(keySoundFor(code, record_));
    ports_.host.refreshHint();
}

void Editor::playIfAny(const std::optional<std::u16string>& file) {
    if (file) ports_.sound.play(*file);
}

void Editor::clearSelection() {
    if (!hasSelection(record_)) return;
    const int startLine = record_.selStartLine;
    // The end line is held between the start line and the last line.
    const int endLine = std::clamp(record_.selEndLine, startLine, kLineCount);
    if (std::u16string* line = lineSlot(record_, startLine)) {
        *line = leftPart(*line, record_.selStartColumn - 1LL) +
                partFrom(lineAt(record_, endLine), record_.selEndColumn);
        moveLinesUp(record_, startLine + 1, endLine - startLine);
        record_.caretColumn = record_.selStartColumn;
        record_.caretLine = startLine;
    }
    forgetSelection(record_);
    updateVerticalScrollRange();
}

}  // namespace lz
