#pragma once
// 合计 in lzcalc-eval: the evaluated lines since the block began, kept as they
// come and added up only when a 合计 line asks, so that a run without 合计
// pays nothing for it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/column_total.h"

namespace lz::cli {

class PrintedColumn {
public:
    // Takes an evaluated line: the input line (blanks at its ends allowed)
    // and its value.
    void keep(std::u16string_view input, std::u16string_view value);
    // The total a 合计 line below the kept lines gets.
    std::u16string total();

private:
    // Where a kept line's expression and value end in text_; each starts
    // where the one before it ends.
    struct Kept {
        std::size_t expressionEnd;
        std::size_t valueEnd;
    };
    void addKeptLines();

    ColumnTotal added_;  // the lines already added up
    // The kept expressions and values one after another: one block of
    // memory, not two strings a line for the allocator to keep.
    std::u16string text_;
    std::vector<Kept> kept_;
};

}  // namespace lz::cli
