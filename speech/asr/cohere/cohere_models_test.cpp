// The Cohere recogniser's constants, languages and prompt, its errors, the vocabulary file, the
// text of token ids (byte pieces, control pieces, word marks), and loading the bundle.

#include "speech/asr/cohere/cohere_models.h"

#include <gtest/gtest.h>

#include <mutex>

#include "core/logger.h"
#include "platform/ml/model.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/cohere/cohere_asr_config.h"
#include "speech/asr/cohere/cohere_asr_error.h"
#include "speech/asr/cohere/cohere_detokenizer.h"
#include "speech/asr/cohere/testing/tiny_cohere_models.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace ml = platform::ml;
using CohereAsrConfig::Language;

TEST(CohereAsrConfigTest, LanguagesInOrderWithTheirCodesNamesAndIds) {
    const std::tuple<Language, const char*, const char*, std::int64_t> table[] = {
        {Language::english, "en", "English", 62},
        {Language::french, "fr", "French", 69},
        {Language::german, "de", "German", 76},
        {Language::spanish, "es", "Spanish", 169},
        {Language::italian, "it", "Italian", 97},
        {Language::portuguese, "pt", "Portuguese", 149},
        {Language::dutch, "nl", "Dutch", 60},
        {Language::polish, "pl", "Polish", 148},
        {Language::greek, "el", "Greek", 77},
        {Language::arabic, "ar", "Arabic", 28},
        {Language::japanese, "ja", "Japanese", 98},
        {Language::chinese, "zh", "Chinese", 50},
        {Language::vietnamese, "vi", "Vietnamese", 194},
        {Language::korean, "ko", "Korean", 110}};
    ASSERT_EQ(CohereAsrConfig::allLanguages.size(), std::size(table));
    for (std::size_t i = 0; i < std::size(table); ++i) {
        const auto& [language, code, name, id] = table[i];
        EXPECT_EQ(CohereAsrConfig::allLanguages[i], language);
        EXPECT_EQ(CohereAsrConfig::rawValue(language), code);
        EXPECT_EQ(CohereAsrConfig::displayName(language), name);
        EXPECT_EQ(CohereAsrConfig::tokenId(language), id);
        EXPECT_EQ(CohereAsrConfig::languageFromRawValue(code), language);
    }
    for (const char* text : {"EN", "", "eng", "en "})
        EXPECT_FALSE(CohereAsrConfig::languageFromRawValue(text)) << text;
}

TEST(CohereAsrConfigTest, PromptNamesTheLanguageTwice) {
    const std::array<std::int64_t, 10> japanese{13764, 7, 4, 16, 98, 98, 5, 9, 11, 13};
    EXPECT_EQ(CohereAsrConfig::promptTokenIds(Language::japanese), japanese);
    EXPECT_EQ(CohereAsrConfig::promptTokenIds(Language::korean)[4], 110);
    EXPECT_EQ(CohereAsrConfig::maxSamples,
              static_cast<std::int64_t>(CohereAsrConfig::maxAudioSeconds * 16000));
    EXPECT_EQ(CohereAsrConfig::chunkStrideSeconds,
              CohereAsrConfig::maxAudioSeconds - CohereAsrConfig::overlapSeconds);
}

TEST(CohereAsrConfigTest, VariantsAndErrors) {
    EXPECT_EQ(modelFileName(CohereDecoderVariant::v2), "cohere_decoder_cache_external_v2.mlmodelc");
    EXPECT_EQ(modelFileName(CohereDecoderVariant::v1), "cohere_decoder_cache_external.mlmodelc");
    EXPECT_TRUE(usesFixedAttentionMask(CohereDecoderVariant::v2));
    EXPECT_FALSE(usesFixedAttentionMask(CohereDecoderVariant::v1));
    const std::pair<CohereAsrError::Kind, const char*> prefixes[] = {
        {CohereAsrError::Kind::modelNotFound, "Model not found: x"},
        {CohereAsrError::Kind::encodingFailed, "Encoding failed: x"},
        {CohereAsrError::Kind::decodingFailed, "Decoding failed: x"},
        {CohereAsrError::Kind::invalidInput, "Invalid input: x"},
        {CohereAsrError::Kind::generationFailed, "Generation failed: x"}};
    for (const auto& [kind, text] : prefixes) {
        const Error error = CohereAsrError{kind, "x"}.toError();
        EXPECT_EQ(error.message, text);
        EXPECT_TRUE(CohereAsrError::matches(error, kind));
    }
    EXPECT_FALSE(
        CohereAsrError::matches(CohereAsrError{CohereAsrError::Kind::invalidInput, ""}.toError(),
                                CohereAsrError::Kind::modelNotFound));
}

