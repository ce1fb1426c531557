#include "model/calculator_words.h"

#include <string>

#include "engine/folding.h"

namespace lz {
namespace {

enum class Kind { blank, number, groupMark, equals, sign, letter, single };

// What a character is to the evaluator, after the engine's own folding of
// full-width forms, Chinese signs and Chinese numerals.
Kind kindOf(char16_t c) {
    if (c == u'\t') return Kind::blank;
    // The two quotation marks that the engine leaves alone but the hint line
    // counts among the ten-thousands marks.
    if (c == u'’' || c == u'‘') return Kind::groupMark;
    const std::u16string folded = foldCharacters(std::u16string_view(&c, 1));
    if (folded.empty()) return Kind::single;  // a control character
    const char16_t f = folded.front();
    if (f == u' ') return Kind::blank;
    if ((f >= u'0' && f <= u'9') || f == u'.') return Kind::number;
    if (f == u',' || f == u'\'') return Kind::groupMark;
    if (f == u'=') return Kind::equals;
    if (f == u'-') return Kind::sign;
    if (f < 0x80 && !((f >= u'A' && f <= u'Z') || (f >= u'a' && f <= u'z'))) return Kind::single;
    return Kind::letter;
}

}  // namespace

std::vector<WordSpan> calculatorWords(std::u16string_view line) {
    const int length = static_cast<int>(line.size());
    std::vector<Kind> kinds(line.size());
    for (int i = 0; i < length; ++i) kinds[static_cast<std::size_t>(i)] = kindOf(line[static_cast<std::size_t>(i)]);
    // Past either end nothing joins a word.
    auto kind = [&](int i) { return i >= 0 && i < length ? kinds[static_cast<std::size_t>(i)] : Kind::single; };

    std::vector<WordSpan> words;
    int i = 0;
    while (i < length) {
        const int start = i;
        const Kind k = kind(i++);
        if (k == Kind::number) {
            // A grouping mark belongs to the number when digits stand on both sides.
            while (kind(i) == Kind::number || (kind(i) == Kind::groupMark && kind(i + 1) == Kind::number)) ++i;
        } else if (k == Kind::letter) {
            while (kind(i) == Kind::letter) ++i;
        } else if (k == Kind::equals && kind(i) == Kind::sign) {
            ++i;
        }
        // The blanks after a word, or the blanks that begin the line.
        while (kind(i) == Kind::blank) ++i;
        words.push_back({start, i});
    }
    return words;
}

}  // namespace lz
