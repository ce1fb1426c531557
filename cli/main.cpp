// lzcalc-eval: evaluates expressions from the command line or standard input.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "cli/formula_file.h"
#include "cli/json_string.h"
#include "cli/printed_column.h"
#include "cli/result_lines.h"
#include "cli/sheet_recalculation.h"
#include "cli/stream_io.h"
#include "cli/terminal_progress.h"
#include "cli/usage.h"
#include "engine/column_total.h"
#include "engine/evaluator.h"
#include "engine/failure.h"
#include "engine/text.h"
#include "model/state_defaults.h"
#include "model/sheet_table.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kWriteError = 1;

struct Options {
    bool jsonl = false;
    bool recalculate = false;
    // --csv: the lines a window would show, as the table 导出表格 writes.
    bool csv = false;
    std::string formulaFile;
    std::vector<std::string_view> expressions;  // into argv: a long line is not copied
};

int usageError(const std::string& message) {
    lz::cli::writeAll(STDERR_FILENO, "lzcalc-eval: " + message + "\nTry 'lzcalc-eval --help'.\n");
    return kUsageError;
}

// A refused write ends the run with a word: its results would be lost.
int writeFailure(int error) {
    lz::cli::writeAll(STDERR_FILENO, "lzcalc-eval: cannot write the results: " + std::string(std::strerror(error)) + "\n");
    return kWriteError;
}

