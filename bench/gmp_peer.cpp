// The plain GMP program that bench/compare-gmp times against lzcalc-eval: it
// reads the same expressions and prints the same numbers, with no more work
// than GMP needs. It knows only what the benchmark tasks use: decimal
// numbers, + - * / with the usual precedence, ^ with a whole exponent,
// parentheses, Sqr (double square root, 15 significant digits) and Hex (the
// whole part in base 16). A quotient is printed cut to 200 fraction digits.
// Usage: gmp_peer EXPRESSION...   or the expressions one per line on stdin.
#include <gmp.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr unsigned long kFractionDigits = 200;

// numerator / denominator, not reduced: reducing would be work lzcalc does not do.
struct Value {
    Value() {
        mpz_init(num);
        mpz_init_set_ui(den, 1);
    }
    ~Value() {
        mpz_clear(num);
        mpz_clear(den);
    }
    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;
    mpz_t num, den;
};

[[noreturn]] void unsupported(std::string_view text) {
    std::fprintf(stderr, "gmp_peer: cannot read: %.*s\n", static_cast<int>(text.size()), text.data());
    std::exit(2);
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::string result() {
        std::string out;
        if (take("HEX")) {
            Value v;
            expression(v);
            mpz_tdiv_q(v.num, v.num, v.den);
            out = digits(v.num, -16);
        } else if (take("SQR")) {
            Value v;
            expression(v);
            char buffer[40];
            std::snprintf(buffer, sizeof buffer, "%.15g", std::sqrt(mpz_get_d(v.num) / mpz_get_d(v.den)));
            out = buffer;
        } else {
            Value v;
            expression(v);
            out = decimal(v);
        }
        if (at_ != text_.size()) unsupported(text_);
        return out;
    }

private:
    bool take(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    void expression(Value& v) {
        term(v);
        while (peek() == '+' || peek() == '-') {
            const bool add = text_[at_++] == '+';
            Value w;
            term(w);
            combine(v, w, add);
        }
    }

    void term(Value& v) {
        power(v);
        while (peek() == '*' || peek() == '/') {
            const bool multiply = text_[at_++] == '*';
            Value w;
            power(w);
            mpz_mul(v.num, v.num, multiply ? w.num : w.den);
            mpz_mul(v.den, v.den, multiply ? w.den : w.num);
        }
    }

    void power(Value& v) {
        primary(v);
        if (peek() != '^') return;
        ++at_;
        const bool negative = peek() == '-';
        if (negative) ++at_;
        const std::size_t start = at_;
        while (std::isdigit(static_cast<unsigned char>(peek()))) ++at_;
        if (start == at_) unsupported(text_);
        const unsigned long e = std::stoul(std::string(text_.substr(start, at_ - start)));
        mpz_pow_ui(v.num, v.num, e);
        mpz_pow_ui(v.den, v.den, e);
        if (negative) mpz_swap(v.num, v.den);
    }

    void primary(Value& v) {
        if (peek() == '(') {
            ++at_;
            expression(v);
            if (peek() != ')') unsupported(text_);
            ++at_;
            return;
        }
        std::string digits;
        std::size_t fraction = 0;
        bool point = false;
        for (; std::isdigit(static_cast<unsigned char>(peek())) || (peek() == '.' && !point); ++at_) {
            if (peek() == '.') {
                point = true;
                continue;
            }
            digits += peek();
            if (point) ++fraction;
        }
        if (digits.empty()) unsupported(text_);
        mpz_set_str(v.num, digits.c_str(), 10);
        mpz_ui_pow_ui(v.den, 10, fraction);
    }

    static void combine(Value& v, const Value& w, bool add) {
        if (mpz_cmp(v.den, w.den) != 0) {
            mpz_t cross;
            mpz_init(cross);
            mpz_mul(cross, w.num, v.den);
            mpz_mul(v.num, v.num, w.den);
            mpz_mul(v.den, v.den, w.den);
            add ? mpz_add(v.num, v.num, cross) : mpz_sub(v.num, v.num, cross);
            mpz_clear(cross);
        } else {
            add ? mpz_add(v.num, v.num, w.num) : mpz_sub(v.num, v.num, w.num);
        }
    }

    static std::string digits(mpz_srcptr n, int base) {
        std::string text(mpz_sizeinbase(n, base < 0 ? -base : base) + 2, '\0');
        mpz_get_str(text.data(), base, n);
        text.resize(text.find('\0'));
        return text;
    }

    // The value cut to 200 fraction digits, trailing fraction zeros dropped.
    static std::string decimal(Value& v) {
        if (mpz_cmp_ui(v.den, 1) == 0) return digits(v.num, 10);
        const bool negative = mpz_sgn(v.num) * mpz_sgn(v.den) < 0;
        mpz_abs(v.num, v.num);
        mpz_abs(v.den, v.den);
        mpz_t scale;
        mpz_init(scale);
        mpz_ui_pow_ui(scale, 10, kFractionDigits);
        mpz_mul(v.num, v.num, scale);
        mpz_clear(scale);
        mpz_tdiv_q(v.num, v.num, v.den);
        std::string text = digits(v.num, 10);
        if (text.size() <= kFractionDigits) text.insert(0, kFractionDigits + 1 - text.size(), '0');
        text.insert(text.size() - kFractionDigits, 1, '.');
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return negative ? "-" + text : text;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

std::string evaluate(std::string line) {
    for (char& c : line) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return Parser(line).result();
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    if (argc > 1) {
        for (int i = 1; i < argc; ++i) out += evaluate(argv[i]) + '\n';
    } else {
        std::ios::sync_with_stdio(false);
        for (std::string line; std::getline(std::cin, line);) out += evaluate(line) + '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
