#pragma once
// What changed in the editor's text, caret and selection between two looks at
// the record, told the way assistive technology wants it: the text that was
// inserted, removed or replaced with its offset, then the caret's new offset,
// then the new selection. The text is the 1000 lines joined by "\n".
#include <array>
#include <string>
#include <vector>

#include "model/state_record.h"
#include "model/text_boundaries.h"

namespace lz {

struct TextEvent {
    enum class Kind { inserted, removed, updated, caretMoved, selectionChanged };
    Kind kind = Kind::caretMoved;
    int offset = 0;          // where the text changed; the caret; the selection's start
    std::u16string text;     // inserted, or the new text of an update
    std::u16string removed;  // removed, or the old text of an update
    int end = 0;             // the selection's end
    bool operator==(const TextEvent&) const = default;
};

class TextChangeTracker {
public:
    // Takes the record as the starting point; reports nothing.
    void reset(const StateRecord& record);
    // The changes since the last look, in order: at most one contiguous text
    // change where the lines were edited, a second one at the very end when
    // lines moved past line 1000 or empty lines moved in there, then the
    // caret and the selection when they moved. Looks at every line and copies
    // only the lines that changed (reset copies all of them).
    std::vector<TextEvent> update(const StateRecord& record);

private:
    void textChanges(const StateRecord& record, int firstChanged, std::vector<TextEvent>& events);

    std::array<std::u16string, kLineCount> lines_;
    int caret_ = 0;
    TextSpan selection_;
};

}  // namespace lz
