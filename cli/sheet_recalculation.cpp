/*
 * Recalculates a sheet of text lines and rewrites a file in place. recalculatedSheet splits the
 * sheet into lines with their endings, decodes them, lets recalculateLines change them, and
 * re-encodes only the changed lines; replaceFileContent writes the result to a temporary file
 * beside the target and renames it over the target.
 */
#include "cli/sheet_recalculation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "cli/stream_io.h"
#include "engine/text.h"
#include "model/code_page_936.h"

namespace lz::cli {
namespace {

struct SheetLine {
    std::string_view text;    // without its ending
    std::string_view ending;  // "\n", "\r\n", "\r" or nothing at the end
};

std::vector<SheetLine> splitLines(std::string_view sheet) {
    std::vector<SheetLine> lines;
    std::size_t start = 0;
    while (start < sheet.size()) {
        const std::size_t end = sheet.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back({sheet.substr(start), {}});
            break;
        }
        // A CR LF pair is one ending, a lone CR or LF another: "a\r\nb" gives "a" ending "\r\n",
        // then "b" with no ending.
        const std::size_t endingLength = sheet.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        lines.push_back({sheet.substr(start, end - start), sheet.substr(end, endingLength)});
        start = end + endingLength;
    }
    return lines;
}

std::u16string decode(std::string_view text, SheetEncoding encoding) {
    return encoding == SheetEncoding::utf8 ? fromUtf8(text) : fromCodePage936(text);
}

std::string encode(std::u16string_view text, SheetEncoding encoding) {
    return encoding == SheetEncoding::utf8 ? toUtf8(text) : toCodePage936(text);
}

}  // namespace

std::optional<std::string> recalculatedSheet(std::string_view sheet, SheetEncoding encoding, EnterResults& results,
                                             StoppableRun& run) {
    const std::vector<SheetLine> lines = splitLines(sheet);
    std::vector<std::u16string> texts;
    texts.reserve(lines.size());
    for (const SheetLine& line : lines) texts.push_back(decode(line.text, encoding));
    const SheetPass pass = recalculateLines(texts, results, run);
    // nullopt when no line changed, so the caller leaves the file alone or writes its input back
    // unchanged.
    if (pass.changed.empty()) return std::nullopt;
    std::vector<bool> changed(lines.size(), false);
    for (const int index : pass.changed) changed[static_cast<std::size_t>(index)] = true;
    std::string out;
    out.reserve(sheet.size() + sheet.size() / 8);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Unchanged lines keep their original bytes rather than a re-encoding of their decoded
        // text.
        if (changed[i]) {
            out += encode(texts[i], encoding);
        } else {
            out += lines[i].text;
        }
        out += lines[i].ending;
    }
    return out;
}

std::string replaceFileContent(const std::string& path, std::string_view content) {
    struct stat status {};
    // The target must exist; its permission bits are copied onto the temporary file so that the
    // rename keeps them.
    if (::stat(path.c_str(), &status) != 0) return std::strerror(errno);
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return std::strerror(errno);
    const bool written = writeAll(fd, content) && ::fchmod(fd, status.st_mode & 07777) == 0 && ::fsync(fd) == 0;
    // errno is taken before close, which may change it, so a failed write, chmod or fsync reports
    // its own cause.
    const int error = errno;
    ::close(fd);
    // On any failure the temporary file is removed and the target keeps its old content.
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int failure = written ? errno : error;
        ::unlink(temporary.c_str());
        return std::strerror(failure);
    }
    return {};
}

}  // namespace lz::cli
