#include "speech/tts/styletts2/styletts2_phonemizer.h"

#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/g2p/g2p_model.h"
#include "speech/tts/g2p/testing/tiny_g2p_models.h"
#include "speech/tts/styletts2/styletts2_error.h"
#include "speech/tts/testing/mil_runtime_guard.h"

namespace korvane::speech {
namespace {

using SplitTokens = std::vector<std::string>;

// Lower-case words and per-letter entries in the lexicon's shorthand (O is "oʊ", A is "eɪ").
PhonemeLexicon phonemizerLowerWords() {
    return {{"hello", {"h", "\u0259", "l", "O"}},
            {"world", {"w", "\u025C", "l", "d"}},
            {"three", {"\u03B8", "\u0279", "i"}},
            {"cats", {"k", "\u00E6", "t", "s"}},
            {"ai", {"\u028C", "i"}},
            {"nasa", {"n", "\u00E6", "s", "\u0259"}},
            {"polish", {"p", "\u0251", "l", "\u026A", "\u0283"}},
            {"rock'n'roll", {"\u0279", "\u0251", "k"}},
            {"empty", {}}};
}

PhonemeLexicon phonemizerCaseSensitiveWords() {
    return {{"A", {"A"}},
            {"I", {"I"}},
            {"U", {"j", "u"}},
            {"S", {"\u025B", "s"}},
            {"B", {"b", "i"}},
            {"C", {"s", "i"}},
            {"Polish", {"p", "O", "l", "\u026A", "\u0283"}}};
}

class StyleTTS2PhonemizerTest : public ::testing::Test {
protected:
    StyleTTS2PhonemizerTest() {
        testing::writeTinyG2PAssets(environment_.paths().cacheHome() / "tamberlune/Models/kokoro");
        setMinimumLogLevel(LogLevel::Debug);
    }
    ~StyleTTS2PhonemizerTest() override { setMinimumLogLevel(LogLevel::Info); }

    std::string phonemize(const char* text) {
        auto phonemes = phonemizer_.phonemize(text);
        EXPECT_TRUE(phonemes.ok()) << phonemes.error().message;
        return phonemes.ok() ? *phonemes : std::string();
    }

