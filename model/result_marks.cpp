/*
 * Decides whether the stored marks still apply to the record. Each mark is compared with the
 * current text of its line, so any edit hides it. For the hint line, a stale mark on the caret's
 * line comes before the preview.
 */
#include "model/result_marks.h"

#include "model/line_text.h"
#include "model/result_lines.h"

namespace lz {

std::u16string_view shownPreview(const ResultMarks& marks, const StateRecord& record) {
    // previewLine 0 means there is no preview, and a preview shows only on the caret's line.
    if (marks.previewLine == 0 || marks.previewLine != record.caretLine) return {};
    if (lineAt(record, marks.previewLine) != marks.previewFor) return {};
    // The caret may have moved off the end, or a selection begun.
    if (!previewExpression(record)) return {};
    return marks.preview;
}

bool shownStale(const ResultMarks& marks, const StateRecord& record, int line) {
    const auto found = marks.staleLines.find(line);
    // A stale mark counts only while the line's text matches the text saved when it was found
    // stale.
    return found != marks.staleLines.end() && found->second == lineAt(record, line);
}

std::u16string resultMarksHint(const ResultMarks& marks, const StateRecord& record) {
    if (shownStale(marks, record, record.caretLine)) return std::u16string(kStaleResultHint);
    const std::u16string_view preview = shownPreview(marks, record);
    if (preview.empty()) return {};
    return u"即时结果" + std::u16string(preview);
}

}  // namespace lz
