/*
 * Derives short control names from longer help and heading texts.
 */
#include "model/accessible_texts.h"

namespace lz::accessible_texts {

std::u16string_view firstHelpPiece(std::u16string_view help) {
    return help.substr(0, help.find_first_of(u"\r\n"));
}

std::u16string_view withoutColon(std::u16string_view heading) {
    while (!heading.empty() && (heading.back() == u'：' || heading.back() == u':')) heading.remove_suffix(1);
    return heading;
}

}  // namespace lz::accessible_texts
