/*
 * Turns a state record into the drawing list of one redraw. layoutPicture computes the metrics and
 * paints the background. For each visible line from topLine it adds the caret band and gives every
 * character a style through styleLine: selection first, then signs, names and the result after the
 * first "=". It then marks stale results, splices any composition into the caret's line and cuts
 * the styled line into text runs clipped to the area. Every x is a measured prefix width plus the
 * scroll offset; the widest drawn line sets the horizontal scroll range, and caretRect gives the
 * caret mark.
 */
#include "model/editor_layout.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "model/line_text.h"
#include "model/text_geometry.h"

namespace lz {
namespace {

enum class Style : std::uint8_t { ordinary, selected, result, staleResult, sign, name, composing, composingMarked };

// Offsets made from a damaged state file's numbers are kept this far from
// zero, so that the sums drawn from them stay within int.
constexpr long long kPixelLimit = 1LL << 29;

// A value of 5,000,000,000 becomes 536,870,912 (2^29); values already inside plus or minus 2^29
// pass unchanged.
int clampedPixels(long long pixels) {
    return static_cast<int>(std::clamp(pixels, -kPixelLimit, kPixelLimit));
}

// Tokens by their first character, so that colouring a line looks at each
// character once instead of searching the line once per token.
class TokenIndex {
public:
    // Operator tokens are filed as signs and function tokens as names; add drops an empty token,
    // and a token in both lists is filed twice, once per style.
    TokenIndex(const std::vector<std::u16string>& operatorTokens,
               const std::vector<std::u16string>& functionTokens) {
        for (const auto& token : operatorTokens) add(token, Style::sign);
        for (const auto& token : functionTokens) add(token, Style::name);
    }

