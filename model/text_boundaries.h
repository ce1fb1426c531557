#pragma once
// Characters, words and lines of the editor's whole text (the 1000 lines
// joined by "\n", offsets in UTF-16 units), as assistive technology walks
// through them: the unit at an offset, the one before it and the one after.
#include "model/state_record.h"

namespace lz {

enum class TextUnit { character, word, line, whole };

struct TextSpan {
    int start = -1;  // -1 in both: no such span
    int end = -1;    // exclusive
    bool operator==(const TextSpan&) const = default;
};

// The unit that holds offset 0..length. A character is one UTF-16 unit, or a
// surrogate pair; at the end of the text it is empty. A line runs to its
// "\n" inclusive; at the end of the text it is the last line. A word is a
// calculator word of its line (calculator_words.h), and every "\n" is a word
// of its own. An offset outside 0..length has no span.
TextSpan spanAt(const StateRecord& record, int offset, TextUnit unit);
// The unit that ends where the unit at offset begins; none at the start.
TextSpan spanBefore(const StateRecord& record, int offset, TextUnit unit);
// The unit that begins where the unit at offset ends; none at the end.
TextSpan spanAfter(const StateRecord& record, int offset, TextUnit unit);

// The caret as an offset (a caret beyond its line's end counts at the end).
int caretTextOffset(const StateRecord& record);
// The selection as offsets; none when there is none or it is empty.
TextSpan selectionSpan(const StateRecord& record);

// Offsets as assistive technology passes them: -1 stands for the end of the
// text and -2 for the caret; others are left as they are.
int resolveSpecialOffset(const StateRecord& record, int offset);

}  // namespace lz
