// Reading and writing text files of editor lines: line breaks, encodings,
// the limits on lines, and the image that a save writes.
#include <gtest/gtest.h>

#include "model/text_file.h"

namespace lz {
namespace {

using Lines = std::vector<std::u16string>;

// Each case goes through readTextFile. CR LF, a lone CR and LF each end one line, and a break at
// the very end adds no empty line. So "a\n" gives one line, while "\r\r\n" gives two empty lines:
// a CR, then a CR LF.
TEST(TextFileReader, SplitsAtEveryLineBreak) {
    struct Case {
        const char* name;
        std::string bytes;
        Lines lines;
    };
    // The encoding is chosen for the whole file. In the "not UTF-8" case the first bytes are not
    // UTF-8, so the later UTF-8 bytes are read as GBK too. Their last byte has no partner and
    // becomes "?".
    const Case cases[] = {
        {"CR LF", "a\r\nb\r\n", {u"a", u"b"}},
        {"lone CR", "a\rb", {u"a", u"b"}},
        {"LF", "a\nb\n", {u"a", u"b"}},
        {"empty line inside", "a\r\n\r\nb", {u"a", u"", u"b"}},
        {"a final break adds no line", "a\n", {u"a"}},
        {"only a break", "\n", {u""}},
        {"CR then CR LF", "\r\r\n", {u"", u""}},
        {"LF then CR", "a\n\r", {u"a", u""}},
        {"empty file", "", {}},
        {"GBK", "\xD6\xD0\xCE\xC4=1", {u"中文=1"}},
        {"UTF-8", "\xE4\xB8\xAD\xE6\x96\x87\n2", {u"中文", u"2"}},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF" "abc", {u"abc"}},
        {"not UTF-8 is GBK", "\xC4\xE3\xBA\xC3\n\xE4\xB8\xAD", {u"你好", u"涓?"}},
        {"ASCII only", "1+1=2\r\n", {u"1+1=2"}},
    };
    for (const auto& c : cases) {
        const TextFileLines read = readTextFile(c.bytes);
        EXPECT_EQ(read.lines, c.lines) << c.name;
        EXPECT_FALSE(read.lineCut) << c.name;
    }
}

// A CR at the end of one chunk must wait for the next chunk, or "a\r" then "\n" would give an
// extra empty line. A UTF-8 character split across chunks is decoded only once it is whole.
TEST(TextFileReader, ALineBreakMaySpanTwoChunks) {
    TextFileReader reader;
    reader.feed("a\r");
    reader.feed("\nb\xE4\xB8");
    reader.feed("\xAD");
    EXPECT_EQ(reader.finish().lines, (Lines{u"a", u"b中"}));
}

// 999 lines and then "last" make 1000. full() turns true there, and "more" after it is dropped.
TEST(TextFileReader, StopsAfterLine1000) {
    TextFileReader reader;
    std::string line = "1\r\n";
    for (int n = 0; n < 999; ++n) reader.feed(line);
    EXPECT_FALSE(reader.full());
    reader.feed("last\r\nmore\r\n");
    EXPECT_TRUE(reader.full());
    const TextFileLines read = reader.finish();
    ASSERT_EQ(read.lines.size(), 1000u);
    EXPECT_EQ(read.lines.back(), u"last");
}

// A line longer than kMaxTextFileLineLength is cut to exactly that many UTF-16 units and the rest
// of it is skipped up to its break. The next line is still read whole, and lineCut is set.
TEST(TextFileReader, CutsLongLinesOnce) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string utf8Line;
    // 40000 three-byte characters are 120000 bytes, yet the line still comes out at
    // kMaxTextFileLineLength. So the limit counts decoded characters, not bytes.
    for (int k = 0; k < 40000; ++k) utf8Line += "\xE4\xB8\xAD";
    const Case cases[] = {
        {"ASCII", std::string(40000, 'x') + "\nshort"},
        {"far past the bytes kept", std::string(1000000, 'x') + "\nshort"},
        {"UTF-8", utf8Line + "\nshort"},
    };
    for (const auto& c : cases) {
        const TextFileLines read = readTextFile(c.bytes);
        ASSERT_EQ(read.lines.size(), 2u) << c.name;
        EXPECT_EQ(read.lines[0].size(), kMaxTextFileLineLength) << c.name;
        EXPECT_EQ(read.lines[1], u"short") << c.name;
        EXPECT_TRUE(read.lineCut) << c.name;
    }
    // A line of exactly the limit is not counted as cut.
    EXPECT_FALSE(readTextFile(std::string(kMaxTextFileLineLength, 'x')).lineCut);
}

TEST(TextFileImage, WritesCodePage936WithCarriageReturnLineFeed) {
    StateRecord record;
    EXPECT_EQ(textFileImage(record), "");
    record.lines[0] = u"1+1=2";
    record.lines[2] = u"中";
    EXPECT_EQ(textFileImage(record), "1+1=2\r\n\r\n\xD6\xD0\r\n");
    for (int n = 0; n < 30; ++n) record.lines[static_cast<std::size_t>(n)] = u"行" + std::u16string(1, u'a' + n % 26);
    const TextFileLines back = readTextFile(textFileImage(record));
    ASSERT_EQ(back.lines.size(), 30u);
    EXPECT_EQ(back.lines[29], record.lines[29]);
}

// ".TXT" is appended unless the name already ends in ".txt" in any case. "txt" without its dot, a
// trailing space, or ".txt" inside the name all still get it, and an empty name becomes ".TXT".
TEST(TextFileTarget, AppendsTheExtensionUnlessItEndsTheNameInAnyCase) {
    EXPECT_EQ(textFileTarget(u"calc"), u"calc.TXT");
    EXPECT_EQ(textFileTarget(u"calc.txt"), u"calc.txt");
    EXPECT_EQ(textFileTarget(u"book.Txt"), u"book.Txt");
    EXPECT_EQ(textFileTarget(u"书.tXT"), u"书.tXT");
    EXPECT_EQ(textFileTarget(u"txt"), u"txt.TXT");
    EXPECT_EQ(textFileTarget(u".txt.bak"), u".txt.bak.TXT");
    EXPECT_EQ(textFileTarget(u"calc.txt "), u"calc.txt .TXT");
    EXPECT_EQ(textFileTarget(u""), u".TXT");
    EXPECT_EQ(textFileTarget(u"/home/u/calc.TXT"), u"/home/u/calc.TXT");
}

// The refused inputs are an overlong form, an encoded surrogate, a value above U+10FFFF, a lone
// continuation byte and a cut-off sequence. With the third argument true, a cut-off tail is
// dropped instead of refused, so "a" remains.
TEST(DecodeUtf8, RefusesWhatIsNotUtf8) {
    std::u16string out;
    EXPECT_TRUE(decodeUtf8("\xF0\x9F\x98\x80", out));
    EXPECT_EQ(out, u"\U0001F600");
    for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "\xE4\xB8"}) {
        EXPECT_FALSE(decodeUtf8(bad, out)) << bad;
    }
    EXPECT_TRUE(decodeUtf8("a\xE4\xB8", out, true));
    EXPECT_EQ(out, u"a");
}

}  // namespace
}  // namespace lz
