#include "speech/tts/luxtts/luxtts_g2p.h"

#include <gtest/gtest.h>

#include "core/testing/temp_folder.h"
#include "speech/tts/testing/luxtts_g2p_fixture.h"

namespace korvane::speech {
namespace {

// A small lexicon: key, mid, final, unstr, vowel, pause, start, rvar.
constexpr std::string_view kConverterLexicon =
    "cat\tk\u02C8\u00E6t\t\t\t\tk\u02C8\u00E6\u0294\n"
    "dog\td\u02C8\u0254\u0261\t\t\t\td\u02C8\u0254\u02D0\u0261\n"
    "bus\tb\u02C8\u028Cs\n"
    "go\t\u0261\u02C8o\u028A\t\u0261\u02C8o\u028A\u02D0\n"
    "lead\tl\u02C8\u025Bd\n"
    "read\t\u0279\u02C8i\u02D0d\n"
    "to\tt\u02C8u\u02D0\n"
    "two\tt\u02C8u\u02D0\n"
    "have\th\u02C8\u00E6v\n"
    "not\tn\u02C8\u0251t\n"
    "and\t\u02C8\u00E6nd\n"
    "a\t\u0259\n"
    "lot\tl\u02C8\u0251t\n"
    "of\t\u028Cv\n"
    "in\t\u026An\n"
    "fact\tf\u02C8\u00E6kt\n"
    "their\t\u00F0\u02C8\u025B\u0259\t\t\u00F0\u0259\t\u00F0\u02C8\u025B\u0259\u0279\n"
    "am\t\u00E6m\n"
    "Mc\tm\u02C8\u00E6k\n"
    "Donald\td\u02C8\u0251n\u0259ld\n"
    "well-known\tw\u02C8\u025Bln\u02C8o\u028An\n";

constexpr std::string_view kConverterRules = R"({
  "phrases": {
    "of course": {"mid": "ʌv kˈɔːɹs", "flags": ["$atend"]},
    "a lot": {"final": "ə lˈɑːʔ"},
    "a lot of": {"mid": "ə lˈɑːɾəv"},
    "in fact": {"start": "ɪnfˈækt", "startcap": "ˈɪnfˈækt"}
  },
  "homographs": {"lead": {"verb": "lˈiːd"}, "read": {"past": "ɹˈɛd"}},
  "flag_sets": {"verbf": ["to"], "pastf": ["have"], "verbextend": ["not"], "pause": ["and"],
                "allcaps": ["cat"]},
  "letters": {"a": "eɪ", "b": "biː", "c": "siː", "i": "aɪ", "s": "ɛs"}
})";

class LuxTtsG2pTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::writeLuxTtsResources(folder_.path(), kConverterLexicon, kConverterRules);
        auto loaded = testing::loadLuxTtsResources(folder_.path());
        ASSERT_TRUE(loaded) << loaded.error().message;
        g2p_ = std::move(*loaded);
    }

    korvane::testing::TempFolder folder_;
    LuxTtsG2p g2p_;
};

TEST_F(LuxTtsG2pTest, PhonemeStepsPlaceStressEndingsAndFirstPhonemes) {
    EXPECT_EQ(LuxTtsG2p::placeStress("k\u02C8\u00E6\u02CCt", U'\u02C8'), "k\u02C8\u00E6t");
    EXPECT_EQ(LuxTtsG2p::placeStress("pst", U'\u02CC'), "\u02CCpst");
    EXPECT_EQ(LuxTtsG2p::placeStress("", U'\u02C8'), "\u02C8");

    EXPECT_EQ(LuxTtsG2p::addPluralSuffix("b\u028Cs"), "b\u028Cs\u026Az");
    EXPECT_EQ(LuxTtsG2p::addPluralSuffix("w\u026A\u0283"), "w\u026A\u0283\u026Az");
    EXPECT_EQ(LuxTtsG2p::addPluralSuffix("k\u00E6t"), "k\u00E6ts");
    EXPECT_EQ(LuxTtsG2p::addPluralSuffix("d\u0254\u0261"), "d\u0254\u0261z");
    EXPECT_EQ(LuxTtsG2p::addPluralSuffix(""), "");

    EXPECT_EQ(LuxTtsG2p::firstPhoneme("\u02C8\u00E6t"), U'\u00E6');
    EXPECT_EQ(LuxTtsG2p::firstPhoneme("\u02C8\u02CC"), std::nullopt);
    EXPECT_EQ(LuxTtsG2p::firstPhoneme(""), std::nullopt);
}

