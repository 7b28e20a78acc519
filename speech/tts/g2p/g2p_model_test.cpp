#include "speech/tts/g2p/g2p_model.h"

#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/g2p/testing/tiny_g2p_models.h"
#include "speech/tts/testing/mil_runtime_guard.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using G2PPhonemes = std::optional<std::vector<std::string>>;

class G2PModelTest : public ::testing::Test {
protected:
    fs::path kokoro() const {
        return environment_.paths().cacheHome() / "tamberlune/Models/kokoro";
    }

    testing::SimSpeechEnvironment environment_;
    testing::MilRuntimeGuard runtime_;
    korvane::testing::LogCapture logs_{"G2PModel"};
};

TEST_F(G2PModelTest, AnswersEachKnownGraphemesPhonemeInOrder) {
    testing::writeTinyG2PAssets(kokoro());
    G2PModel model(fixedEnvironment({}));
    const struct {
        const char* word;
        G2PPhonemes phonemes;
    } cases[] = {
        {"zorp", std::vector<std::string>{"z", "O", "r", "p"}},
        // Graphemes outside the vocabulary (capitals here) are unknown and give nothing.
        {"Zorp", std::vector<std::string>{"O", "r", "p"}},
        {"", std::nullopt},
        {"ZZ", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        auto answer = model.phonemize(c.word);
        ASSERT_TRUE(answer.ok()) << answer.error().message;
        EXPECT_EQ(*answer, c.phonemes);
    }
    EXPECT_TRUE(model.isLoadedForTest());
    EXPECT_EQ(logs_.messages().front(), "Loaded G2P vocab (26 graphemes, 26 phonemes)");
}

TEST_F(G2PModelTest, DecodingStopsAfterSixtyFourIds) {
    testing::writeTinyG2PAssets(kokoro());
    G2PModel model(fixedEnvironment({}));
    auto answer = model.phonemize(std::string(100, 'b'));
    ASSERT_TRUE(answer.ok()) << answer.error().message;
    ASSERT_TRUE(answer->has_value());
    EXPECT_EQ((*answer)->size(), static_cast<std::size_t>(G2PModel::kMaximumSteps));
}

TEST_F(G2PModelTest, MissingOrMisshapenAssetsFailUnlessInCI) {
    G2PModel model(fixedEnvironment({}));
    auto missing = model.phonemize("word");
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(G2PModel::G2PModelError::matches(missing.error(),
                                                 G2PModel::G2PModelError::Kind::vocabLoadFailed));
    EXPECT_EQ(missing.error().message,
              "Failed to load G2P g2p_vocab.json: g2p_vocab.json not found at " +
                  (kokoro() / "g2p_vocab.json").string());

    platform::testing::writeBytes(kokoro() / "g2p_vocab.json",
                                  R"({"grapheme_to_id": {"a": "four"}, "id_to_phoneme": {}})");
    auto misshapen = model.ensureLoaded();
    ASSERT_FALSE(misshapen.ok());
    EXPECT_EQ(misshapen.error().message,
              "Failed to load G2P g2p_vocab.json: invalid JSON structure");

    testing::writeTinyG2PAssets(kokoro());
    fs::remove_all(kokoro() / "G2PDecoder.mlmodelc");
    auto noDecoder = model.ensureLoaded();
    ASSERT_FALSE(noDecoder.ok());
    EXPECT_TRUE(G2PModel::G2PModelError::matches(noDecoder.error(),
                                                 G2PModel::G2PModelError::Kind::modelLoadFailed));

    G2PModel inCI(fixedEnvironment({{"CI", "true"}}));
    logs_.clear();
    auto tolerated = inCI.phonemize("secretword");
    ASSERT_TRUE(tolerated.ok());
    EXPECT_EQ(*tolerated, std::nullopt);
    ASSERT_EQ(logs_.messages().size(), 2u);
    EXPECT_EQ(logs_.messages().back(), "G2P unavailable in CI, returning nil for word: <private>");
}

}  // namespace
}  // namespace korvane::speech
