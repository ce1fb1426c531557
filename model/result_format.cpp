/*
 * Formats an evaluated result and writes it into the record at the caret. formatResult cuts the
 * decimals first, then groups the digits on either side of the point through group and
 * insertMarks, and only then doubles the text, so the copy is already grouped. insertResult splits
 * the formatted text at its line breaks: the first piece follows "=" on the caret's line, and the
 * other pieces and the text that stood after the caret are written into room made by moving the
 * following lines down.
 */
#include "model/result_format.h"

#include <algorithm>
#include <vector>

#include "model/line_text.h"

namespace lz {
namespace {

bool allDigits(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// A mark before every digit whose position is phase past a multiple of size,
// never before the first: phase 0 groups from the left, the length modulo
// size from the right.
std::u16string insertMarks(std::u16string_view digits, std::size_t size, std::size_t phase,
                           char16_t mark) {
    std::u16string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A mark goes before index i when i % size equals phase. For "1234567" in threes the phase
        // is 7 % 3 = 1, so marks go before indexes 1 and 4, giving "1,234,567". A fraction "12345"
        // with phase 0 gets one mark before index 3, giving "123,45".
        if (i > 0 && i % size == phase) out += mark;
        out += digits[i];
    }
    return out;
}

// Text that is not a plain number (a left-over expression) is not grouped.
std::u16string group(std::u16string_view text, std::size_t size, char16_t mark) {
    // Without a point, substr(0, npos) takes the whole text and the fraction stays empty.
    const auto point = text.find(u'.');
    std::u16string_view whole = text.substr(0, point);
    std::u16string_view sign;
    if (!whole.empty() && whole.front() == u'-') {
        sign = whole.substr(0, 1);
        whole.remove_prefix(1);
    }
    const std::u16string_view fraction =
        point == std::u16string_view::npos ? std::u16string_view{} : text.substr(point + 1);
    // allDigits is true for an empty part, so ".5" keeps its empty whole part and passes through
    // unchanged.
    if (!allDigits(whole) || !allDigits(fraction)) return std::u16string(text);
    std::u16string out(sign);
    out += insertMarks(whole, size, whole.size() % size, mark);
    if (point != std::u16string_view::npos) {
        out += u'.';
        out += insertMarks(fraction, size, 0, mark);
    }
    return out;
}

}  // namespace

ResultSettings resultSettingsOf(const StateRecord& record) {
    return {record.decimals, record.groupThousands != 0, record.groupTenThousands != 0,
            record.copyResult != 0};
}

std::u16string formatResult(std::u16string_view result, const ResultSettings& settings) {
    std::u16string r(result);
    const auto point = r.find(u'.');
    // A negative setting counts as 0. For example, "3.14159" with 2 decimals is cut to "3.14" and
    // is not rounded.
    const std::size_t decimals = static_cast<std::size_t>(std::max(settings.decimals, 0));
    if (point != std::u16string::npos && r.size() - point - 1 > decimals) {
        r.resize(point + 1 + decimals);
    }
    // When both groupings are set, the second pass sees the commas, fails allDigits and leaves the
    // text as it is, so grouping by three wins.
    if (settings.groupThousands) r = group(r, 3, u',');
    if (settings.groupTenThousands) r = group(r, 4, u'\'');
    if (settings.copyResult) r = r + u"\r\n" + r;
    return r;
}

void insertResult(StateRecord& record, std::u16string_view formatted) {
    // The caret line is brought into 1..kLineCount before its slot is taken.
    const int caretLine = std::clamp(record.caretLine, 1, kLineCount);
    std::u16string& line = *lineSlot(record, caretLine);
    // before holds the caretColumn - 1 characters left of the caret; after holds the text from the
    // caret on.
    const std::u16string before = leftPart(line, record.caretColumn - 1LL);
    const std::u16string after = partFrom(line, record.caretColumn);
    const auto pieces = formatted.empty() ? std::vector<std::u16string_view>{}
                                          : splitAtLineBreaks(formatted);
    line = before + u"=" + (pieces.empty() ? std::u16string{} : std::u16string(pieces.front()));
    record.caretLine = caretLine;
    // On the last line nothing can move down, so only the first piece stays, and the caret goes
    // just past the end of that line.
    if (caretLine == kLineCount) {
        record.caretColumn = static_cast<std::int32_t>(line.size()) + 1;
        return;
    }
    record.caretColumn = 1;
    if (pieces.empty()) {
        record.caretLine = caretLine + 1;
        return;
    }
    const int more = static_cast<int>(pieces.size()) - 1;
    moveLinesDown(record, caretLine + 1, more + 1);
    for (int i = 1; i <= more; ++i) {
        // A null slot means the line lies beyond the record's lines, so the write is skipped.
        if (auto* slot = lineSlot(record, caretLine + i)) *slot = pieces[static_cast<std::size_t>(i)];
    }
    if (auto* slot = lineSlot(record, caretLine + more + 1)) *slot = after;
    record.caretLine = std::min(caretLine + more + 1, kLineCount);
}

}  // namespace lz