TEST_F(LuxTtsG2pTest, SplitsAtCaseChangesAndSpellsLetters) {
    const struct {
        const char* word;
        std::vector<std::string> parts;
    } splits[] = {
        {"iPhone", {"i", "Phone"}}, {"McDonald", {"Mc", "Donald"}},     {"NASA", {"NASA"}},
        {"hello", {"hello"}},       {"HTMLParser", {"HTML", "Parser"}}, {"ABC1d", {"ABC", "1d"}},
        {"O'Neil", {"O'", "Neil"}},
    };
    for (const auto& c : splits)
        EXPECT_EQ(LuxTtsG2p::splitCase(c.word), c.parts) << c.word;

    EXPECT_EQ(g2p_.spellLetters("a1B"), "\u02CCe\u026Ab\u02C8i\u02D0");
    EXPECT_EQ(g2p_.spellLetters("123"), "");
    // A letter without a name contributes its stress mark alone.
    EXPECT_EQ(g2p_.spellLetters("az"), "\u02CCe\u026A\u02C8");

    EXPECT_TRUE(g2p_.isSpelledAcronym("AB"));
    for (const char* word : {"A", "A'B", "A1", "CAT", "Ab"})
        EXPECT_FALSE(g2p_.isSpelledAcronym(word)) << word;
}

