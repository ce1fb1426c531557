#pragma once
// The name a save goes to when the dialog's filter has a suffix.
#include <string>
#include <string_view>

namespace lz {

// chosen with suffix appended unless it already ends with it in any case
// (calc gives calc.pdf; calc.PDF and book.txt stay as they are): on this file
// system book.txt and book.TXT are different files, and book.txt.TXT is what
// nobody wants.
std::u16string withSuffix(std::u16string_view chosen, std::u16string_view suffix);

}  // namespace lz
