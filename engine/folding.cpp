/*
 * Brings a typed line toward the evaluator's ASCII alphabet and decides where constants and names
 * stand as such. Upper-casing goes through ICU unless the text is already ASCII. Folding narrows
 * full-width forms, drops control characters and maps Chinese and typographic signs and numerals
 * to ASCII, all in one compacting pass. NameList joins the built-in names and the formula names
 * into one comma-separated text. The context tests look at the character before and after a
 * candidate, or at a name ending right before it, and replaceConstants uses them to splice in the
 * values of PI and E.
 */
#include "engine/folding.h"

#include <unicode/ustring.h>

#include "engine/ascii_text.h"
#include "engine/built_in_names.h"
#include "engine/failure.h"

namespace lz {
namespace {

// Each item is followed by ",", so a looked-up "c," matches only a whole item; "," alone, which
// stands for the end of the text, is held by every list.
constexpr std::u16string_view kOperatorList = u"+,-,*,/,(,),^,";
// What may follow a function name: digits, sign, point, parentheses and operators.
constexpr std::u16string_view kArgumentStartList = u"0,1,2,3,4,5,6,7,8,9,-,.,(,+,*,/,),^,";
// The same list plus the letters A to F.
constexpr std::u16string_view kHexArgumentStartList =
    u"A,B,C,E,F,D,0,1,2,3,4,5,6,7,8,9,-,.,(,+,*,/,),^,";

// Decides whether the cheaper ASCII upper-casing can be used.
bool isAscii(std::u16string_view text) {
    for (char16_t c : text) {
        if (c >= 0x80) return false;
    }
    return true;
}

// Maps one UTF-16 unit; any character not listed comes back unchanged. ASCII "[" and "{" also
// become "(", "_" becomes "-" and "\\" becomes "/".
char16_t replacementOf(char16_t c) {
    switch (c) {
    case u'（': case u'［': case u'｛': case u'[': case u'{': return u'(';
    case u'）': case u'］': case u'｝': case u']': case u'}': return u')';
    case u'加': case u'＋': return u'+';
    case u'减': case u'－': case u'_': return u'-';
    case u'乘': case u'＊': case u'×': return u'*';
    case u'除': case u'／': case u'\\': case u'÷': return u'/';
    case u'＾': return u'^';
    case u'零': case u'０': return u'0';
    case u'一': case u'１': case u'壹': return u'1';
    case u'二': case u'２': case u'贰': return u'2';
    case u'三': case u'３': case u'叁': return u'3';
    case u'四': case u'４': case u'肆': return u'4';
    case u'五': case u'５': case u'伍': return u'5';
    case u'六': case u'６': case u'陆': return u'6';
    case u'七': case u'７': case u'柒': return u'7';
    case u'八': case u'８': case u'捌': return u'8';
    case u'九': case u'玖': return u'9';
    case u'点': case u'、': case u'。': return u'.';
    case u'“': case u'”': return u'\'';
    default: return c;
    }
}

// NUL, backspace, tab, line feed and carriage return are dropped rather than replaced.
bool isRemovedControl(char16_t c) {
    return c == 0 || c == 8 || c == u'\t' || c == u'\n' || c == u'\r';
}

// A one-character text looked up in a list of one-character items: the
// character followed by ",", or "," alone when there is no character.
bool listHolds(std::u16string_view list, std::u16string_view oneCharText) {
    return list.find(oneCharText) != std::u16string_view::npos;
}

// Past the end the result is "," alone, which every list holds, so the end of the text passes any
// after-test.
std::u16string charWithComma(const WorkingText& text, std::size_t i) {
    if (i >= text.size()) return u",";
    return std::u16string{text[i], u','};
}

// At p == 0 the result is "+,", which kOperatorList holds, so a candidate at the start of the text
// passes the before-test.
std::u16string beforeText(const WorkingText& text, std::size_t p) {
    if (p == 0) return u"+,";
    return charWithComma(text, p - 1);
}

// Example: for "SIN5" with p = 0 and n = 3 the result is "5,", the character right after the name.
std::u16string afterText(const WorkingText& text, std::size_t p, std::size_t n) {
    if (p + 1 == text.size()) return u"+,";
    return charWithComma(text, p + n);
}

// The three characters that end at `end` (exclusive) followed by ",".
std::u16string nameBefore(const WorkingText& text, std::size_t end) {
    std::u16string out = text.substr(end - 3, 3);
    out += u',';
    return out;
}

// Before the candidate there must be an operator or a name ending right at p, so in "SINCOS0" the
// COS at 3 qualifies through "SIN,". After it there must be an item of afterList.
bool nameContext(const WorkingText& text, std::size_t p, std::size_t n, const NameList& names,
                 std::u16string_view afterList) {
    bool before = listHolds(kOperatorList, beforeText(text, p)) ||
                  (p >= 3 && names.contains(nameBefore(text, p)));
    return before && listHolds(afterList, afterText(text, p, n));
}

}  // namespace

// When ICU reports an overflow, length is the size it needs; the buffer is reallocated to exactly
// that and the call repeated. Any other failure becomes invalidArgument.
std::u16string toUpperCase(std::u16string_view text) {
    if (isAscii(text)) return upperAscii(text);
    if (text.size() > 0x3FFFFFFF) fail(FailureKind::overflow);  // ICU counts in int32_t
    std::u16string out(text.size() + 16, u'\0');
    for (;;) {
        UErrorCode status = U_ZERO_ERROR;
        int32_t length = u_strToUpper(out.data(), static_cast<int32_t>(out.size()), text.data(),
                                      static_cast<int32_t>(text.size()), "", &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.assign(static_cast<std::size_t>(length), u'\0');
            continue;
        }
        if (U_FAILURE(status)) fail(FailureKind::invalidArgument);
        out.resize(static_cast<std::size_t>(length));
        return out;
    }
}

// Copies into an owned string and folds that in place.
std::u16string foldCharacters(std::u16string_view text) { return foldCharacters(std::u16string(text)); }

// Compacts in place: kept never passes the read position, so each write lands on a character
// already read. Example: "１\t２" narrows 0xFF11 to "1", drops the tab and gives "12".
std::u16string foldCharacters(std::u16string&& text) {
    std::size_t kept = 0;
    for (char16_t c : text) {
        // Digits, the bulk of a long line, stay as they are.
        if (c >= u'0' && c <= u'9') {
            text[kept++] = c;
            continue;
        }
        // FF01 to FF5E map onto 21 to 7E by a fixed offset. Narrowing comes before the control
        // test and the replacement, so a full-width "[" becomes "[" and then "(".
        if (c >= 0xFF01 && c <= 0xFF5E) {
            c = static_cast<char16_t>(c - 0xFF01 + 0x21);
        } else if (c == 0x3000) {
            c = u' ';
        }
        if (isRemovedControl(c)) continue;
        text[kept++] = replacementOf(c);
    }
    // Drops the tail left behind by removed characters.
    text.resize(kept);
    return std::move(text);
}

// Entries are read from 1 to formulaCount because element 0 of the store holds the count.
NameList::NameList(const FormulaStore& formulas) : text_(builtInNameList()) {
    int count = formulaCount(formulas);
    for (int i = 1; i <= count; ++i) {
        formulaNames_.push_back(formulaName(formulas[static_cast<std::size_t>(i)]));
        const std::u16string& name = formulaNames_.back();
        text_ += name;
        text_ += u',';
        // An empty name still adds "," to text_ and an entry to formulaNames_, but no first
        // character.
        if (name.empty()) continue;
        if (name[0] < 128) asciiFirst_[name[0]] = true;
        else otherFirst_ += name[0];
    }
}

bool NameList::contains(std::u16string_view item) const {
    return text_.find(item) != std::u16string::npos;
}

// An entry shorter than three characters gives a shorter name; upper-casing may change the length.
std::u16string formulaName(std::u16string_view entry) {
    return toUpperCase(entry.substr(0, 3));
}

// The after-test uses the operator list, so "E5" or "PI2" stay as they are.
bool checkConstantContext(const WorkingText& text, std::size_t p, std::size_t n,
                          const NameList& names) {
    // The name-before text of a constant skips the character right in front of it.
    bool before = listHolds(kOperatorList, beforeText(text, p)) ||
                  (p >= 4 && names.contains(nameBefore(text, p - 1)));
    return before && listHolds(kOperatorList, afterText(text, p, n));
}

bool checkFunctionContext(const WorkingText& text, std::size_t p, std::size_t n,
                          const NameList& names) {
    return nameContext(text, p, n, names, kArgumentStartList);
}

bool checkHexFunctionContext(const WorkingText& text, std::size_t p, std::size_t n,
                             const NameList& names) {
    return nameContext(text, p, n, names, kHexArgumentStartList);
}

// PI is replaced before E. Each search resumes at p + 1, inside the inserted digits, which hold
// neither "PI" nor "E". Example: in "2*PI" the PI at 2 has "*," before it and the text's end after
// it, so it becomes kPiValue.
void replaceConstants(WorkingText& text, const NameList& names) {
    for (std::size_t p = text.find(u"PI"); p != WorkingText::npos; p = text.find(u"PI", p + 1)) {
        if (checkConstantContext(text, p, 2, names)) {
            text.replace(p, 2, kPiValue);
            checkLength(text.size());
        }
    }
    for (std::size_t p = text.find(u"E"); p != WorkingText::npos; p = text.find(u"E", p + 1)) {
        if (checkConstantContext(text, p, 1, names)) {
            text.replace(p, 1, kEValue);
            checkLength(text.size());
        }
    }
}

}  // namespace lz
