#pragma once
// --recalculate: a sheet read, every out-of-date result line written anew as
// the window's 重算 writes it, every other byte left as it was.
#include <optional>
#include <string>
#include <string_view>

#include "model/result_lines.h"

namespace lz::cli {

enum class SheetEncoding { utf8, codePage936 };

// The sheet with its stale result lines recalculated, or nothing when no line
// changes. Lines end at LF, CR LF or a lone CR, and keep their endings.
std::optional<std::string> recalculatedSheet(std::string_view sheet, SheetEncoding encoding, EnterResults& results,
                                             StoppableRun& run);

// Replaces the file's content through a new file beside it, keeping its mode;
// an error text, empty on success.
std::string replaceFileContent(const std::string& path, std::string_view content);

}  // namespace lz::cli
