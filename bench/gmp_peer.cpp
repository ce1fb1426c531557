// The plain GMP program that bench/compare-gmp times against lzcalc-eval: it
// reads the same expressions and does the same arithmetic on the same
// decimals, written directly on GMP integers. A number is m / 10^f. Products
// and sums are exact; a quotient carries 203 digits beyond the fraction of
// the dividend (the divisor made whole first) and is rounded up when it does
// not end; x^-n is n such divisions starting from 1; results are printed cut
// to 200 fraction digits. It reads only what the benchmark tasks use:
// numbers, + - * / with the usual precedence, ^ with a whole exponent,
// parentheses, Sqr (double square root, 15 significant digits) and Hex (the
// whole part in base 16).
// Usage: gmp_peer EXPRESSION...   or the expressions one per line on stdin.
#include <gmp.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr unsigned long kExtraQuotientDigits = 203;
constexpr unsigned long kShownFractionDigits = 200;

struct Decimal {
    Decimal() { mpz_init(m); }
    ~Decimal() { mpz_clear(m); }
    Decimal(const Decimal&) = delete;
    Decimal& operator=(const Decimal&) = delete;
    mpz_t m;
    unsigned long f = 0;
};

void timesPowerOfTen(mpz_ptr value, unsigned long exponent) {
    if (exponent == 0) return;
    mpz_t power;
    mpz_init(power);
    mpz_ui_pow_ui(power, 10, exponent);
    mpz_mul(value, value, power);
    mpz_clear(power);
}

// Drops trailing zeros of the fraction.
void tidy(Decimal& v) {
    if (mpz_sgn(v.m) == 0) v.f = 0;
    if (v.f == 0 || !mpz_divisible_ui_p(v.m, 10)) return;
    mpz_t ten;
    mpz_init_set_ui(ten, 10);
    const unsigned long zeros = mpz_remove(v.m, v.m, ten);
    mpz_clear(ten);
    if (zeros > v.f) timesPowerOfTen(v.m, zeros - v.f);  // zeros of the whole part stay
    v.f -= std::min(zeros, v.f);
}

void divide(Decimal& v, const Decimal& d) {
    // Scaled dividend: the divisor loses its point, the dividend keeps max(f - fd, 0) fraction digits.
    const unsigned long fraction = (v.f > d.f ? v.f - d.f : 0) + kExtraQuotientDigits;
    timesPowerOfTen(v.m, fraction + d.f - v.f);
    mpz_cdiv_q(v.m, v.m, d.m);  // the quotient is positive here: rounded up
    v.f = fraction;
    tidy(v);
}

[[noreturn]] void unsupported(std::string_view text) {
    std::fprintf(stderr, "gmp_peer: cannot read: %.*s\n", static_cast<int>(text.size()), text.data());
    std::exit(2);
}

std::string digits(mpz_srcptr n, int base) {
    std::string text(mpz_sizeinbase(n, base < 0 ? -base : base) + 2, '\0');
    mpz_get_str(text.data(), base, n);
    text.resize(text.find('\0'));
    return text;
}

// The value cut to 200 fraction digits, trailing fraction zeros dropped.
std::string shown(Decimal& v) {
    const bool negative = mpz_sgn(v.m) < 0;
    mpz_abs(v.m, v.m);
    if (v.f > kShownFractionDigits) {
        mpz_t power;
        mpz_init(power);
        mpz_ui_pow_ui(power, 10, v.f - kShownFractionDigits);
        mpz_tdiv_q(v.m, v.m, power);
        mpz_clear(power);
        v.f = kShownFractionDigits;
        tidy(v);
    }
    std::string text = digits(v.m, 10);
    if (v.f > 0) {
        if (text.size() <= v.f) text.insert(0, v.f + 1 - text.size(), '0');
        text.insert(text.size() - v.f, 1, '.');
    }
    return negative ? "-" + text : text;
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::string result() {
        std::string out;
        Decimal v;
        if (take("HEX")) {
            expression(v);
            mpz_t power;
            mpz_init(power);
            mpz_ui_pow_ui(power, 10, v.f);
            mpz_tdiv_q(v.m, v.m, power);
            mpz_clear(power);
            out = digits(v.m, -16);
        } else if (take("SQR")) {
            expression(v);
            char buffer[40];
            std::snprintf(buffer, sizeof buffer, "%.15g", std::sqrt(mpz_get_d(v.m) / std::pow(10.0, v.f)));
            out = buffer;
        } else {
            expression(v);
            out = shown(v);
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

    void expression(Decimal& v) {
        term(v);
        while (peek() == '+' || peek() == '-') {
            const bool add = text_[at_++] == '+';
            Decimal w;
            term(w);
            // Aligned to the longer fraction.
            if (v.f < w.f) timesPowerOfTen(v.m, w.f - v.f);
            if (w.f < v.f) timesPowerOfTen(w.m, v.f - w.f);
            v.f = std::max(v.f, w.f);
            add ? mpz_add(v.m, v.m, w.m) : mpz_sub(v.m, v.m, w.m);
            tidy(v);
        }
    }

    void term(Decimal& v) {
        power(v);
        while (peek() == '*' || peek() == '/') {
            const bool multiply = text_[at_++] == '*';
            Decimal w;
            power(w);
            if (multiply) {
                mpz_mul(v.m, v.m, w.m);
                v.f += w.f;
                tidy(v);
            } else {
                const bool negative = (mpz_sgn(v.m) < 0) != (mpz_sgn(w.m) < 0);
                mpz_abs(v.m, v.m);
                mpz_abs(w.m, w.m);
                divide(v, w);
                if (negative) mpz_neg(v.m, v.m);
            }
        }
    }

    void power(Decimal& v) {
        primary(v);
        if (peek() != '^') return;
        ++at_;
        const bool negative = peek() == '-';
        if (negative) ++at_;
        const std::size_t start = at_;
        while (std::isdigit(static_cast<unsigned char>(peek()))) ++at_;
        if (start == at_) unsupported(text_);
        const unsigned long e = std::stoul(std::string(text_.substr(start, at_ - start)));
        if (!negative) {
            mpz_pow_ui(v.m, v.m, e);
            v.f *= e;
            tidy(v);
            return;
        }
        // e divisions, starting from 1 (the bases of the tasks are positive).
        Decimal divisor;
        mpz_swap(divisor.m, v.m);
        divisor.f = v.f;
        mpz_set_ui(v.m, 1);
        v.f = 0;
        for (unsigned long i = 0; i < e; ++i) divide(v, divisor);
    }

    void primary(Decimal& v) {
        if (peek() == '(') {
            ++at_;
            expression(v);
            if (peek() != ')') unsupported(text_);
            ++at_;
            return;
        }
        std::string written;
        bool point = false;
        for (; std::isdigit(static_cast<unsigned char>(peek())) || (peek() == '.' && !point); ++at_) {
            if (peek() == '.') {
                point = true;
                continue;
            }
            written += peek();
            if (point) ++v.f;
        }
        if (written.empty()) unsupported(text_);
        mpz_set_str(v.m, written.c_str(), 10);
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
