#pragma once
// Long number texts the engine has just written, kept with their big
// integers. A long power or product goes into the working text as digits and
// is read back by the next operator a moment later; the memo spares that
// reading, which on a number of ten thousand digits costs more than the
// power that made it.
#include <gmp.h>

#include <cstddef>
#include <string_view>

namespace lz {

// Texts shorter than this are read faster than they are kept.
inline constexpr std::size_t kMemoMinimumLength = 2000;

// Keeps text with the integer its digits spell, point and sign left out
// ("-12.50" spells 1250). The caller vouches for that.
void rememberNumberText(std::u16string_view text, mpz_srcptr digitsValue);

// Sets digitsValue to what text's digits spell when text is one of the last
// texts kept on this thread; false, and digitsValue untouched, otherwise.
bool recallNumberText(std::u16string_view text, mpz_ptr digitsValue);

}  // namespace lz
