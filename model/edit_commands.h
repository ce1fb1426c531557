#pragma once
// The commands of the edit menu on the live record: undo, cut, copy, paste,
// delete, select all, clear all, and putting the lines of a text file in.
// The clipboard speaks the desktop's convention: lines joined with LF.
// While a line is evaluated the record belongs to the evaluation: every
// command but copy does nothing then.
#include <string>
#include <vector>

#include "model/calculator_state.h"
#include "model/editor.h"

namespace lz {

// The desktop clipboard holding plain text.
class TextClipboard {
public:
    virtual ~TextClipboard() = default;
    virtual void clear() = 0;
    virtual void setText(const std::u16string& text) = 0;
    virtual bool hasText() = 0;
    virtual std::u16string text() = 0;
};

// Pasted lines are not held to the typing limit, but to this one, so that a
// huge clipboard cannot swamp the editor.
inline constexpr std::size_t kMaxPastedLineLength = 32767;

// The pieces of a text between line breaks: CR LF, a lone LF or a lone CR.
// At most maxPieces pieces are taken.
std::vector<std::u16string> splitAtAnyLineBreak(std::u16string_view text, std::size_t maxPieces);

class EditCommands {
public:
    EditCommands(CalculatorState& state, Editor& editor, ScrollBar& verticalBar,
                 ScrollBar& horizontalBar, TextClipboard& clipboard);

    void undo();
    void cut();
    void copy();
    void paste();
    void deleteSelection();
    void selectAll();
    void clearAll();
    // The lines of an opened text file replace lines 1 to n; an undo brings
    // the old lines back.
    void putFileLines(const std::vector<std::u16string>& lines);

private:
    // The selection's text for the clipboard, lines joined with LF.
    std::u16string clipboardText() const;

    CalculatorState& state_;
    StateRecord& record_;
    Editor& editor_;
    ScrollBar& vertical_;
    ScrollBar& horizontal_;
    TextClipboard& clipboard_;
};

}  // namespace lz
