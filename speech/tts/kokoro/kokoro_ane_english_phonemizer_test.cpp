#include "speech/tts/kokoro/kokoro_ane_english_phonemizer.h"

#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/g2p/g2p_model.h"
#include "speech/tts/g2p/testing/tiny_g2p_models.h"
#include "speech/tts/kokoro/kokoro_ane_error.h"
#include "speech/tts/kokoro/kokoro_ane_resource_downloader.h"
#include "speech/tts/testing/mil_runtime_guard.h"

namespace korvane::speech {
namespace {

using KokoroPhonemizer = KokoroAneEnglishPhonemizer;

PhonemeLexicon kokoroLowerLexicon() {
    return {{"hello", {"h", "ə", "l", "oʊ"}},
            {"world", {"w", "ɜ", "ɹ", "l", "d"}},
            {"cat", {"k", "æ", "t"}},
            {"dog", {"d", "ɔ", "ɡ"}},
            {"fox", {"f", "ɑ", "k", "s"}},
            {"jack", {"ʤ", "æ", "k"}},
            {"in", {"ɪ", "n"}},
            {"the", {"ð", "ə"}},
            {"box", {"b", "ɑ", "k", "s"}},
            {"ai", {"aɪ"}},
            {"it's", {"ɪ", "t", "s"}},
            {"don't", {"d", "oʊ", "n", "t"}},
            {"empty", {}},
            {"'twas", {"t", "w", "ʌ", "z"}}};
}

PhonemeLexicon kokoroCaseLexicon() {
    return {{"A", {"ˈA"}}, {"I", {"ˈI"}}, {"N", {"ˈɛn"}}, {"S", {"ˈɛs"}}, {"U", {"jˈu"}}};
}

KokoroPhonemizer kokoroPhonemizer(KokoroPhonemizer::Punctuation marks = {",", "!", "«"},
                                  KokoroPhonemizer::CustomLexicon custom = {},
                                  G2PModel* g2p = nullptr) {
    return KokoroPhonemizer(kokoroLowerLexicon(), kokoroCaseLexicon(), std::move(custom),
                            std::move(marks), g2p);
}

TEST(KokoroAneEnglishPhonemizerTest, TokensKeepApostrophesInsideWordsAndLeadingContractions) {
    const struct {
        const char* text;
        std::vector<std::string> tokens;
    } cases[] = {
        {"don't rock'n'roll", {"don't", "rock'n'roll"}},
        {"'twas dogs' 'cat'", {"'twas", "dogs", "'", "'", "cat", "'"}},
        {"jack-in-the-box, «hi»", {"jack-in-the-box", ",", "«", "hi", "»"}},
        {"  a\tb\n", {"a", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KokoroPhonemizer::tokenize(c.text), c.tokens) << c.text;
    EXPECT_EQ(KokoroPhonemizer::normalizeApostrophes("it\u2019s \u2018x\u02BC"), "it's 'x'");
}

TEST(KokoroAneEnglishPhonemizerTest, WordsComeFromTheFirstStepThatAnswers) {
    const KokoroPhonemizer phonemizer = kokoroPhonemizer();
    const struct {
        const char* text;
        const char* phonemes;
    } cases[] = {
        {"Hello, world!", "həloʊ, wɜɹld!"},
        {"« hello", "« həloʊ"},
        {"it\u2019s", "ɪts"},
        // Override words are spelled before any lexicon entry; lower-case "ai" is looked up.
        {"AI ai", "ˈA ˈI aɪ"},
        // Two to five upper-case letters are spelled when no lexicon knows them.
        {"NASA", "ˈɛn ˈA ˈɛs ˈA"},
        {"NASAS", "ˈɛn ˈA ˈɛs ˈA ˈɛs"},
        {"cat's dog's fox's", "kæts dɔɡz fɑksᵻz"},
        {"jack-in-the-box", "ʤæk ɪn ðə bɑks"},
        {"jack-in-the-box's", "ʤæk ɪn ðə bɑksᵻz"},
        {"'twas", "twʌz"},
    };
    for (const auto& c : cases) {
        auto phonemes = phonemizer.phonemize(c.text);
        ASSERT_TRUE(phonemes.ok()) << c.text << ": " << phonemes.error().message;
        EXPECT_EQ(*phonemes, c.phonemes) << c.text;
    }
    // Without kept punctuation the marks go.
    EXPECT_EQ(kokoroPhonemizer({}).phonemize("Hello, world!").value(), "həloʊ wɜɹld");
    // A custom entry wins over everything, by the word or by its key.
    EXPECT_EQ(
        kokoroPhonemizer({}, {{"Hello", "X"}, {"world", "Y"}}).phonemize("Hello World!").value(),
        "X Y");
}

TEST(KokoroAneEnglishPhonemizerTest, TextThatGivesNothingIsRefused) {
    const KokoroPhonemizer phonemizer = kokoroPhonemizer();
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"   ", "KokoroAne input processing failed: (empty input)"},
        {" ?.; ", "KokoroAne input processing failed: produced no phonemes for input '?.;'"},
        // Six upper-case letters are not spelled; with no model the word gives nothing.
        {"NASASA", "KokoroAne input processing failed: produced no phonemes for input 'NASASA'"},
        // An entry without symbols answers nothing and stops the lookup.
        {"empty", "KokoroAne input processing failed: produced no phonemes for input 'empty'"},
        {"--", "KokoroAne input processing failed: produced no phonemes for input '--'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(phonemizer.phonemize(c.text).error().message, c.message) << c.text;
    EXPECT_EQ(KokoroPhonemizer::possessiveEnding("ʃ"), "ᵻz");
    EXPECT_EQ(KokoroPhonemizer::possessiveEnding("θ"), "s");
    EXPECT_EQ(KokoroPhonemizer::possessiveEnding(""), "z");
}

class KokoroAneEnglishModelFallbackTest : public ::testing::Test {
protected:
    KokoroAneEnglishModelFallbackTest() {
        testing::publishTinyG2PAssets(hub_);
        EXPECT_TRUE(
            KokoroAneResourceDownloader::ensureSharedG2PAssets(std::nullopt, {}, hub_.context())
                .ok());
    }

    testing::SimSpeechEnvironment environment_;
    testing::MilRuntimeGuard runtime_;
    testing::LoopbackHub hub_;
    korvane::testing::LogCapture logs_;
    G2PModel g2p_{fixedEnvironment({})};
};

TEST_F(KokoroAneEnglishModelFallbackTest, UnknownWordsGoToTheModelByTheirKey) {
    const KokoroPhonemizer phonemizer = kokoroPhonemizer({","}, {}, &g2p_);
    // An unknown possessive stem is never asked alone: the whole key goes to the model; the
    // parts of a hyphenated word are asked one by one.
    const struct {
        const char* text;
        std::string phonemes;
    } cases[] = {
        {"zed", testing::tinyG2PPronunciation("zed")},
        {"zeb's", testing::tinyG2PPronunciation("zeb's")},
        {"jack-in-the-zed", "ʤæk ɪn ðə " + testing::tinyG2PPronunciation("zed")},
        {"hello, zed", "həloʊ, " + testing::tinyG2PPronunciation("zed")},
    };
    for (const auto& c : cases) {
        auto phonemes = phonemizer.phonemize(c.text);
        ASSERT_TRUE(phonemes.ok()) << c.text << ": " << phonemes.error().message;
        EXPECT_EQ(*phonemes, c.phonemes) << c.text;
    }
}

}  // namespace
}  // namespace korvane::speech