// The name list of the formulas, built once for every line; when it cannot
// be built, each line is evaluated on its own and reports why.
std::optional<lz::NameList> nameListOf(const lz::FormulaStore& formulas) {
    try {
        return lz::NameList(formulas);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

class Evaluator {
public:
    Evaluator(const Options& options, const lz::FormulaStore& formulas, lz::cli::OutputBuffer& out)
        : options_(options),
          formulas_(formulas),
          names_(nameListOf(formulas)),
          out_(out),
          progress_(isatty(STDERR_FILENO) == 1) {}

    void run(std::string_view line) {
        // Blanks at both ends are trimmed, as the calculator window does.
        std::string result;
        {
            const std::u16string text = lz::fromUtf8(line);
            const std::u16string_view expression = lz::trimBlanks(text);
            const std::u16string value =
                lz::asksForTotal(expression) ? column_.total()
                : names_ ? lz::evaluateExpression(expression, formulas_, *names_, progress_)
                         : lz::evaluateExpression(expression, formulas_, progress_);
            if (lz::isErrorText(value)) anyError_ = true;
            column_.keep(expression, value);
            if (options_.csv) {
                writeRows(shownLines(expression, value));
                return;
            }
            result = lz::toUtf8(value);
        }  // a long value is let go before its output is gathered
        if (options_.jsonl) {
            out_.writeLine(lz::cli::jsonString(result));
        } else {
            for (const auto text : lz::cli::resultLines(result)) out_.writeLine(text);
        }
    }

    bool anyError() const { return anyError_; }

    // With --csv the heading comes first, also when there is no line at all.
    void startTable() {
        if (!options_.csv || tableStarted_) return;
        out_.write(lz::csvStart());
        tableStarted_ = true;
    }

private:
    // The lines a window would show for this expression, so that a later
    // 合计 adds up what was printed as the window adds up its lines, and a
    // table numbers its rows as the window numbers its lines.
    static std::vector<std::u16string> shownLines(std::u16string_view expression, std::u16string_view value) {
        if (expression.empty()) return {std::u16string()};
        std::size_t lineEnd = value.find(u"\r\n");
        std::vector<std::u16string> lines{std::u16string(expression) + u"=" + std::u16string(value.substr(0, lineEnd))};
        while (lineEnd != std::u16string_view::npos) {
            const std::size_t lineStart = lineEnd + 2;
            lineEnd = value.find(u"\r\n", lineStart);
            lines.emplace_back(value.substr(lineStart, lineEnd - lineStart));
        }
        return lines;
    }

    void writeRows(const std::vector<std::u16string>& lines) {
        startTable();
        for (const auto& line : lines) {
            if (const auto row = lz::sheetRow(line, ++lineNumber_)) out_.write(lz::csvRecord(*row));
        }
    }

    const Options& options_;
    const lz::FormulaStore& formulas_;
    const std::optional<lz::NameList> names_;
    lz::cli::OutputBuffer& out_;
    lz::cli::TerminalProgress progress_;
    lz::cli::PrintedColumn column_;
    int lineNumber_ = 0;  // of the last line shown, for --csv
    bool tableStarted_ = false;
    bool anyError_ = false;
};

// --recalculate: from standard input to standard output in UTF-8, or a
// text file as the window saves it (code page 936) rewritten in place when
// a line changed. The results are shown as a new state shows them.
int recalculate(const Options& options, const lz::FormulaStore& formulas) {
    if (options.expressions.size() > 1) return usageError("--recalculate takes at most one file");
    lz::EnterResults results(formulas, lz::resultSettingsOf(lz::defaultStateRecord(12000, 9000)));
    lz::cli::TerminalProgress progress(isatty(STDERR_FILENO) == 1);
    lz::StoppableRun run(progress, lz::StoppableRun::Clock::duration::max());
    if (options.expressions.empty()) {
        const auto sheet = lz::cli::readAll(STDIN_FILENO);
        if (!sheet) return usageError("cannot read the standard input");
        const auto changed = lz::cli::recalculatedSheet(*sheet, lz::cli::SheetEncoding::utf8, results, run);
        return lz::cli::writeAll(STDOUT_FILENO, changed ? *changed : *sheet) ? 0 : writeFailure(errno);
    }
    const std::string path(options.expressions.front());
    const auto sheet = lz::cli::readWholeFile(path);
    if (!sheet) return usageError("cannot read " + path);
    const auto changed = lz::cli::recalculatedSheet(*sheet, lz::cli::SheetEncoding::codePage936, results, run);
    if (!changed) return 0;
    const std::string error = lz::cli::replaceFileContent(path, *changed);
    if (error.empty()) return 0;
    lz::cli::writeAll(STDERR_FILENO, "lzcalc-eval: cannot write " + path + ": " + error + "\n");
    return kWriteError;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        bool option = !optionsEnded && (argument == "-h" || argument.starts_with("--"));
        if (!option) {
            options.expressions.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            return lz::cli::writeAll(STDOUT_FILENO, lz::cli::usageText()) ? 0 : writeFailure(errno);
        } else if (argument == "--recalculate") {
            options.recalculate = true;
        } else if (argument == "--jsonl") {
            options.jsonl = true;
        } else if (argument == "--csv") {
            options.csv = true;
        } else if (argument == "--formulas") {
            if (i + 1 >= argc) return usageError("--formulas needs a file");
            options.formulaFile = argv[++i];
        } else {
            return usageError("unknown option " + std::string(argument));
        }
    }

    if (options.jsonl && options.csv) return usageError("--jsonl and --csv cannot be used together");

    lz::FormulaStore formulas = lz::defaultFormulas();
    if (!options.formulaFile.empty()) {
        std::string error;
        auto store = lz::cli::readFormulaFile(options.formulaFile, error);
        if (!store) return usageError(error);
        formulas = *store;
    }

    if (options.recalculate) return recalculate(options, formulas);

    lz::cli::OutputBuffer out(STDOUT_FILENO);
    Evaluator evaluator(options, formulas, out);
    if (options.expressions.empty()) {
        // Answers are written out whenever no further input is waiting: a caller
        // that sends one line and waits gets its answer at once, while a file of
        // many lines is written in large blocks rather than a write per line.
        lz::cli::LineReader input(STDIN_FILENO);
        std::string line;
        for (bool first = true; input.next(line); first = false) {
            // A byte-order mark that an editor put before the first line is no text of it.
            if (first && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            evaluator.run(line);
            if (!input.hasBuffered()) out.flush();
            if (out.error() != 0) return writeFailure(out.error());
        }
    } else {
        for (const auto& expression : options.expressions) {
            evaluator.run(expression);
            if (out.error() != 0) return writeFailure(out.error());
        }
    }
    evaluator.startTable();
    if (!out.flush()) return writeFailure(out.error());
    return evaluator.anyError() ? 1 : 0;
}