    // Signs first, then names over them, as a later draw covers an earlier one.
    void colour(std::u16string_view folded, Style* styles) const {
        // Two full passes rather than one, so a name found in the second pass overwrites sign
        // colouring inside it, whatever order the tokens were added in. A sign match colours only
        // its first character: a sign token "<=" found at k sets only styles[k].
        for (Style pass : {Style::sign, Style::name}) {
            for (std::size_t k = 0; k < folded.size(); ++k) {
                const auto found = byFirst_.find(folded[k]);
                if (found == byFirst_.end()) continue;
                for (const auto& [token, style] : found->second) {
                    // compare stops at the end of folded, so a token running past the end does not
                    // match. styles is indexed by positions in folded, which needs
                    // foldForColouring to keep the part's length.
                    if (style != pass || folded.compare(k, token.size(), token) != 0) continue;
                    const std::size_t covered = style == Style::sign ? 1 : token.size();
                    std::fill(styles + k, styles + k + covered, style);
                }
            }
        }
    }

private:
    void add(const std::u16string& token, Style style) {
        if (!token.empty()) byFirst_[token.front()].emplace_back(token, style);
    }
    // Tokens sharing a first character are tried in insertion order, and a later match in the same
    // pass overwrites an earlier one.
    std::unordered_map<char16_t, std::vector<std::pair<std::u16string, Style>>> byFirst_;
};

// Ordinary text, then from the first "=" on the result; signs and names are
// coloured only up to and including that "=".
void colourPart(std::u16string_view part, const TokenIndex& tokens, Style* styles) {
    std::u16string folded = foldForColouring(part);
    const auto equals = folded.find(u'=');
    if (equals != std::u16string::npos) {
        // For "2+3=5" equals is 3, so only styles[4] becomes result, and folded shrinks to "2+3=",
        // where tokens are then searched.
        std::fill(styles + equals + 1, styles + part.size(), Style::result);
        folded.resize(equals + 1);
    }
    tokens.colour(folded, styles);
}

// Selections are 1-based columns, start inclusive and end exclusive. Only the unselected parts of
// a line go through colourPart, so on the line where a selection ends the "=" search starts after
// the selection.
void styleLine(const StateRecord& record, int lineNumber, std::u16string_view line,
               const TokenIndex& tokens, std::vector<Style>& styles) {
    styles.assign(line.size(), Style::ordinary);
    const std::size_t length = line.size();
    // Turns a 1-based column into an index: column 1 gives index 0, while 0 or a column past the
    // end clamps to 0 or the length.
    auto column = [length](long long c) {
        return static_cast<std::size_t>(std::clamp<long long>(c - 1, 0, static_cast<long long>(length)));
    };
    const bool startsHere = record.selStartLine == lineNumber;
    const bool endsHere = record.selEndLine == lineNumber;
    if (startsHere && endsHere) {
        const auto from = column(record.selStartColumn);
        // max keeps a reversed selection within one line from making a negative range; such a
        // selection draws nothing as selected.
        const auto to = std::max(from, column(record.selEndColumn));
        std::fill(styles.begin() + from, styles.begin() + to, Style::selected);
        // Only the text before the selection is coloured; text after the selection's end on this
        // line stays ordinary.
        colourPart(line.substr(0, from), tokens, styles.data());
    } else if (startsHere && record.selEndLine > lineNumber) {
        const auto from = column(record.selStartColumn);
        std::fill(styles.begin() + from, styles.end(), Style::selected);
        colourPart(line.substr(0, from), tokens, styles.data());
    } else if (record.selStartLine < lineNumber && lineNumber < record.selEndLine) {
        std::fill(styles.begin(), styles.end(), Style::selected);
    } else if (endsHere && record.selStartLine < lineNumber) {
        const auto to = column(record.selEndColumn);
        std::fill(styles.begin(), styles.begin() + to, Style::selected);
        // The rest of the line after the selection is coloured on its own, so its styles pointer
        // starts at index to.
        colourPart(line.substr(to), tokens, styles.data() + to);
    } else {
        colourPart(line, tokens, styles.data());
    }
}

// widths[k] is the width of the first k characters, so a run's width is the difference of two
// prefixes and its left edge is x0 plus the prefix before it; indexing needs from < to and to <=
// the line's size.
void addRun(Picture& picture, std::u16string_view line, std::size_t from, std::size_t to,
            Style style, int x0, int top, int letterHeight, const std::vector<int>& widths) {
    DrawOp op;
    op.kind = DrawOp::Kind::text;
    op.text = line.substr(from, to - from);
    op.left = x0 + widths[from];
    op.top = top;
    op.width = widths[to] - widths[from];
    op.height = letterHeight;
    switch (style) {
        case Style::ordinary: op.colour = colours::text; break;
        case Style::selected:
            op.colour = colours::selectedText;
            op.background = colours::selectedBackground;
            break;
        case Style::result:
            op.colour = colours::resultText;
            op.background = colours::resultBackground;
            break;
        case Style::staleResult:
            op.colour = colours::staleResult;
            op.background = colours::resultBackground;
            op.strikeOut = true;
            break;
        case Style::sign: op.colour = colours::sign; break;
        case Style::name: op.colour = colours::name; break;
        case Style::composing:
            op.colour = colours::text;
            op.underline = true;
            break;
        case Style::composingMarked:
            op.colour = colours::selectedText;
            op.background = colours::selectedBackground;
            op.underline = true;
            break;
    }
    picture.ops.push_back(std::move(op));
}

// One run per stretch of one style, leaving out characters wholly outside
// the area (with a margin for glyphs that overhang their advance).
void addRuns(Picture& picture, std::u16string_view line, const std::vector<Style>& styles,
             int x0, int top, int letterHeight, int areaWidth, const std::vector<int>& widths) {
    // With letterHeight 16 the margin is 32: a leading character is skipped only when its right
    // edge lies more than 32 pixels left of x 0, and drawing stops at the first character starting
    // more than 32 pixels past the area's width.
    const int margin = letterHeight * 2;
    std::size_t first = 0;
    while (first < line.size() && x0 + widths[first + 1] < -margin) ++first;
    std::size_t end = first;
    while (end < line.size() && x0 + widths[end] <= areaWidth + margin) ++end;
    // end is one past the last character to draw; the prefix widths rise with the index, so the
    // two scans bound one contiguous stretch.
    std::size_t from = first;
    // k == end closes the last run. When first equals end, as on an empty line or one scrolled
    // wholly out of view, the loop never runs and no run is added.
    for (std::size_t k = first + 1; k <= end; ++k) {
        if (k == end || styles[k] != styles[from]) {
            addRun(picture, line, from, k, styles[from], x0, top, letterHeight, widths);
            from = k;
        }
    }
}

// The caret column is 1-based: column 1 gives index 0, and any column past the line's end gives
// its length.
std::size_t caretIndex(const StateRecord& record, std::size_t lineLength) {
    return static_cast<std::size_t>(
        std::clamp<long long>(record.caretColumn - 1LL, 0, static_cast<long long>(lineLength)));
}

// The caret's line with the composition put in at the caret, and its styles:
// the line's own, with the composition's never coloured as signs, names or a
// result.
void insertComposition(const StateRecord& record, const Composition& composition, std::u16string& line,
                       std::vector<Style>& styles) {
    // The text and the styles get the same insertion point and length, so each character keeps its
    // own style entry.
    const std::size_t at = caretIndex(record, line.size());
    const std::size_t length = composition.text.size();
    line.insert(at, composition.text);
    styles.insert(styles.begin() + static_cast<std::ptrdiff_t>(at), length, Style::composing);
    // Highlighted ranges count from the composition's start and are clamped to 0..length, with the
    // end never below the start; a range (2, 9) in a 5-character composition marks its characters
    // 2 to 4.
    for (auto [start, end] : composition.highlighted) {
        const auto from = static_cast<std::size_t>(std::clamp<long long>(start, 0, static_cast<long long>(length)));
        const auto to = static_cast<std::size_t>(std::clamp<long long>(end, static_cast<long long>(from),
                                                                       static_cast<long long>(length)));
        std::fill(styles.begin() + static_cast<std::ptrdiff_t>(at + from),
                  styles.begin() + static_cast<std::ptrdiff_t>(at + to), Style::composingMarked);
    }
}

// The result before Enter, after the line's text: no part of the line, so
// the widest line and the caret do not count it.
void addPreview(Picture& picture, const ResultMarks& marks, const StateRecord& record, int left, int top,
                int letterHeight, const EditorSurface& surface) {
    const std::u16string_view preview = shownPreview(marks, record);
    // Nothing is drawn when there is no preview or when the line's end already lies right of the
    // area.
    if (preview.empty() || left > surface.width()) return;
    std::vector<int> widths;
    surface.prefixWidths(preview, widths);
    DrawOp op;
    op.kind = DrawOp::Kind::text;
    op.text = preview;
    op.left = left;
    op.top = top;
    op.width = widths.back();
    op.height = letterHeight;
    op.colour = colours::preview;
    picture.ops.push_back(std::move(op));
}

}  // namespace

// With letterHeight 16 the line height is lround(20.8) = 21, and a textHeight of 400 holds 19
// whole lines. The floor of 1 keeps the divisions here and in pointToText away from zero for a
// tiny font.
EditorMetrics editorMetrics(const EditorSurface& surface) {
    EditorMetrics m;
    m.textWidth = surface.width() - 28;
    m.textHeight = surface.height() - 25;
    m.lineHeight = std::max(1, static_cast<int>(std::lround(surface.letterHeight() * 1.3)));
    // Only whole lines count: a line partly under the horizontal bar is not
    // shown, and the caret's line must never end up there. One at least, so
    // that bringing the caret into view still has a line to show it on.
    m.visibleLines = std::max(1, m.textHeight / m.lineHeight);
    return m;
}

// Widened to long long so that a topLine near the int limit cannot overflow before the cap at
// kLineCount.
int lastShownLine(const EditorMetrics& metrics, int topLine) {
    return static_cast<int>(std::min<long long>(
        static_cast<long long>(topLine) + metrics.visibleLines - 1, kLineCount));
}

// Each scroll step is 5 pixels: a scrollColumn of 12 shifts the text 60 pixels left.
int scrollOffset(const StateRecord& record) {
    return clampedPixels(record.scrollColumn * 5LL);
}

// prefixWidths fills size + 1 entries, so back() is the width of the text before the caret plus
// the composed text up to its cursor.
int caretOffset(const StateRecord& record, const EditorSurface& surface, const Composition& composition) {
    const auto& line = lineAt(record, record.caretLine);
    std::u16string before = line.substr(0, caretIndex(record, line.size()));
    // Measured together with the line, as drawn, so that rounding agrees.
    const auto cursor = std::clamp<long long>(composition.cursor, 0, static_cast<long long>(composition.text.size()));
    before.append(composition.text, 0, static_cast<std::size_t>(cursor));
    std::vector<int> widths;
    surface.prefixWidths(before, widths);
    return widths.back();
}

// Column 1 measures nothing and gives 0; a column past the end measures the whole line.
int textWidthBefore(const StateRecord& record, const EditorSurface& surface, int line, int column) {
    const auto& text = lineAt(record, line);
    const auto before = static_cast<std::size_t>(
        std::clamp<long long>(column - 1LL, 0, static_cast<long long>(text.size())));
    std::vector<int> widths;
    surface.prefixWidths(std::u16string_view(text).substr(0, before), widths);
    return widths.back();
}

Picture layoutPicture(const StateRecord& record, const std::vector<std::u16string>& operatorTokens,
                      const std::vector<std::u16string>& functionTokens,
                      const EditorSurface& surface, const Composition& composition,
                      const ResultMarks* marks) {
    const EditorMetrics m = editorMetrics(surface);
    const int d = m.lineHeight;
    const int letterHeight = surface.letterHeight();
    // x0 is the left edge of every line's text: a fixed 3-pixel inset minus the scroll offset, so
    // it goes negative once the view is scrolled right.
    const int x0 = 3 - scrollOffset(record);
    const TokenIndex tokens(operatorTokens, functionTokens);
    Picture picture;
    DrawOp background;
    background.left = -1;
    background.top = -1;
    background.right = surface.width();
    background.bottom = surface.height();
    background.fill = colours::background;
    picture.ops.push_back(background);

    std::vector<int> widths;
    std::vector<Style> styles;
    std::u16string composed;
    const int topLine = std::max(record.topLine, 1);
    const int last = std::min(lastShownLine(m, topLine), kLineCount);
    for (int i = topLine; i <= last; ++i) {
        // Each line starts d pixels below the previous one, and its text sits 3 pixels below the
        // top of its band.
        const int y = (i - topLine) * d;
        // The band is pushed before the line's runs so that the text is painted over it.
        if (i == record.caretLine) {
            DrawOp band;
            band.left = -1;
            band.top = y;
            band.right = m.textWidth + 25;
            band.bottom = y + d;
            band.fill = colours::bandFill;
            band.outline = colours::bandOutline;
            picture.ops.push_back(band);
        }
        std::u16string_view line = lineAt(record, i);
        styleLine(record, i, line, tokens, styles);
        // Only result styles are swapped, so a selected part of a stale result still shows as
        // selected.
        if (marks != nullptr && shownStale(*marks, record, i)) {
            std::replace(styles.begin(), styles.end(), Style::result, Style::staleResult);
        }
        // The composition goes into the copy composed, leaving the record's line unchanged; line
        // then views that copy for the rest of this iteration.
        if (i == record.caretLine && !composition.text.empty()) {
            composed = line;
            insertComposition(record, composition, composed, styles);
            line = composed;
        }
        // Measured after the splice, so the runs and widestLine include the composed text.
        surface.prefixWidths(line, widths);
        addRuns(picture, line, styles, x0, y + 3, letterHeight, surface.width(), widths);
        picture.widestLine = std::max(picture.widestLine, widths.back());
        if (marks != nullptr && i == record.caretLine) {
            addPreview(picture, *marks, record, x0 + widths.back(), y + 3, letterHeight, surface);
        }
    }
    // A widest line of 900 with textWidth 500 gives lround(400 / 5) = 80; lines narrower than the
    // area give zero or less, raised to 1.
    picture.horizontalMaximum = std::max(
        1, static_cast<int>(std::lround((picture.widestLine - m.textWidth) / 5.0)));

    const PixelRect caret = caretRect(record, surface, composition);
    picture.caret = {caret.left, caret.top, caret.top + caret.height};
    return picture;
}

}  // namespace lz
