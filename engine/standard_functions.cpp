/*
 * Evaluates the eleven named functions on the leading number of an argument text. The text loses
 * its grouping marks, is rebuilt as ASCII with a digit on each side of the point, and is parsed by
 * from_chars. Except for SGN, the double result is checked for NaN and infinity, printed with 15
 * significant digits, and handed on as digits and a decimal exponent.
 */
#include "engine/standard_functions.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/ascii_text.h"
#include "engine/failure.h"
#include "engine/number_reading.h"
#include "engine/numbers.h"

namespace lz {
namespace {

// NaN marks a domain error and infinity a result beyond the double range, as EXP of 1000 gives.
double checkedResult(double v) {
    if (std::isnan(v)) fail(FailureKind::invalidArgument);
    if (std::isinf(v)) fail(FailureKind::overflow);
    return v;
}

}  // namespace

double readLeadingNumber(std::u16string_view text) {
    std::u16string_view number = leadingNumberText(text);
    bool negative = number.starts_with(u'-');
    if (negative) number.remove_prefix(1);
    const std::size_t point = number.find(u'.');
    const std::string whole = toAscii(number.substr(0, point));
    // Always a digit on both sides of the point, so "", "-" and "." read as 0.
    std::string ascii = negative ? "-" : "";
    ascii += whole.empty() ? "0" : whole;
    ascii += '.';
    if (point != std::u16string_view::npos) ascii += toAscii(number.substr(point + 1));
    ascii += '0';
    double value = 0;
    auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // An out-of-range read with a non-zero whole digit is too large; with only zeros before the
    // point it is too small and is taken as 0.
    if (error == std::errc::result_out_of_range) {
        if (whole.find_first_not_of('0') != std::string::npos) fail(FailureKind::overflow);
        return 0;  // too small for a double
    }
    return value;
}

// Fourteen digits after the point give 15 significant digits: 1234.5 prints as
// 1.23450000000000e+03, which yields the digits 123450000000000 and exponent 3.
std::u16string writeFifteenDigits(double v) {
    if (v == 0) return u"0";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", v);  // d.dddddddddddddde±x
    std::string text(buffer);
    std::size_t e = text.find('e');
    int exponent = std::atoi(text.c_str() + e + 1);
    bool negative = text[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (text[i] != '.') digits += text[i];
    }
    return (negative ? u"-" : u"") + plainDecimalText(digits, exponent);
}

std::u16string standardFunction(std::u16string_view name, std::u16string_view argument) {
    // Grouping marks are removed before reading, so that they do not end the number early.
    double x = readLeadingNumber(removeGroupMarks(argument));
    double v = 0;
    if (name == u"SIN") {
        v = std::sin(x);
    } else if (name == u"COS") {
        v = std::cos(x);
    } else if (name == u"TAN") {
        v = std::tan(x);
    } else if (name == u"LOG") {
        if (!(x > 0)) fail(FailureKind::invalidArgument);
        v = std::log(x);
    } else if (name == u"ABS") {
        v = std::fabs(x);
    } else if (name == u"ATN") {
        v = std::atan(x);
    } else if (name == u"EXP") {
        v = std::exp(x);
    } else if (name == u"FIX") {
        v = std::trunc(x);
    } else if (name == u"INT") {
        v = std::floor(x);
    } else if (name == u"SGN") {
        // SGN answers directly, without the result check or the 15-digit writer.
        return x > 0 ? u"1" : x < 0 ? u"-1" : u"0";
    } else if (name == u"SQR") {
        if (x < 0) fail(FailureKind::invalidArgument);
        v = std::sqrt(x);
    } else {
        fail(FailureKind::invalidArgument);
    }
    return writeFifteenDigits(checkedResult(v));
}

}  // namespace lz
