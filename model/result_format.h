#pragma once
// How a result is shown on the line: cut to the chosen decimals, grouped,
// optionally copied, and written after "=" at the caret.
#include <string>
#include <string_view>

#include "model/state_record.h"

namespace lz {

struct ResultSettings {
    int decimals = 24;
    bool groupThousands = false;
    bool groupTenThousands = false;
    bool copyResult = false;
    bool operator==(const ResultSettings&) const = default;
};

ResultSettings resultSettingsOf(const StateRecord& record);

// Truncates (never rounds) to the decimals, groups the digits, and with
// copyResult writes the result twice separated by CR LF.
std::u16string formatResult(std::u16string_view result, const ResultSettings& settings);

// Writes "=" and the formatted result at the caret; the text after the caret
// and any further result lines go onto new lines below (within 1000 lines),
// and the caret goes to the start of the line after them.
void insertResult(StateRecord& record, std::u16string_view formatted);

}  // namespace lz
