#include "speech/tts/japanese/japanese_g2p.h"

#include <gtest/gtest.h>

#include "platform/testing/temp_folder.h"
#include "speech/tts/japanese/japanese_cutlet.h"
#include "speech/tts/japanese/japanese_kana_rules.h"
#include "speech/tts/japanese/japanese_mecab_dictionary.h"
#include "speech/tts/japanese/testing/mecab_dictionary_builder.h"

namespace korvane::speech {
namespace {

namespace cutlet = JapaneseCutlet;

TEST(JapaneseKanaRulesTest, ReadingsFollowTheTableAndItsContextRules) {
    const struct {
        const char* hira;
        const char* phonemes;
    } readings[] = {
        {"きゃ", "kʲa"},  {"みぇ", "mʲe"}, {"っか", "ʔka"}, {"っゃ", ""},
        {"んぱ", "mpa"},  {"んか", "ŋka"}, {"んち", "ɲʨi"}, {"んた", "nta"},
        {"ん", "ɴ"},      {"んあ", "ɴa"},  {"かー", "kaː"}, {"さゝ", "sasa"},
        {"かゞ", "kaɡa"}, {"ゞ", ""},      {"ぁ", ""},      {"ヷ", "va"},
    };
    for (const auto& c : readings)
        EXPECT_EQ(cutlet::wordPhonemes({"\u6F22", c.hira, 6}), c.phonemes) << c.hira;
    // Plain ASCII passes through whatever its category; symbols go through the table or stay;
    // another category says nothing.
    EXPECT_EQ(cutlet::wordPhonemes({"don't", "", 2}), "don't");
    EXPECT_EQ(cutlet::wordPhonemes({"a\r\nb", "", 6}), "a\r\nb");
    EXPECT_EQ(cutlet::wordPhonemes({"「", "", 3}), "“");
    EXPECT_EQ(cutlet::wordPhonemes({"＠。", "", 3}), "＠.");
    EXPECT_EQ(cutlet::wordPhonemes({"\u6F22", "かん", 2}), "");
}

TEST(JapaneseCutletTest, NumbersAndWidthsAreNormalisedBeforeTokenizing) {
    const struct {
        const char* digits;
        const char* reading;
    } numbers[] = {
        {"10", "じゅう"},
        {"15", "じゅうご"},
        {"20", "にじゅう"},
        {"300", "さんびゃく"},
        {"1000", "せん"},
        {"1234", "せんにひゃくさんじゅうよん"},
        {"10000", "いちまん"},
        {"11000", "いちまんいっせん"},
        {"10000000", "いっせんまん"},
        {"100000000", "いちおく"},
        {"100010000", "いちおくいちまん"},
        {"007", "なな"},
        {"0", "ゼロ"},
        {"1234567890", "いちにさんよんごろくななはちきゅうゼロ"},
    };
    for (const auto& c : numbers)
        EXPECT_EQ(cutlet::readNumber(c.digits), c.reading) << c.digits;
    EXPECT_EQ(cutlet::normalize("3時"), " さん時");
    EXPECT_EQ(cutlet::normalize("5〜10"), " ごから じゅう");
    EXPECT_EQ(cutlet::normalize("〜あ"), "〜あ");
    EXPECT_EQ(cutlet::normalize("２０"), " にじゅう");
    EXPECT_EQ(cutlet::normalize("ㇰ1.5"), "ク いち. ご");
    EXPECT_EQ(cutlet::normalizeHalfWidthKatakana("ｶﾞｷﾞ"), "ガギ");
    EXPECT_EQ(cutlet::normalizeHalfWidthKatakana("～5"), "〜5");
    EXPECT_EQ(cutlet::normalizeHalfWidthKatakana("～a"), "～a");
    EXPECT_EQ(cutlet::toHiragana("ガッコー"), "がっこー");
    EXPECT_EQ(cutlet::fixGlottalStopSpacing("a ʔka, ʔ ka ʔ “x”"), "aʔka, ʔkaʔ “x”");
}

class JapaneseG2PTest : public ::testing::Test {
protected:
    JapaneseG2PTest() {
        testing::writeJapaneseFrontEndAssets(folder_.path());
        auto loaded = JapaneseG2P::load(folder_.path());
        EXPECT_TRUE(loaded.ok()) << loaded.error().message;
        if (loaded)
            g2p_ = std::move(*loaded);
    }

    platform::testing::TempFolder folder_;
    std::shared_ptr<JapaneseG2P> g2p_;
};

TEST_F(JapaneseG2PTest, TextBecomesSpacedPhonemesWithGroupsMarksAndNumbers) {
    ASSERT_TRUE(g2p_);
    const struct {
        const char* text;
        const char* phonemes;
    } cases[] = {
        // 日本 and 語 together spell a word of the list: one group, no space inside.
        {"日本語は", "ɲihoŋɡo βa"},
        {"日本 は", "ɲihoɴ βa"},
        {"「こんにちは」。", "“koɲɲiʨiβa”."},
        {"はい「こんにちは」", "βa i “koɲɲiʨiβa”"},
        {"3時", "saɴ ʥi"},
        {"学校・東京", "ɡaʔkoː toːkʲoː"},
        {"（日本）", "«ɲihoɴ»"},
        {"カタカナ", "katakana"},
        {"abc 日本", "abc ɲihoɴ"},
    };
    for (const auto& c : cases) {
        auto phonemes = g2p_->phonemize(c.text);
        ASSERT_TRUE(phonemes.ok()) << c.text << ": " << phonemes.error().message;
        EXPECT_EQ(*phonemes, c.phonemes) << c.text;
    }
    EXPECT_EQ(g2p_->phonemize(" \n ").error().message,
              "KokoroAne input processing failed: Japanese G2P received empty text.");
    // Unknown kanji (category 2) say nothing; the message quotes the text as given.
    EXPECT_EQ(g2p_->phonemize(" 漢 ").error().message,
              "KokoroAne input processing failed: Japanese G2P produced no phonemes for ' 漢 '.");
    EXPECT_TRUE(g2p_->phonemize("日本").ok());
}

TEST_F(JapaneseG2PTest, TheTokenizerSkipsWhitespaceAndFindsTheCheapestPath) {
    auto dictionary = JapaneseMecabDictionary::load(folder_.path());
    ASSERT_TRUE(dictionary.ok()) << dictionary.error().message;
    const JapaneseTokenizer tokenizer(*dictionary);
    EXPECT_TRUE(tokenizer.tokenize("").empty());
    EXPECT_TRUE(tokenizer.tokenize(" \u3000\t").empty());
    const auto words = tokenizer.tokenize(" 日本　語 ");
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0], (JapaneseTokenizer::Word{"日本", "ニホン", "ニホン", 2, false}));
    EXPECT_EQ(words[1].surface, "語");
    // A kana run is one unknown word of its category; the run of ASCII letters too.
    const auto unknown = tokenizer.tokenize("ぬぬぬぬぬabc");
    ASSERT_EQ(unknown.size(), 2u);
    EXPECT_EQ(unknown[0], (JapaneseTokenizer::Word{"ぬぬぬぬぬ", "", "", 6, true}));
    EXPECT_EQ(unknown[1], (JapaneseTokenizer::Word{"abc", "", "", 5, true}));
    EXPECT_EQ(JapaneseG2P::parseWordList("a\r\n b \u2028\n\nc\u0085d\t"),
              (JapaneseCutlet::WordList{"a", "b", "c", "d"}));
}

}  // namespace
}  // namespace korvane::speech
