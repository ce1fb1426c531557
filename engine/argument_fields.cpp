/*
 * Splits argument text into comma-separated views that point into the caller's text and live no
 * longer than it.
 */
#include "engine/argument_fields.h"

#include <algorithm>

#include "engine/failure.h"

namespace lz {

std::vector<std::u16string_view> argumentFields(std::u16string_view arguments) {
    const auto commas = static_cast<std::size_t>(std::ranges::count(arguments, u','));
    checkLength(commas + 1);
    std::vector<std::u16string_view> fields;
    fields.reserve(commas + 1);
    for (;;) {
        const std::size_t comma = arguments.find(u',');
        fields.push_back(arguments.substr(0, comma));
        // The last piece has no comma after it, so u"a,,b" yields a, an empty field, then b.
        if (comma == std::u16string_view::npos) return fields;
        arguments.remove_prefix(comma + 1);
    }
}

}  // namespace lz