    testing::SimSpeechEnvironment environment_;
    testing::MilRuntimeGuard runtime_;
    korvane::testing::LogCapture logs_;
    G2PModel g2p_{fixedEnvironment({})};
    StyleTTS2Phonemizer phonemizer_{phonemizerLowerWords(), phonemizerCaseSensitiveWords(), g2p_};
};

TEST_F(StyleTTS2PhonemizerTest, ResolvesEachTokenByTheFirstRuleThatHolds) {
    const struct {
        const char* text;
        const char* phonemes;
    } cases[] = {
        {"hello, world", "h\u0259lo\u028A , w\u025Cld"},
        // Numbers are written out before the lookup.
        {"3 cats", "\u03B8\u0279i k\u00E6ts"},
        // Override words are spelled even with a lexicon entry; other casings are plain words.
        {"AI", "e\u026A a\u026A"},
        {"ai", "\u028Ci"},
        {"Ai", "\u028Ci"},
        // An all-capital word: its entry first, then its letters, then the model.
        {"NASA", "n\u00E6s\u0259"},
        {"ABC", "e\u026A bi si"},
        {"BOB hello", "BOB h\u0259lo\u028A"},
        // The word as written before its normalised key.
        {"Polish polish", "po\u028Al\u026A\u0283 p\u0251l\u026A\u0283"},
        {"Rock-'n'-Roll", "\u0279\u0251k"},
        {"U.S.", "ju . \u025Bs ."},
        {"zorp", "zo\u028Arp"},
        {"\u2026", "\u2026"},
        {"  \n ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(phonemize(c.text), c.phonemes);
    }
}

TEST_F(StyleTTS2PhonemizerTest, WordsNothingPronouncesPassAsWrittenAndLogPrivately) {
    // "empty" has an empty entry, which counts as none; "QQQQQQ" has no letter the model knows.
    EXPECT_EQ(phonemize("empty QQQQQQ & hello"), "\u0259mpty QQQQQQ & h\u0259lo\u028A");
    std::vector<std::string> notices;
    for (const auto& line : logs_.lines()) {
        if (line.category == "StyleTTS2Phonemizer")
            notices.push_back(line.message);
    }
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[0], "G2P returned nil for '<private>'; passing graphemes");
    EXPECT_EQ(notices[1], "G2P returned nil for '<private>'; passing graphemes");
    EXPECT_EQ(notices[2], "Phonemized 4 tokens \u2014 lexicon hits: 1, G2P fallback: 1");
}

TEST_F(StyleTTS2PhonemizerTest, AMissingModelIsLoggedAndTheWordKept) {
    G2PModel absent(fixedEnvironment({}));
    testing::SimSpeechEnvironment empty;  // no assets in its cache
    StyleTTS2Phonemizer phonemizer(phonemizerLowerWords(), phonemizerCaseSensitiveWords(), absent);
    logs_.clear();
    auto phonemes = phonemizer.phonemize("hello zorp");
    ASSERT_TRUE(phonemes.ok());
    EXPECT_EQ(*phonemes, "h\u0259lo\u028A zorp");
    bool warned = false;
    for (const auto& line : logs_.lines()) {
        if (line.message.starts_with("G2P failed for '<private>': <private>; passing graphemes"))
            warned = true;
        EXPECT_EQ(line.message.find("zorp"), std::string::npos) << line.message;
    }
    EXPECT_TRUE(warned);
}

TEST_F(StyleTTS2PhonemizerTest, OverrideWordsWithoutLetterEntriesTakeTheOrdinaryPath) {
    StyleTTS2Phonemizer noLetters(phonemizerLowerWords(), {{"Polish", {"p"}}}, g2p_);
    auto phonemes = noLetters.phonemize("AI US");
    ASSERT_TRUE(phonemes.ok()) << phonemes.error().message;
    // AI's lexicon entry; US goes to the model, which knows no capitals.
    EXPECT_EQ(*phonemes, "\u028Ci US");
    EXPECT_EQ(logs_.messages().front(),
              "Letter-name override '<private>' unspellable (missing per-letter lexicon entries); "
              "falling back to the bundled pronunciation");
}

TEST_F(StyleTTS2PhonemizerTest, NothingResolvedIsAnErrorQuotingTheInputsStart) {
    StyleTTS2Phonemizer bare({}, {}, g2p_);
    const std::string text = "QQQ RRRRRR SSSSSSS TTTTTTTT UUUUUUUUU VVVVVVVVVV";
    auto phonemes = bare.phonemize(text);
    ASSERT_FALSE(phonemes.ok());
    EXPECT_TRUE(
        StyleTTS2Error::matches(phonemes.error(), StyleTTS2Error::Kind::phonemizationFailed));
    EXPECT_EQ(phonemes.error().message,
              "StyleTTS2 phonemization failed: no words resolved by lexicon or G2P (input='" +
                  text.substr(0, 40) + "')");
    // A text of punctuation alone resolves.
    EXPECT_EQ(bare.phonemize("?!").value(), "? !");
    // Without a lower-case table the summary line is not written.
    for (const auto& line : logs_.lines())
        EXPECT_FALSE(line.message.starts_with("Phonemized")) << line.message;
}

TEST_F(StyleTTS2PhonemizerTest, TokenizeEncodesWithTheLeadingPad) {
    auto ids = phonemizer_.tokenize("hello.");
    ASSERT_TRUE(ids.ok());
    // $ h ə l o ʊ space .
    EXPECT_EQ(*ids, (std::vector<std::int32_t>{0, 50, 83, 54, 57, 135, 16, 4}));
}

TEST(StyleTTS2PhonemizerSplitTest, WordsKeepInnerHyphensAndApostrophes) {
    EXPECT_EQ(StyleTTS2Phonemizer::splitTokens("rock-'n'-roll (yes)\tU.S."),
              (SplitTokens{"rock-'n'-roll", "(", "yes", ")", "U", ".", "S", "."}));
    EXPECT_EQ(StyleTTS2Phonemizer::expandDiphthongs("AbIOWYz"),
              "e\u026Aba\u026Ao\u028Aa\u028A\u0254\u026Az");
}

}  // namespace
}  // namespace korvane::speech
