// What the two Nemotron engines share: the English and multilingual metadata readers with their
// fallbacks, the prompt ids of language codes, the mel front end's frames and the multilingual
// tokenizer's text and detected language.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/nemotron_multilingual/nemotron_mel_extractor.h"
#include "speech/asr/nemotron_multilingual/nemotron_multilingual_streaming_config.h"
#include "speech/asr/nemotron_multilingual/nemotron_multilingual_tokenizer.h"
#include "speech/asr/nemotron_streaming/nemotron_streaming_config.h"

namespace korvane::speech {
namespace {

class NemotronMetadataTest : public ::testing::Test {
protected:
    std::filesystem::path metadata(const std::string& text) {
        const auto path = folder_.path() / "metadata.json";
        platform::testing::writeBytes(path, text);
        return path;
    }
    platform::testing::TempFolder folder_;
};

TEST_F(NemotronMetadataTest, TheEnglishReaderDerivesNothing) {
    auto config = NemotronStreamingConfig::fromMetadata(metadata(R"({"chunk_mel_frames": 224})"));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->chunkMelFrames, 224);
    EXPECT_EQ(config->chunkMs, 1120);
    EXPECT_EQ(config->totalMelFrames, 121);
    EXPECT_EQ(config->blankIdx, 1024);
    EXPECT_EQ(config->cacheChannelShape, (std::vector<std::int64_t>{1, 24, 70, 1024}));
    EXPECT_EQ(config->cacheTimeShape, (std::vector<std::int64_t>{1, 24, 1024, 8}));
    auto vocab = NemotronStreamingConfig::fromMetadata(metadata(R"({"vocab_size": 4000})"));
    ASSERT_TRUE(vocab);
    EXPECT_EQ(vocab->blankIdx, 1024);
    EXPECT_EQ(NemotronStreamingConfig{}.chunkSamples(), 35840);
}

TEST_F(NemotronMetadataTest, TheMultilingualReaderDerivesFromTheChunk) {
    auto config = NemotronMultilingualStreamingConfig::fromMetadata(
        metadata(R"({"chunk_mel_frames": 56, "pre_encode_cache": 4})"));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->chunkMs, 560);
    EXPECT_EQ(config->totalMelFrames, 65);
    EXPECT_EQ(config->blankIdx, 13087);
    EXPECT_EQ(config->promptDictionary.size(), 1u);
    EXPECT_EQ(config->promptDictionary.at("auto"), 101);
    EXPECT_TRUE(config->langTagTokenIds.empty());
    auto vocab =
        NemotronMultilingualStreamingConfig::fromMetadata(metadata(R"({"vocab_size": 4000})"));
    ASSERT_TRUE(vocab);
    EXPECT_EQ(vocab->blankIdx, 4000);
}

TEST_F(NemotronMetadataTest, ValuesOfTheWrongKindTakeTheirFallback) {
    for (const char* text : {R"({"sample_rate": "16000"})", R"({"sample_rate": 16000.5})"}) {
        auto english = NemotronStreamingConfig::fromMetadata(metadata(text));
        ASSERT_TRUE(english) << text;
        EXPECT_EQ(english->sampleRate, 16000);
    }
    auto english = NemotronStreamingConfig::fromMetadata(metadata("[1, 2]"));
    ASSERT_FALSE(english);
    EXPECT_EQ(english.error().message, "ASR processing failed: Invalid metadata.json format");
    auto multilingual = NemotronMultilingualStreamingConfig::fromMetadata(metadata("[1, 2]"));
    ASSERT_FALSE(multilingual);
    EXPECT_EQ(multilingual.error().message,
              "ASR processing failed: Invalid multilingual metadata.json format");
    auto huge = NemotronStreamingConfig::fromMetadata(
        metadata(R"({"cache_channel_shape": [100000, 100000, 100000]})"));
    ASSERT_TRUE(huge);
    EXPECT_FALSE(huge->checkUsable());
}

TEST(NemotronPromptIdTest, CodesAreTriedInTheirForms) {
    struct Case {
        std::map<std::string, std::int64_t, std::less<>> dictionary;
        const char* code;
        std::int64_t id;
    };
    const Case cases[] = {
        {.dictionary = {{"en-US", 7}}, .code = "en_US", .id = 7},
        {.dictionary = {{"en", 8}}, .code = "EN", .id = 8},
        {.dictionary = {{"zh-HANT-TW", 9}}, .code = "zh-hant-tw", .id = 9},
        {.dictionary = {{"zh", 10}}, .code = "zh-hant-tw", .id = 10},
        {.dictionary = {{"en", 8}}, .code = "", .id = 101},
        {.dictionary = {{"en", 8}}, .code = "fr-FR", .id = 101},
    };
    for (const Case& c : cases) {
        NemotronMultilingualStreamingConfig config;
        config.promptDictionary = c.dictionary;
        EXPECT_EQ(config.promptId(std::string_view(c.code)), c.id) << c.code;
    }
}

TEST(NemotronMelExtractorTest, FramesFollowTheChunkLength) {
    NemotronMelExtractor extractor(128);
    struct Case {
        std::size_t samples;
        std::int64_t frames;
    };
    for (const Case c : {Case{35840, 225}, Case{17920, 113}, Case{8960, 57}, Case{0, 1}}) {
        auto mel = extractor.extract(std::vector<float>(c.samples, 0.1f));
        ASSERT_TRUE(mel);
        EXPECT_EQ((*mel)->shape(), (std::vector<std::int64_t>{1, 128, c.frames})) << c.samples;
        if (c.samples == 0) {
            EXPECT_EQ((*mel)->dataAs<float>()[0], 0.0f);
        }
    }
}

TEST(NemotronMultilingualTokenizerTest, TextLeavesTagsOutAndNamesTheFirstLanguage) {
    std::unordered_map<std::int64_t, std::string> pieces{
        {1, "<fr>"}, {2, "\u2581Bon"}, {3, "jour"}, {4, "\u2581"}, {5, "\u2581monde"}, {7, "<de>"}};
    const NemotronMultilingualTokenizer tokenizer(Tokenizer(pieces), {1, 6, 7});
    const auto decoded = tokenizer.decode(std::vector<std::int64_t>{1, 2, 3, 4, 5});
    EXPECT_EQ(decoded.text, "Bonjour monde");
    EXPECT_EQ(decoded.detectedLanguage, "fr");
    const auto empty = tokenizer.decode(std::vector<std::int64_t>{});
    EXPECT_EQ(empty.text, "");
    EXPECT_EQ(empty.detectedLanguage, std::nullopt);
    // Tag 6 has no piece: the later tag 7 names the language.
    EXPECT_EQ(tokenizer.decode(std::vector<std::int64_t>{6, 2, 7}).detectedLanguage, "de");
    EXPECT_EQ(tokenizer.tagTokenId("de"), 7);
    EXPECT_EQ(tokenizer.tagTokenId("it"), std::nullopt);
    EXPECT_EQ(NemotronMultilingualTokenizer::unwrapTag("<>"), "");
    EXPECT_EQ(NemotronMultilingualTokenizer::unwrapTag("<x"), "<x");
    EXPECT_EQ(NemotronMultilingualTokenizer::unwrapTag("en"), "en");
}

}  // namespace
}  // namespace korvane::speech
