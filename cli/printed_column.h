#pragma once
// 合计 in lzcalc-eval: the evaluated lines since the block began, kept as they
// come and added up only when a 合计 line asks, so that a run without 合计
// pays nothing for it.
#include <string>
#include <vector>

#include "engine/column_total.h"

namespace lz::cli {

class PrintedColumn {
public:
    // Takes an evaluated line: the input line (blanks at its ends allowed)
    // and its value, both kept without a copy.
    void keep(std::u16string&& input, std::u16string&& value);
    // The total a 合计 line below the kept lines gets.
    std::u16string total();

private:
    struct Evaluated {
        std::u16string input;
        std::u16string value;
    };
    void addKeptLines();

    ColumnTotal added_;  // the lines already added up
    std::vector<Evaluated> kept_;
    std::size_t keptSize_ = 0;
};

}  // namespace lz::cli
