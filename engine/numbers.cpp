/*
 * Each public number operation first tries its fast path and returns that text when there is one;
 * otherwise the digit-by-digit operation in literal computes it. Tidying and mark removal always
 * go straight to literal.
 */
#include "engine/numbers.h"

#include <utility>

#include "engine/failure.h"
#include "engine/numbers_fast.h"
#include "engine/numbers_literal.h"

namespace lz {

std::u16string addNumbers(std::u16string_view a, std::u16string_view b) {
    if (auto sum = fast::addNumbers(a, b)) return *std::move(sum);
    return literal::addNumbers(a, b);
}

std::u16string subtractNumbers(std::u16string_view a, std::u16string_view b) {
    if (auto difference = fast::subtractNumbers(a, b)) return *std::move(difference);
    return literal::subtractNumbers(a, b);
}

std::u16string multiplyNumbers(std::u16string_view a, std::u16string_view b) {
    if (auto product = fast::multiplyNumbers(a, b)) return *std::move(product);
    return literal::multiplyNumbers(a, b);
}

std::u16string divideNumbers(std::u16string_view a, std::u16string_view b) {
    if (auto quotient = fast::divideNumbers(a, b)) return *std::move(quotient);
    return literal::divideNumbers(a, b);
}

std::u16string tidyNumber(std::u16string_view s) { return literal::tidyNumber(s); }

// The length is checked here because literal::tidyInPlace does no check of its own, while
// literal::tidyNumber checks before it copies.
void tidyNumberInPlace(std::u16string& s) {
    checkLength(s.size());
    literal::tidyInPlace(s);
}

std::u16string removeGroupMarks(std::u16string_view s) { return literal::removeGroupMarks(s); }

}  // namespace lz