TEST(CohereDetokenizeTest, PiecesBytesAndControlTokens) {
    const CohereVocabulary vocabulary{{0, "zero"},
                                      {2, "two"},
                                      {4, "four"},
                                      {5, "<0xE2>"},
                                      {6, "<0x82>"},
                                      {8, "<0xac>"},
                                      {10, "\xE2\x96\x81x"},
                                      {12, "<0xFF>"},
                                      {14, "<|en|>"},
                                      {15, "<0xZZ>"},
                                      {17, "\xE2\x96\x81hello"},
                                      {18, ""},
                                      {19, "\n"}};
    struct Case {
        std::vector<std::int64_t> ids;
        std::string text;
    };
    const Case cases[] = {{{}, ""},
                          {{0, 2, 4, 17}, "hello"},
                          {{5, 6, 8, 10}, "\xE2\x82\xAC x"},
                          {{17, 12}, "hello\xEF\xBF\xBD"},
                          {{14, 17, 14}, "hello"},
                          {{15}, "<0xZZ>"},
                          {{99, 18, 17}, "hello"},
                          {{17, 19}, "hello\n"},
                          {{5, 17}, "\xEF\xBF\xBD hello"}};
    for (const Case& c : cases)
        EXPECT_EQ(cohereDetokenize(c.ids, vocabulary), c.text);
}

class CohereLines : public LogSink {
public:
    void write(LogLevel, std::string_view, std::string_view category,
               std::string_view message) override {
        std::lock_guard lock(mutex);
        if (category == "CoherePipeline")
            lines.emplace_back(message);
    }
    std::mutex mutex;
    std::vector<std::string> lines;
};

class CohereModelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::registerTinyCoherePrograms({}, "-load");
        testing::TinyCohereOptions plain;
        plain.cacheExternal = false;
        testing::registerTinyCoherePrograms(plain, "-plain");
    }
    platform::testing::TempFolder temp_;
    fs::path folder_ = temp_.path() / "q8";
};

TEST_F(CohereModelsTest, VocabularyKeepsIntegerKeysAndRefusesOtherShapes) {
    auto lines = std::make_shared<CohereLines>();
    const auto previous = setLogSink(lines);
    platform::testing::writeBytes(folder_ / "vocab.json", R"({"5": "a", "x": "b"})");
    auto vocabulary = loadCohereVocabulary(folder_);
    setLogSink(previous);
    ASSERT_TRUE(vocabulary) << vocabulary.error().message;
    EXPECT_EQ(*vocabulary, (CohereVocabulary{{5, "a"}}));
    ASSERT_FALSE(lines->lines.empty());
    EXPECT_EQ(lines->lines.back(), "Loaded vocabulary with 1 tokens");

    platform::testing::writeBytes(folder_ / "vocab.json", R"({"+7": "a", "-2": "b", "09": "c"})");
    EXPECT_EQ(*loadCohereVocabulary(folder_), (CohereVocabulary{{7, "a"}, {-2, "b"}, {9, "c"}}));

    for (const char* text : {"[\"a\"]", "{\"1\": 2}", "\"a\"", "{\"1\": null}"}) {
        platform::testing::writeBytes(folder_ / "vocab.json", text);
        auto refused = loadCohereVocabulary(folder_);
        ASSERT_FALSE(refused) << text;
        EXPECT_TRUE(CohereAsrError::matches(refused.error(), CohereAsrError::Kind::modelNotFound));
        EXPECT_EQ(refused.error().message, "Model not found: Invalid vocab.json format");
    }
    // Cut short or missing: the parser's or the file's own error.
    platform::testing::writeBytes(folder_ / "vocab.json", "{\"1\": \"a\"");
    EXPECT_FALSE(loadCohereVocabulary(folder_));
    EXPECT_FALSE(loadCohereVocabulary(temp_.path() / "nowhere"));
}

