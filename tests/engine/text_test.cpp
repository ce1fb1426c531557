/*
 * Checks that trimBlanks removes only the spaces at either end and keeps a tab.
 */
#include "engine/text.h"

#include <gtest/gtest.h>

namespace lz {
namespace {

TEST(TrimBlanks, TrimsSpacesOnly) {
    EXPECT_EQ(trimBlanks(u"  1+2 "), u"1+2");
    EXPECT_EQ(trimBlanks(u"   "), u"");
    EXPECT_EQ(trimBlanks(u"\t1"), u"\t1");
}

}  // namespace
}  // namespace lz