TEST_F(LuxTtsG2pTest, ReadsWordsOutsideTheLexiconFromStemsCaseAndLetters) {
    const struct {
        const char* word;
        const char* pronunciation;
    } cases[] = {
        {"cats", "k\u02C8\u00E6ts"},
        {"dogs", "d\u02C8\u0254\u0261z"},
        {"bus's", "b\u02C8\u028Cs\u026Az"},
        {"dog\u2019s", "d\u02C8\u0254\u0261z"},
        {"dogs'", "d\u02C8\u0254\u0261z"},
        {"McDonald", "m\u02C8\u00E6k d\u02C8\u0251n\u0259ld"},
        {"iCat", "\u02C8a\u026A k\u02C8\u00E6t"},
        {"abc", "\u02CCe\u026Ab\u02CCi\u02D0s\u02C8i\u02D0"},
        {"SB", "\u02CC\u025Bsb\u02C8i\u02D0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(g2p_.fallbackWord(c.word), c.pronunciation) << c.word;
}

TEST_F(LuxTtsG2pTest, TriggerKeysReadContractionsAndThePronoun) {
    const struct {
        const char* word;
        std::optional<std::string> key;
    } cases[] = {
        {"won't", "will"},   {"Can't", "can"}, {"shan't", "shall"}, {"didn\u2019t", "did"},
        {"we'll", "will"},   {"I've", "have"}, {"it's", "is"},      {"I", "i"},
        {"i", std::nullopt}, {"Read", "read"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LuxTtsG2p::triggerKey(c.word), c.key) << c.word;
}

TEST_F(LuxTtsG2pTest, ChoosesEachFormFromItsContext) {
    const struct {
        const char* text;
        const char* phonemes;
    } cases[] = {
        // Homograph forms expected after a trigger word, and how far the expectation reaches.
        {"to lead", "t\u02C8u\u02D0 l\u02C8i\u02D0d"},
        {"to cat lead", "t\u02C8u\u02D0 k\u02C8\u00E6t l\u02C8\u025Bd"},
        {"to not lead", "t\u02C8u\u02D0 n\u02C8\u0251t l\u02C8i\u02D0d"},
        {"have cat read", "h\u02C8\u00E6v k\u02C8\u00E6t \u0279\u02C8\u025Bd"},
        {"have cat dog read",
         "h\u02C8\u00E6v k\u02C8\u00E6t d\u02C8\u0254\u0261 \u0279\u02C8i\u02D0d"},
        // The run's last word takes its final form; a word before a pause word or a quote its
        // pause form, but a pause word needs two words before it.
        {"go cat", "\u0261\u02C8o\u028A k\u02C8\u00E6t"},
        {"cat go", "k\u02C8\u00E6t \u0261\u02C8o\u028A\u02D0"},
        {"cat dog and bus",
         "k\u02C8\u00E6t d\u02C8\u0254\u02D0\u0261 \u02C8\u00E6nd b\u02C8\u028Cs"},
        {"cat and bus", "k\u02C8\u00E6t \u02C8\u00E6nd b\u02C8\u028Cs"},
        {"cat \"dog", "k\u02C8\u00E6\u0294 d\u02C8\u0254\u0261"},
        {"\"cat dog", "k\u02C8\u00E6t d\u02C8\u0254\u0261"},
        // The unstressed form where nothing stressed follows, joined to a following vowel.
        {"their am", "\u00F0\u0259\u0279 \u00E6m"},
        {"their cat", "\u00F0\u02C8\u025B\u0259 k\u02C8\u00E6t"},
        // Phrases: the longest accepted one; start and end forms only in their place.
        {"a lot of cat", "\u0259 l\u02C8\u0251\u02D0\u027E\u0259v k\u02C8\u00E6t"},
        {"a lot \"of cat", "\u0259 l\u02C8\u0251t \u028Cv k\u02C8\u00E6t"},
        {"cat a lot", "k\u02C8\u00E6t \u0259 l\u02C8\u0251\u02D0\u0294"},
        {"a lot cat", "\u0259 l\u02C8\u0251t k\u02C8\u00E6t"},
        {"of course cat", "\u028Cv k\u02C8\u0254\u02D0\u0279s k\u02C8\u00E6t"},
        {"In fact", "\u02C8\u026Anf\u02C8\u00E6kt"},
        {"cat in fact", "k\u02C8\u00E6t \u026An f\u02C8\u00E6kt"},
        // Capitals spelled unless read as a word; compounds whole or part by part.
        {"BAC CAT", "b\u02CCi\u02D0\u02CCe\u026As\u02C8i\u02D0 k\u02C8\u00E6t"},
        {"well-known", "w\u02C8\u025Bln\u02C8o\u028An"},
        {"cat-dog", "k\u02C8\u00E6td\u02C8\u0254\u0261"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(g2p_.convert(c.text), c.phonemes) << c.text;
}

TEST_F(LuxTtsG2pTest, CutsClauseRunsAtSentenceMarks) {
    const std::string cat = "k\u02C8\u00E6t", dog = "d\u02C8\u0254\u0261";
    const struct {
        const char* text;
        std::string phonemes;
    } cases[] = {
        {"", ""},
        {" \t\n ", ""},
        {",", ","},
        {"; :", "; :"},
        {"cat, dog. cat!", cat + ", " + dog + "." + cat + "!"},
        {"cat .. dog", cat + ".." + dog},
        {"cat.dog", cat + " d\u02C8\u0251\u02D0t " + dog},
        {"cat!dog", cat + " \u02C8\u025Bkskl\u0259m\u02CCe\u026A\u0283\u0259n " + dog},
        {"cat,dog", cat + " " + dog},
        {"cat - dog", cat + " " + dog},
        {"cat \u2014 dog", cat + "; " + dog},
        {"cat\u2013dog", cat + "; " + dog},
        {"cat (dog) cat", "k\u02C8\u00E6\u0294 d\u02C8\u0254\u02D0\u0261 " + cat},
        {"cat \u0663", cat},
        // A run closed by an ellipsis or an in-word question mark stays apart from the next.
        {"cat\u2026dog", cat + " " + dog},
        {"cat\u2026 dog\u2026", cat + " " + dog},
        {"cat?dog", cat + " " + dog},
        {"cat\u2026, dog", cat + ", " + dog},
    };
    for (const auto& c : cases)
        EXPECT_EQ(g2p_.convert(c.text), c.phonemes) << c.text;
}

TEST_F(LuxTtsG2pTest, TokensKeepTheirScalarOffsets) {
    using Token = LuxTtsRawToken;
    EXPECT_EQ(LuxTtsG2p::tokenize("don't 'tis caf\u00E9 42\u0663x"),
              (std::vector<Token>{{"don't", 0, 5},
                                  {"'", 6, 7},
                                  {"tis", 7, 10},
                                  {"caf", 11, 14},
                                  {"\u00E9", 14, 15},
                                  {"42\u0663", 16, 19},
                                  {"x", 19, 20}}));
    // Bytes that are not UTF-8 read as U+FFFD, a symbol the converter passes over.
    EXPECT_EQ(g2p_.convert("cat \xFF\xFE dog"), "k\u02C8\u00E6t d\u02C8\u0254\u0261");
}

TEST_F(LuxTtsG2pTest, PhonemizeNormalisesFirst) {
    EXPECT_EQ(g2p_.phonemize("Cat... 2 dogs"),
              "k\u02C8\u00E6t t\u02C8u\u02D0 d\u02C8\u0254\u0261z");
}

}  // namespace
}  // namespace korvane::speech
