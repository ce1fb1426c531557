#pragma once
// The name a save goes to when the dialog's filter has a suffix.
#include <string>
#include <string_view>

namespace lz {

// chosen with suffix appended unless it already ends with it, case included
// (calc gives calc.pdf; calc.PDF gives calc.PDF.pdf), as for text files.
std::u16string withSuffix(std::u16string_view chosen, std::u16string_view suffix);

}  // namespace lz
