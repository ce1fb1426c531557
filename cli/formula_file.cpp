/*
 * Parses UTF-8 text into a formula store, one entry per non-blank line numbered from slot 1, with
 * the count as text in slot 0; readFormulaFile reads a whole file first and reports an unreadable
 * one through error.
 */
#include "cli/formula_file.h"


#include "cli/stream_io.h"
#include "engine/text.h"

namespace lz::cli {

std::optional<FormulaStore> parseFormulaText(std::string_view utf8, std::string& error) {
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
    FormulaStore store;
    int count = 0;
    while (!utf8.empty()) {
        std::size_t end = utf8.find('\n');
        std::string_view line = utf8.substr(0, end);
        utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        // Checked before storing, so exactly kMaxFormulas entries pass and only a further
        // non-blank line fails; blank lines never count.
        if (count == kMaxFormulas) {
            error = "more than " + std::to_string(kMaxFormulas) + " formulas";
            return std::nullopt;
        }
        store[static_cast<std::size_t>(++count)] = fromUtf8(line);
    }
    store[0] = fromUtf8(std::to_string(count));
    return store;
}

std::optional<FormulaStore> readFormulaFile(const std::string& path, std::string& error) {
    const std::optional<std::string> content = readWholeFile(path);
    if (!content) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return parseFormulaText(*content, error);
}

}  // namespace lz::cli
