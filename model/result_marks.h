#pragma once
// What the editor draws beside the text and never stores: the result the
// caret's line would get on Enter, and the results that are out of date.
// Each mark keeps the text of the line it was worked out for and is drawn
// only while the line still reads so: a mark never outlives an edit.
#include <map>
#include <string>

#include "model/state_record.h"

namespace lz {

inline constexpr std::u16string_view kStaleResultHint = u"结果已过期，按 F9 重算";

struct ResultMarks {
    int previewLine = 0;          // 1..1000; 0 for none
    std::u16string previewFor;    // the line's text it was worked out for
    std::u16string preview;       // "=13": what Enter would write after the text
    std::map<int, std::u16string> staleLines;  // line number, and its text when found stale

    bool operator==(const ResultMarks&) const = default;
};

// The preview to draw after the caret's line now, or empty for none.
std::u16string_view shownPreview(const ResultMarks& marks, const StateRecord& record);
// Whether line (1..1000) is drawn with its result marked out of date.
bool shownStale(const ResultMarks& marks, const StateRecord& record, int line);

// What the hint line adds for the caret's line: that its result is out of
// date, or the result it would get on Enter. Empty for neither.
std::u16string resultMarksHint(const ResultMarks& marks, const StateRecord& record);

}  // namespace lz
