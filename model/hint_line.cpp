#include "model/hint_line.h"

#include <string_view>

#include "engine/ascii_text.h"
#include "engine/built_in_names.h"
#include "engine/failure.h"
#include "engine/folding.h"
#include "model/caret_keys.h"
#include "model/hint_texts.h"
#include "model/line_text.h"

namespace lz {
namespace {

// Keys are compared in the evaluator's upper case, the one the name lists use.
std::u16string upperCased(std::u16string_view text) {
    try {
        return toUpperCase(text);
    } catch (const EngineFailure&) {
        return std::u16string(text);
    }
}

// The n characters that end just before the caret (fewer or none when the
// caret stands past the end of its line).
std::u16string pieceBeforeCaret(const StateRecord& r, int n) {
    const std::u16string& line = lineAt(r, r.caretLine);
    return upperCased(leftPart(partFrom(line, static_cast<long long>(r.caretColumn) - n), n));
}

// The entry of the first user formula named key, or null.
const std::u16string* formulaEntryNamed(const CalculatorState& state, const std::u16string& key) {
    if (key.empty()) return nullptr;
    const int count = state.formulaCount();
    for (int i = 1; i <= count; ++i) {
        const std::u16string& entry = state.record.formulas[static_cast<std::size_t>(i)];
        if (formulaName(entry) == key) return &entry;
    }
    return nullptr;
}

// The text after the first "|" of an entry; none when it has no "|".
// The table's texts for key; none for RMB or PJR when a formula bears that
// name, which keeps the description it had before they were built in.
const HintTexts* tableHint(const CalculatorState& state, const std::u16string& key) {
    if (formulaWinsOver(key, state.record.formulas)) return nullptr;
    return findHintTexts(key);
}

std::u16string descriptionOf(const std::u16string& entry) {
    const auto bar = entry.find(u'|');
    return bar == std::u16string::npos ? std::u16string() : entry.substr(bar + 1);
}

// "函数：" and, for every name that begins with piece, a comma and the next
// three characters of the list; nothing when no name begins with it.
void appendNameList(std::u16string& hint, const std::u16string& functionNames,
                    const std::u16string& piece) {
    const std::u16string list = u"," + functionNames;
    const std::u16string wanted = u"," + piece;
    auto found = list.find(wanted);
    if (found == std::u16string::npos) return;
    hint += u"函数：";
    while (found != std::u16string::npos) {
        hint += list.substr(found, 4);
        found = list.find(wanted, found + 1);
    }
}

std::u16string hintBeforeCaret(const CalculatorState& state) {
    const StateRecord& r = state.record;
    std::u16string hint;
    if (r.caretColumn >= 2) {
        const std::u16string c = pieceBeforeCaret(r, 1);
        if (c.size() == 1) {
            if (const HintTexts* texts = findHintTexts(c)) hint = texts->beforeCaret;
        }
        appendNameList(hint, state.functionNames, c);
    }
    if (r.caretColumn >= 3) {
        const std::u16string p = pieceBeforeCaret(r, 2);
        if (p == u"PI") hint = findHintTexts(p)->beforeCaret;
        appendNameList(hint, state.functionNames, p);
    }
    if (r.caretColumn >= 4) {
        const std::u16string t = pieceBeforeCaret(r, 3);
        const HintTexts* texts = t.size() == 3 ? tableHint(state, t) : nullptr;
        if (texts != nullptr) {
            hint = texts->beforeCaret;
        } else if (const std::u16string* entry = formulaEntryNamed(state, t)) {
            hint = descriptionOf(*entry);
        }
    }
    return hint;
}

std::u16string hintForSelection(const CalculatorState& state) {
    const std::u16string selected = selectedText(state.record);
    std::u16string status = decimalText(static_cast<long long>(selected.size())) + u"个字符，";
    const std::u16string key = upperCased(selected);
    if (const HintTexts* texts = tableHint(state, key)) {
        status += texts->selectionText();
    } else if (const std::u16string* entry = formulaEntryNamed(state, key)) {
        status += descriptionOf(*entry);
    }
    return status;
}

}  // namespace

std::u16string hintText(const CalculatorState& state) {
    const StateRecord& r = state.record;
    const bool noSelection = r.selStartColumn == 0 && r.selStartLine == 0 && r.selEndColumn == 0 &&
                             r.selEndLine == 0;
    if (!noSelection) return hintForSelection(state);
    return u"行" + decimalText(r.caretLine) + u",列" + decimalText(r.caretColumn) + u"  " +
           hintBeforeCaret(state);
}

}  // namespace lz
