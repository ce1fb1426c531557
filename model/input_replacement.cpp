/*
 * Maps one typed UTF-16 unit to the form the editor shows: operator words and signs become ＋, －,
 * ×, ÷ or ＾, every bracket kind becomes ( or ), and anything else passes unchanged, "-" included.
 */
#include "model/input_replacement.h"

namespace lz {

char16_t replacedInput(char16_t typed) {
    switch (typed) {
        case u'加': case u'+': return u'＋';
        case u'减': case u'_': return u'－';
        case u'乘': case u'＊': case u'*': return u'×';
        case u'除': case u'／': case u'/': return u'÷';
        case u'（': case u'［': case u'｛': case u'[': case u'{': return u'(';
        case u'）': case u'］': case u'｝': case u']': case u'}': return u')';
        case u'^': return u'＾';
        default: return typed;
    }
}

}  // namespace lz