TEST_F(CohereModelsTest, LoadsBothModelsWithOneConfiguration) {
    testing::writeTinyCohereFolder(folder_, "-load", {{"5", "a"}});
    for (const auto variant : {CohereDecoderVariant::v2, CohereDecoderVariant::v1}) {
        auto models =
            loadCohereModels(folder_, folder_, folder_, variant, ml::ComputeUnits::cpuOnly);
        ASSERT_TRUE(models) << models.error().message;
        EXPECT_EQ(models->decoderVariant, variant);
        EXPECT_EQ(models->decoder->folder().filename(), modelFileName(variant));
        EXPECT_EQ(models->encoder->configuration().computeUnits, ml::ComputeUnits::cpuOnly);
        EXPECT_EQ(models->decoder->configuration().computeUnits, ml::ComputeUnits::cpuOnly);
        EXPECT_EQ(models->vocabulary->at(5), "a");
    }
}

TEST_F(CohereModelsTest, MissingDecoderIsNamedBeforeAnythingLoads) {
    testing::writeTinyCohereFolder(folder_, "-load", {{"5", "a"}});
    fs::remove_all(folder_ / "cohere_decoder_cache_external.mlmodelc");
    fs::remove_all(folder_ / "cohere_encoder.mlmodelc");
    auto models = loadCohereModels(folder_, folder_, folder_, CohereDecoderVariant::v1,
                                   ml::ComputeUnits::all);
    ASSERT_FALSE(models);
    EXPECT_TRUE(CohereAsrError::matches(models.error(), CohereAsrError::Kind::modelNotFound));
    EXPECT_EQ(models.error().message,
              "Model not found: Decoder not found at " +
                  (folder_ / "cohere_decoder_cache_external.mlmodelc").string() +
                  " (variant: v1).");
    // With the decoder there, the missing encoder is the runtime's own error.
    auto noEncoder = loadCohereModels(folder_, folder_, folder_, CohereDecoderVariant::v2,
                                      ml::ComputeUnits::all);
    ASSERT_FALSE(noEncoder);
    EXPECT_FALSE(noEncoder.error().code.starts_with("cohere."));
}

TEST_F(CohereModelsTest, DecoderWithoutExternalCachesIsRefused) {
    const fs::path plain = temp_.path() / "plain";
    testing::writeTinyCohereFolder(plain, "-plain", {{"5", "a"}});
    auto models =
        loadCohereModels(plain, plain, plain, CohereDecoderVariant::v2, ml::ComputeUnits::all);
    ASSERT_FALSE(models);
    EXPECT_TRUE(CohereAsrError::matches(models.error(), CohereAsrError::Kind::decodingFailed));
    EXPECT_NE(models.error().message.find("is not cache-external (missing k_cache_0)."),
              std::string::npos);
}

TEST_F(CohereModelsTest, SeparateFoldersAndABadVocabulary) {
    const fs::path models = temp_.path() / "models";
    const fs::path words = temp_.path() / "words";
    testing::writeTinyCohereFolder(models, "-load", {});
    platform::testing::writeBytes(words / "vocab.json", R"({"7": "b"})");
    auto loaded =
        loadCohereModels(models, models, words, CohereDecoderVariant::v2, ml::ComputeUnits::all);
    ASSERT_TRUE(loaded) << loaded.error().message;
    EXPECT_EQ(loaded->vocabulary->at(7), "b");
    platform::testing::writeBytes(words / "vocab.json", "[1]");
    EXPECT_FALSE(
        loadCohereModels(models, models, words, CohereDecoderVariant::v2, ml::ComputeUnits::all));
}

}  // namespace
}  // namespace korvane::speech
