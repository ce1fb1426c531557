// lzcalc-eval: evaluates expressions from the command line or standard input.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/formula_file.h"
#include "cli/json_string.h"
#include "cli/result_lines.h"
#include "cli/terminal_progress.h"
#include "cli/usage.h"
#include "engine/evaluator.h"
#include "engine/failure.h"
#include "engine/text.h"

namespace {

constexpr int kUsageError = 2;

struct Options {
    bool jsonl = false;
    std::string formulaFile;
    std::vector<std::string> expressions;
};

int usageError(const std::string& message) {
    std::cerr << "lzcalc-eval: " << message << "\nTry 'lzcalc-eval --help'.\n";
    return kUsageError;
}

class Evaluator {
public:
    Evaluator(const Options& options, const lz::FormulaStore& formulas)
        : options_(options), formulas_(formulas), progress_(isatty(STDERR_FILENO) == 1) {}

    void run(std::string_view line) {
        // Blanks at both ends are trimmed, as the calculator window does.
        const std::u16string text = lz::fromUtf8(line);
        const std::u16string value =
            lz::evaluateExpression(lz::trimBlanks(text), formulas_, progress_);
        if (lz::isErrorText(value)) anyError_ = true;
        const std::string result = lz::toUtf8(value);
        if (options_.jsonl) {
            std::cout << lz::cli::jsonString(result) << '\n';
        } else {
            for (const auto& text : lz::cli::resultLines(result)) std::cout << text << '\n';
        }
    }

    bool anyError() const { return anyError_; }

private:
    const Options& options_;
    const lz::FormulaStore& formulas_;
    lz::cli::TerminalProgress progress_;
    bool anyError_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        bool option = !optionsEnded && (argument == "-h" || argument.starts_with("--"));
        if (!option) {
            options.expressions.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            std::cout << lz::cli::usageText();
            return 0;
        } else if (argument == "--jsonl") {
            options.jsonl = true;
        } else if (argument == "--formulas") {
            if (i + 1 >= argc) return usageError("--formulas needs a file");
            options.formulaFile = argv[++i];
        } else {
            return usageError("unknown option " + argument);
        }
    }

    lz::FormulaStore formulas = lz::defaultFormulas();
    if (!options.formulaFile.empty()) {
        std::string error;
        auto store = lz::cli::readFormulaFile(options.formulaFile, error);
        if (!store) return usageError(error);
        formulas = *store;
    }

    Evaluator evaluator(options, formulas);
    if (options.expressions.empty()) {
        // Answers are written out whenever no further input is waiting: a caller
        // that sends one line and waits gets its answer at once, while a file of
        // many lines is written in large blocks rather than a write per line.
        std::ios::sync_with_stdio(false);
        std::cin.tie(nullptr);
        std::string line;
        while (std::getline(std::cin, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            evaluator.run(line);
            if (std::cin.rdbuf()->in_avail() <= 0) std::cout.flush();
        }
    } else {
        for (const auto& expression : options.expressions) evaluator.run(expression);
    }
    return evaluator.anyError() ? 1 : 0;
}
