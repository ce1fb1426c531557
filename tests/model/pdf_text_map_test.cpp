/*
 * Checks the rewriting of radical characters in a PDF ToUnicode map to the ideographs they look
 * like. equivalentIdeograph maps one code point and returns any other code point unchanged.
 * withIdeographsForRadicals changes only destination values: bfchar targets, bfrange entries
 * covering a single code, and bracketed bfrange arrays. A result above U+FFFF is written as a
 * UTF-16 surrogate pair.
 */
#include "model/pdf_text_map.h"

#include <gtest/gtest.h>

#include "model/radical_ideographs.h"

namespace lz {
namespace {

TEST(PdfTextMap, RadicalsReadAsTheirIdeographs) {
    EXPECT_EQ(equivalentIdeograph(U'\u2EC6'), U'角');
    EXPECT_EQ(equivalentIdeograph(U'\u2F49'), U'月');
    EXPECT_EQ(equivalentIdeograph(U'\u2F47'), U'日');
    EXPECT_EQ(equivalentIdeograph(U'\u2EDA'), U'页');
    EXPECT_EQ(equivalentIdeograph(U'\u2E87'), U'\U00020628');
    EXPECT_EQ(equivalentIdeograph(U'角'), U'角');
    EXPECT_EQ(equivalentIdeograph(U'7'), U'7');
}

// The map as Qt writes it for 伍角 年月日 页 with a font that shares glyphs.
TEST(PdfTextMap, OnlyTheCharactersGivenAreReplaced) {
    const std::string map =
        "/CMapName /Adobe-Identity-UCS def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
        "2 beginbfchar\n<2EC6> <2EC6>\n<0005> <2F49>\nendbfchar\n"
        "4 beginbfrange\n"
        "<0000> <0000> <0000>\n"
        "<0001> <0003> [<4F0D> <2EC6> <5E74> ]\n"
        "<0007> <0007> <2F47>\n"
        "<0008> <0009> <2EDA>\n"
        "<000A> <000A> [<D840DC00> <2E87>]\n"
        "endbfrange\nendcmap\n";
    // Source codes such as the left-hand <2EC6> are not touched, and neither is an existing
    // surrogate pair.
    const std::string expected =
        "/CMapName /Adobe-Identity-UCS def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
        "2 beginbfchar\n<2EC6> <89D2>\n<0005> <6708>\nendbfchar\n"
        "4 beginbfrange\n"
        "<0000> <0000> <0000>\n"
        "<0001> <0003> [<4F0D> <89D2> <5E74> ]\n"
        "<0007> <0007> <65E5>\n"
        "<0008> <0009> <2EDA>\n"  // counts up from its first: left as it is
        "<000A> <000A> [<D840DC00> <D841DE28>]\n"
        "endbfrange\nendcmap\n";
    EXPECT_EQ(withIdeographsForRadicals(map), expected);
}

}  // namespace
}  // namespace lz
