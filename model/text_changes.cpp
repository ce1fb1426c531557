/*
 * Keeps a copy of every line, plus the caret offset and selection from the last look, and compares
 * the record against them. update finds the first line that differs and has textChanges describe
 * the edit. caret_ must still hold the previous caret then, because textChanges uses it to place
 * the change. textChanges then copies the changed lines into lines_, so the next update compares
 * against this state.
 */
#include "model/text_changes.h"

#include <algorithm>

#include "model/line_text.h"
#include "model/text_geometry.h"

namespace lz {
namespace {

int lastLineWithTextIn(const std::array<std::u16string, kLineCount>& lines) {
    for (int n = kLineCount; n >= 1; --n) {
        if (!lines[static_cast<std::size_t>(n - 1)].empty()) return n;
    }
    return 0;
}

// Lines first..last joined by "\n".
template <typename Lines>
std::u16string joined(const Lines& lines, int first, int last) {
    std::u16string text;
    for (int n = first; n <= last; ++n) {
        if (n > first) text += u'\n';
        text += lines[static_cast<std::size_t>(n - 1)];
    }
    return text;
}

TextEvent textEvent(int offset, std::u16string removed, std::u16string inserted) {
    TextEvent event;
    // An empty removed part means a pure insert, and an empty inserted part a pure removal.
    // Neither caller passes both empty.
    event.kind = removed.empty()    ? TextEvent::Kind::inserted
                 : inserted.empty() ? TextEvent::Kind::removed
                                    : TextEvent::Kind::updated;
    event.offset = offset;
    event.text = std::move(inserted);
    event.removed = std::move(removed);
    return event;
}

}  // namespace

void TextChangeTracker::reset(const StateRecord& record) {
    lines_ = record.lines;
    caret_ = caretTextOffset(record);
    selection_ = selectionSpan(record);
}

std::vector<TextEvent> TextChangeTracker::update(const StateRecord& record) {
    std::vector<TextEvent> events;
    for (int n = 1; n <= kLineCount; ++n) {
        if (lines_[static_cast<std::size_t>(n - 1)] != record.lines[static_cast<std::size_t>(n - 1)]) {
            // Only the first differing line is searched for; textChanges covers every later line
            // itself.
            textChanges(record, n, events);
            break;
        }
    }
    const int caret = caretTextOffset(record);
    if (caret != caret_) {
        caret_ = caret;
        TextEvent moved;
        moved.offset = caret;
        events.push_back(moved);
    }
    const TextSpan selection = selectionSpan(record);
    if (selection != selection_) {
        selection_ = selection;
        TextEvent selected;
        selected.kind = TextEvent::Kind::selectionChanged;
        // With no selection, the event reports an empty range at the caret.
        selected.offset = selection.start < 0 ? caret : selection.start;
        selected.end = selection.start < 0 ? caret : selection.end;
        events.push_back(selected);
    }
    return events;
}

// Both texts are: lines 1..first-1 (equal), the edited block, lines equal
// again up to the last line with text, then a run of "\n" to line 1000. The
// block is compared character by character; the run of "\n" at the end
// differs in length only when lines moved past line 1000 or in from there.
void TextChangeTracker::textChanges(const StateRecord& record, int first, std::vector<TextEvent>& events) {
    const auto& before = lines_;
    const auto& after = record.lines;
    // Both last lines are at least first, so the block holds at least one line even when the edit
    // emptied every line.
    int lastBefore = std::max(lastLineWithTextIn(before), first);
    int lastAfter = std::max(lastLineWithText(record), first);
    const int tailBefore = kLineCount - lastBefore;
    const int tailAfter = kLineCount - lastAfter;
    // Lines equal at the block's end are trimmed, so an edit near the top does not carry the rest
    // of the text. The tail counts were taken before trimming.
    while (lastBefore > first && lastAfter > first &&
           before[static_cast<std::size_t>(lastBefore - 1)] == after[static_cast<std::size_t>(lastAfter - 1)]) {
        --lastBefore;
        --lastAfter;
    }
    const std::u16string old = joined(before, first, lastBefore);
    const std::u16string now = joined(after, first, lastAfter);
    const int base = documentOffset(record, first, 1);

    // Where repeated characters leave the change's place open, it is put
    // where the caret was or went: a "1" typed before another "1" is
    // inserted where it was typed.
    const std::size_t shorter = std::min(old.size(), now.size());
    auto commonPrefix = [&](std::size_t limit) {
        std::size_t n = 0;
        while (n < limit && old[n] == now[n]) ++n;
        return n;
    };
    auto commonSuffix = [&](std::size_t limit) {
        std::size_t n = 0;
        while (n < limit && old[old.size() - 1 - n] == now[now.size() - 1 - n]) ++n;
        return n;
    };
    // rightmost is the longest common prefix; leftmost is what is left of the prefix once the
    // longest common suffix is taken. Old "1" and new "11" give rightmost 1 and leftmost 0. With
    // the caret before the "1", the clamped caret is 0, so "1" is inserted at the block's offset
    // 0; with the caret after it, at offset 1.
    const std::size_t rightmost = commonPrefix(shorter);
    const std::size_t leftmost = commonPrefix(shorter - commonSuffix(shorter));
    const long long caret = std::min(caret_, caretTextOffset(record)) - static_cast<long long>(base);
    const auto prefix = static_cast<std::size_t>(
        std::clamp<long long>(caret, static_cast<long long>(leftmost), static_cast<long long>(rightmost)));
    // Limiting the suffix to shorter - prefix keeps it from overlapping the chosen prefix.
    const std::size_t suffix = commonSuffix(shorter - prefix);
    if (prefix + suffix < old.size() || prefix + suffix < now.size()) {
        events.push_back(textEvent(base + static_cast<int>(prefix), old.substr(prefix, old.size() - prefix - suffix),
                                   now.substr(prefix, now.size() - prefix - suffix)));
    }

    const int length = documentLength(record);
    if (tailBefore > tailAfter) {
        events.push_back(textEvent(length, std::u16string(static_cast<std::size_t>(tailBefore - tailAfter), u'\n'), {}));
    } else if (tailAfter > tailBefore) {
        events.push_back(textEvent(length - (tailAfter - tailBefore), {},
                                   std::u16string(static_cast<std::size_t>(tailAfter - tailBefore), u'\n')));
    }
    // Lines before first are already equal, and of the rest only those that differ are assigned.
    for (int n = first; n <= kLineCount; ++n) {
        auto& kept = lines_[static_cast<std::size_t>(n - 1)];
        if (kept != after[static_cast<std::size_t>(n - 1)]) kept = after[static_cast<std::size_t>(n - 1)];
    }
}

}  // namespace lz
