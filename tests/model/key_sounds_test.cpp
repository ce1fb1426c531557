// Which sounds typing and Enter play, in click and voice mode.
#include <gtest/gtest.h>

#include "model/key_sounds.h"
#include "tests/model/editor_fakes.h"

namespace lz::testing {
namespace {

// Each case runs twice. With voice -1 the code's spoken file is expected, or nothing when
// voiceFile is empty. With voice 0 every code, 0 included, gets the record's keySound click. ASCII
// and full-width forms of a sign share one file, while other characters, backspace (8) among them,
// fall back to the click.
TEST(KeySoundFor, ChoosesBetweenSpokenFilesAndTheClick) {
    struct Case {
        char16_t code;
        std::u16string voiceFile;  // empty: nothing
    };
    const Case cases[] = {
        {u'0', u"零.wav"},   {u'7', u"七.wav"},     {u'9', u"九.wav"},     {u'+', u"加.wav"},
        {u'＋', u"加.wav"},  {u'-', u"减.wav"},     {u'－', u"减.wav"},    {u'*', u"乘以.wav"},
        {u'×', u"乘以.wav"}, {u'÷', u"除以.wav"},   {u'/', u"除以.wav"},   {u'{', u"左括号.wav"},
        {u']', u"右括号.wav"}, {u'.', u"点.wav"},   {u'＾', u"寡.wav"},    {u'^', u"寡.wav"},
        {u'加', u"键音01.WAV"}, {u'（', u"键音01.WAV"}, {u'a', u"键音01.WAV"}, {8, u"键音01.WAV"},
        {0, u""},
    };
    StateRecord r;
    r.keySound = u"键音01.WAV";
    for (const auto& c : cases) {
        r.voice = -1;
        EXPECT_EQ(keySoundFor(c.code, r).value_or(u""), c.voiceFile) << int(c.code);
        r.voice = 0;
        EXPECT_EQ(keySoundFor(c.code, r), std::optional<std::u16string>(u"键音01.WAV")) << int(c.code);
    }
    // An empty keySound or "没声" silences both typing and Enter even with voice -1. keySound is
    // restored after each pass so the next value starts from a working sound.
    for (const char16_t* off : {u"", u"没声"}) {
        r.keySound = off;
        r.voice = -1;
        EXPECT_FALSE(keySoundFor(u'1', r));
        EXPECT_FALSE(enterSoundFor(r));
        r.keySound = u"键音01.WAV";
    }
}

// "1+2" and Enter speak each typed key and then "等于", but no file is played for the result 3.
TEST(KeySounds, VoiceSpeaksTheKeysAndEqualsButNotTheResult) {
    EditorFixture f;
    f.record().keySound = u"键音01.WAV";
    f.record().voice = -1;
    f.type(u"1+2\r");
    EXPECT_EQ(f.sound.played, (std::vector<std::u16string>{u"一.wav", u"加.wav", u"二.wav", u"等于.wav"}));
}

// One click is for the key "1" and two for the Enter that evaluates the line.
TEST(KeySounds, ClickModeClicksTwiceOnAnEvaluatedEnter) {
    EditorFixture f;
    f.record().keySound = u"键音02.WAV";
    f.record().voice = 0;
    f.type(u"1\r");
    EXPECT_EQ(f.sound.played, std::vector<std::u16string>(3, u"键音02.WAV"));
}

TEST(KeySounds, SilentWhenSoundsAreOff) {
    EditorFixture f;
    f.record().keySound = u"没声";
    f.record().voice = -1;
    f.type(u"12\r");
    EXPECT_TRUE(f.sound.played.empty());
}

}  // namespace
}  // namespace lz::testing
