#include "model/state_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/code_page_936.h"
#include "model/state_defaults.h"

namespace lz {
namespace {

// Every field holds a value of its own, so a field read into the wrong place shows.
StateRecord distinctRecord() {
    StateRecord r;
    for (int i = 0; i < kLineCount; i += 7) r.lines[i] = u"第" + std::u16string(1, u'0' + i % 10) + u"行 1+2=3";
    r.lines[999] = u"最后一行";
    r.decimals = 200;
    r.groupThousands = -1;
    r.groupTenThousands = 2;
    r.copyResult = 3;
    r.saveOnClose = 4;
    r.fontName = u"楷体";
    r.fontSize = 21;
    r.fontBold = 5;
    r.fontItalic = 6;
    r.fontStrikethrough = 7;
    r.fontUnderline = 8;
    r.replaceInput = 9;
    r.formulas = defaultFormulas();
    r.formulas[200] = u"Zzz1|最后";
    r.windowLeft = -123.5f;
    r.windowTop = 1e9f;
    r.windowHeight = 4100.25f;
    r.windowWidth = 5400.75f;
    r.keySound = u"键音02.WAV";
    r.voice = 10;
    r.scrollColumn = -70000;
    r.topLine = 70001;
    r.caretColumn = 501;
    r.caretLine = 1000;
    r.selStartColumn = 11;
    r.selStartLine = 12;
    r.selEndColumn = 13;
    r.selEndLine = 2147483647;
    return r;
}

TEST(StateFileImage, SizesOfEmptyAndDefaultRecords) {
    EXPECT_EQ(encodeStateRecord(StateRecord{}).bytes.size(), 2478u);
    EXPECT_EQ(encodeStateRecord(defaultStateRecord(28800, 18000)).bytes.size(), 2872u);
}

TEST(StateFileImage, DefaultRecordByteForByte) {
    const std::string bytes = encodeStateRecord(defaultStateRecord(28800, 18000)).bytes;
    EXPECT_EQ(bytes.substr(0, 2000), std::string(2000, '\0'));  // 1000 empty lines
    // decimals 24, three 0 flags, saveOnClose -1, then "宋体" (4 bytes in code page 936).
    EXPECT_EQ(bytes.substr(2000, 16), std::string("\x18\0\0\0\0\0\0\0\xFF\xFF\x04\0\xCB\xCE\xCC\xE5", 16));
    // fontSize 14, bold -1, three 0 flags, replaceInput -1, formula count "10".
    EXPECT_EQ(bytes.substr(2016, 16), std::string("\x0E\0\xFF\xFF\0\0\0\0\0\0\xFF\xFF\x02\0" "10", 16));
    // The end: window place as singles (14400, 9000, 4100, 5400), "键音01.WAV",
    // voice -1, eight 32-bit view fields.
    std::string tail = bytes.substr(bytes.size() - 16 - 12 - 2 - 32);
    float place[4];
    std::memcpy(place, tail.data(), 16);
    EXPECT_EQ(place[0], 14400.0f);
    EXPECT_EQ(place[1], 9000.0f);
    EXPECT_EQ(place[2], 4100.0f);
    EXPECT_EQ(place[3], 5400.0f);
    EXPECT_EQ(tail.substr(16, 14), std::string("\x0A\0\xBC\xFC\xD2\xF4" "01.WAV\xFF\xFF", 14));
    EXPECT_EQ(tail.substr(30), std::string(32, '\0'));
}

TEST(StateFileImage, IntegersAreLittleEndian) {
    StateRecord r;
    r.selEndLine = 0x01020304;
    r.decimals = 0x0506;
    const std::string bytes = encodeStateRecord(r).bytes;
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\x04\x03\x02\x01");
    EXPECT_EQ(bytes.substr(2000, 2), "\x06\x05");
}

TEST(StateFileImage, RoundTripKeepsEveryField) {
    const StateRecord original = distinctRecord();
    StateRecord read;
    ASSERT_TRUE(decodeStateRecord(encodeStateRecord(original).bytes, read));
    EXPECT_EQ(read.lines, original.lines);
    EXPECT_EQ(read.formulas, original.formulas);
    EXPECT_EQ(read, original);
}

TEST(StateFileImage, CharactersOutsideCodePage936BecomeQuestionMarks) {
    struct Case {
        std::u16string written;
        std::u16string read;
    };
    const Case cases[] = {
        {u"1+1=2", u"1+1=2"},
        {u"三加五＝８", u"三加五＝８"},
        {u"a😀b", u"a?b"},                      // a surrogate pair is one character
        {u"x한y", u"x?y"},                      // Hangul is not in the code page
        {std::u16string(u"p\xD800q"), u"p?q"},  // an unpaired surrogate
        {u"€", u"€"},
    };
    for (const Case& c : cases) {
        StateRecord r;
        r.lines[0] = c.written;
        StateRecord read;
        ASSERT_TRUE(decodeStateRecord(encodeStateRecord(r).bytes, read));
        EXPECT_EQ(read.lines[0], c.read);
    }
}

TEST(StateFileImage, TooLongTextIsCutAtLastWholeCharacter) {
    struct Case {
        std::u16string text;
        std::size_t expectedLength;  // characters kept
        bool cut;
    };
    const std::u16string han32768(32768, u'中');
    const Case cases[] = {
        {std::u16string(65535, u'1'), 65535, false},
        {std::u16string(65536, u'1'), 65535, true},
        {u"a" + han32768, 32768, true},   // 1 + 32767 * 2 bytes = 65535
        {han32768, 32767, true},          // 65534 bytes; half a character does not fit
        {std::u16string(32767, u'中') + u"a", 32768, false},
    };
    for (const Case& c : cases) {
        StateRecord r;
        r.lines[5] = c.text;
        StateImage image = encodeStateRecord(r);
        EXPECT_EQ(image.textCut, c.cut);
        StateRecord read;
        ASSERT_TRUE(decodeStateRecord(image.bytes, read));
        EXPECT_EQ(read.lines[5], c.text.substr(0, c.expectedLength));
        EXPECT_EQ(read.lines[6], u"");
    }
}

TEST(StateFileImage, TrailingBytesAreIgnored) {
    const StateRecord original = distinctRecord();
    std::string bytes = encodeStateRecord(original).bytes + std::string(5000, '\x7F');
    StateRecord read;
    ASSERT_TRUE(decodeStateRecord(bytes, read));
    EXPECT_EQ(read, original);
}

// A file cut anywhere gives "not whole", never a crash; what was read whole stays.
TEST(StateFileImage, EveryTruncationIsReportedAndKeepsFieldsBeforeIt) {
    const StateRecord original = distinctRecord();
    const std::string bytes = encodeStateRecord(original).bytes;
    const StateRecord base = defaultStateRecord(28800, 18000);
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        StateRecord read = base;
        ASSERT_FALSE(decodeStateRecord(std::string_view(bytes).substr(0, size), read)) << size;
        EXPECT_EQ(read.selEndLine, base.selEndLine) << size;  // the last field is never whole
    }
    // Cut inside the last field: everything before it was read.
    StateRecord read = base;
    ASSERT_FALSE(decodeStateRecord(std::string_view(bytes).substr(0, bytes.size() - 1), read));
    read.selEndLine = original.selEndLine;
    EXPECT_EQ(read, original);
    // Cut inside line 2: line 1 read, line 2 and the rest from the base.
    StateRecord early = base;
    const std::size_t line1 = 2 + toCodePage936(original.lines[0]).size();
    ASSERT_FALSE(decodeStateRecord(std::string_view(bytes).substr(0, line1 + 1), early));
    EXPECT_EQ(early.lines[0], original.lines[0]);
    EXPECT_EQ(early.decimals, base.decimals);
    EXPECT_EQ(early.formulas, base.formulas);
}

TEST(StateFileImage, HugeCountsInGarbageDoNotReadPastTheEnd) {
    const std::string garbage(3000, '\xFF');
    StateRecord read;
    EXPECT_FALSE(decodeStateRecord(garbage, read));
}

}  // namespace
}  // namespace lz
