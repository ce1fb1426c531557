#pragma once
// Input replacement: typed signs and operator words become the forms the
// editor shows (加 and + become ＋, 乘 and * become ×, brackets become round).
namespace lz {

char16_t replacedInput(char16_t typed);

}  // namespace lz
