#pragma once
// A formula store read from a UTF-8 text file: one entry per line, such as
// "Ssaa*b/2|计算三角形面积"; blank lines are skipped.
#include <optional>
#include <string>

#include "engine/formulas.h"

namespace lz::cli {

// The store, or nullopt with a message in error (unreadable file, more than
// 200 entries).
std::optional<FormulaStore> readFormulaFile(const std::string& path, std::string& error);

// The same from the file's content.
std::optional<FormulaStore> parseFormulaText(std::string_view utf8, std::string& error);

}  // namespace lz::cli
