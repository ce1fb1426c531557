#pragma once
// The line editor of the calculator window, without a window toolkit: typing,
// Enter and evaluation, Backspace, the caret keys and selection, redraw and
// scrolling. It works on the live record of a CalculatorState and reaches the
// window only through the ports of editor_ports.h.
#include <string>

#include "engine/progress.h"
#include "model/calculator_state.h"
#include "model/editor_layout.h"
#include "model/editor_ports.h"

namespace lz {

inline constexpr int kMaxTypedLineLength = 500;

// Key codes of the key-down handler.
enum KeyDownCode : int { keyShift = 16, keyEnd = 35, keyHome = 36, keyLeftArrow = 37, keyUpArrow = 38,
                         keyRightArrow = 39, keyDownArrow = 40, keyDelete = 46 };

// Characters of the character input that are keys rather than text.
inline constexpr char16_t kEnterKey = 13;
inline constexpr char16_t kBackspaceKey = 8;
inline constexpr char16_t kTabKey = 9;

// Control characters that Escape and Ctrl with a letter bring: invisible in
// a line, saved with it and fatal to its evaluation, they are not typed.
constexpr bool isLeftOutControl(char16_t c) {
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    return control && c != kEnterKey && c != kBackspaceKey && c != kTabKey;
}

struct EditorPorts {
    EditorSurface& surface;
    ScrollBar& verticalBar;
    ScrollBar& horizontalBar;
    SoundPlayer& sound;
    EditorHost& host;
};

class Editor {
public:
    Editor(CalculatorState& state, EditorPorts ports);

    // The character input: kEnterKey, kBackspaceKey, anything else but the
    // left-out control characters is typed.
    // Returns the final code (after input replacement; 0 when consumed).
    char16_t keyPress(char16_t code);
    // The key-down handler: the caret keys and Delete; shiftAlone when Shift
    // and no other modifier is held.
    void keyDown(int keyCode, bool shiftAlone);

    void clearSelection();
    std::u16string selectedText() const;

    void redraw();
    void bringCaretIntoView();
    // Scrolls as bringCaretIntoView does, for any line and column.
    void scrollIntoView(int line, int column);
    void updateVerticalScrollRange();
    // Change and scroll notifications of the bars.
    void verticalScrolled(int value);
    void horizontalScrolled(int value);

    // What an input method commits. Without a replacement it is typed like
    // keys. With one, the replaced characters (from replaceFrom, counted from
    // the caret, on the caret's line) and the text are exchanged in one step,
    // with one undo copy; a request reaching outside the caret's line, or a
    // result longer than a typed line may be, changes nothing. While a line
    // is evaluated the text waits and is typed once the result is written.
    void commitInput(const std::u16string& text, int replaceFrom = 0, int replaceLength = 0);

    // Text an input method is composing at the caret: drawn and brought into
    // view, never stored. An empty text ends the composition.
    void setComposition(Composition composition);
    const Composition& composition() const { return composition_; }

    // The preview and the out-of-date marks worked out in the background;
    // a change redraws.
    void setResultMarks(ResultMarks marks);
    const ResultMarks& resultMarks() const { return resultMarks_; }
    // 重算: every result line whose result is out of date gets what Enter
    // writes now, top to bottom, as one undo step; a long power shows its
    // progress as on Enter. Returns how many lines changed.
    int recalculate();

    const Picture& picture() const { return picture_; }
    EditorMetrics metrics() const { return editorMetrics(ports_.surface); }
    void setProgress(PowerProgress& progress) { progress_ = &progress; }
    // False while a line is being evaluated.
    bool acceptsInput() const { return state_.acceptsInput(); }

    // While set, the bars' notifications only store their values.
    bool suppressScrollEvents = false;
    // The argument text after a name, passed to and from the parameter dialog.
    std::u16string argumentText;

private:
    // Brings line and the x of a place in it into view.
    void scrollIntoViewAt(int line, int x);
    void pressEnter(char16_t& code);
    bool handOffToDialog(const std::u16string& name);
    std::u16string suggestedArgument(const std::u16string& name) const;
    void splitLineAtCaret();
    void pressBackspace();
    void typeCharacter(char16_t& code);
    // A caret that a vertical move left beyond the end of its line goes to
    // the end before the line is edited, so that it stays after what is typed.
    void caretBackToLineEnd();
    void commonEnding(char16_t code);
    void replaceAroundCaret(const std::u16string& text, int replaceFrom, int replaceLength);
    void typeWaitingInput();
    void playIfAny(const std::optional<std::u16string>& file);
    void setBar(ScrollBar& bar, int value, bool raiseMaximum);

    CalculatorState& state_;
    StateRecord& record_;
    EditorPorts ports_;
    PowerProgress* progress_;
    Picture picture_;
    Composition composition_;
    ResultMarks resultMarks_;
    std::u16string waitingInput_;  // committed while a line was evaluated
};

}  // namespace lz
