#include "cli/result_lines.h"

#include <algorithm>

namespace lz::cli {

std::vector<std::string_view> resultLines(std::string_view utf8) {
    std::vector<std::string_view> lines;
    for (;;) {
        // Two searches for one character each run far faster than one for either.
        const std::size_t end = std::min(utf8.find('\r'), utf8.find('\n'));
        lines.push_back(utf8.substr(0, end));
        if (end == std::string_view::npos) return lines;
        const bool crlf = utf8[end] == '\r' && end + 1 < utf8.size() && utf8[end + 1] == '\n';
        utf8.remove_prefix(end + (crlf ? 2 : 1));
    }
}

}  // namespace lz::cli
