#include "speech/tts/g2p/multilingual_g2p_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/g2p/testing/tiny_multilingual_g2p_models.h"
#include "speech/tts/testing/mil_runtime_guard.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Phonemes = std::optional<std::vector<std::string>>;

class MultilingualG2PModelTest : public ::testing::Test {
protected:
    fs::path kokoro() const {
        return environment_.paths().cacheHome() / "tamberlune/Models/kokoro";
    }

    testing::SimSpeechEnvironment environment_;
    testing::MilRuntimeGuard runtime_;
    korvane::testing::LogCapture logs_{"MultilingualG2PModel"};
};

TEST_F(MultilingualG2PModelTest, DecodesTheWordsBytesIntoCharactersWithoutBlanks) {
    testing::writeTinyMultilingualG2PModels(kokoro());
    MultilingualG2PModel model(fixedEnvironment({}));
    const std::pair<const char*, Phonemes> cases[] = {
        {"\u00E9t\u00E9", std::vector<std::string>{"\u00E9", "t", "\u00E9"}},
        {"a b", std::vector<std::string>{"a", "b"}},
        {"   ", std::vector<std::string>{}},
        // An empty word: the end id comes first, so there are no bytes.
        {"", std::nullopt},
        // A lone continuation byte is not UTF-8.
        {"\x80", std::nullopt},
    };
    for (const auto& [word, expected] : cases) {
        const auto phonemes = model.phonemize(word, MultilingualG2PLanguage::french);
        ASSERT_TRUE(phonemes.ok()) << phonemes.error().message;
        EXPECT_EQ(*phonemes, expected) << word;
    }
    // A word longer than the decoding allows is cut after 128 ids.
    const auto longWord = model.phonemize(std::string(200, 'x'), MultilingualG2PLanguage::french);
    ASSERT_TRUE(longWord.ok());
    EXPECT_EQ((*longWord)->size(), 128u);
}

TEST_F(MultilingualG2PModelTest, MissingModelsFailUnlessCiIsSet) {
    MultilingualG2PModel model(fixedEnvironment({}));
    const auto missing = model.phonemize("mot", MultilingualG2PLanguage::french);
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(MultilingualG2PError::matches(missing.error(),
                                              MultilingualG2PError::Kind::modelLoadFailed));
    EXPECT_THAT(missing.error().message,
                HasSubstr("MultilingualG2PEncoder.mlmodelc not found at "));
    MultilingualG2PModel onCi(fixedEnvironment({{"CI", "true"}}));
    const auto quiet = onCi.phonemize("mot", MultilingualG2PLanguage::french);
    ASSERT_TRUE(quiet.ok());
    EXPECT_EQ(*quiet, std::nullopt);
    EXPECT_THAT(logs_.messages(), ElementsAre("Multilingual G2P unavailable in CI, returning nil "
                                              "for word: <private>"));
}

TEST(MultilingualG2PLanguageTest, CodesAndVoicePrefixes) {
    EXPECT_EQ(rawValue(MultilingualG2PLanguage::brazilianPortuguese), "por-bz");
    EXPECT_EQ(multilingualG2PLanguage("fra"), MultilingualG2PLanguage::french);
    EXPECT_EQ(multilingualG2PLanguage("FRA"), std::nullopt);
    EXPECT_EQ(multilingualG2PLanguageForVoice("zf_001"), MultilingualG2PLanguage::mandarinChinese);
    EXPECT_EQ(multilingualG2PLanguageForVoice("zm"), MultilingualG2PLanguage::mandarinChinese);
    EXPECT_EQ(multilingualG2PLanguageForVoice("z"), std::nullopt);
    EXPECT_EQ(multilingualG2PLanguageForVoice("Zf_001"), std::nullopt);
    EXPECT_EQ(multilingualG2PLanguageForVoice("xf_1"), std::nullopt);
}

}  // namespace
}  // namespace korvane::speech
