#include "speech/tts/supertonic3/supertonic3_voice.h"

#include <gtest/gtest.h>

#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/tts/supertonic3/supertonic3_config.h"
#include "speech/tts/supertonic3/supertonic3_error.h"
#include "speech/tts/supertonic3/supertonic3_vector_estimator.h"
#include "speech/tts/supertonic3/testing/tiny_supertonic3_models.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;

TEST(Supertonic3VoiceTest, VoicesByNameAndTheirStyleFiles) {
    EXPECT_EQ(supertonic3VoiceNamed("m2"), Supertonic3Voice::m2);
    EXPECT_EQ(supertonic3VoiceNamed("F3"), Supertonic3Voice::f3);
    EXPECT_EQ(supertonic3VoiceNamed("X1"), std::nullopt);
    EXPECT_EQ(supertonic3VoiceNamed(""), std::nullopt);
    EXPECT_EQ(supertonic3VoiceFromRawValue("m2"), std::nullopt);
    EXPECT_EQ(supertonic3VoiceFromRawValue("M2"), Supertonic3Voice::m2);
    EXPECT_EQ(styleFilePath(kSupertonic3DefaultVoice), "voice_styles/M1.json");
    EXPECT_EQ(supertonic3QuantizationFromRawValue("int6"), Supertonic3Quantization::int6);
    EXPECT_EQ(supertonic3QuantizationFromRawValue("INT6"), std::nullopt);
    EXPECT_EQ(Supertonic3VectorEstimator::defaultOption().hubVariant(), "ane-int4");
    EXPECT_EQ(Supertonic3VectorEstimator::dynamic(Supertonic3Quantization::int8).hubVariant(),
              "dyn-int8");
    EXPECT_EQ(Supertonic3VectorEstimator::fp16Dynamic().hubVariant(), std::nullopt);
    EXPECT_NE(Supertonic3VectorEstimator::dynamic(Supertonic3Quantization::int8),
              Supertonic3VectorEstimator::aneBucketed(Supertonic3Quantization::int8));
}

TEST(Supertonic3ConfigTest, DecodesTheFourIntegersOrRefusesTheWhole) {
    const struct {
        const char* json;
        std::optional<Supertonic3Config> config;
    } cases[] = {
        {R"({"ae": {"sample_rate": 24000, "base_chunk_size": 256, "x": 1},
             "ttl": {"chunk_compress_factor": 4, "latent_dim": 12}, "other": []})",
         Supertonic3Config{{24000, 256}, {4, 12}}},
        {R"({"ae": {"sample_rate": 24000.0, "base_chunk_size": 256},
             "ttl": {"chunk_compress_factor": 4, "latent_dim": 12}})",
         Supertonic3Config{{24000, 256}, {4, 12}}},
        {R"({"ae": {"sample_rate": 24000, "base_chunk_size": 256}})", std::nullopt},
        {R"({"ae": {"sample_rate": 22050.5, "base_chunk_size": 256},
             "ttl": {"chunk_compress_factor": 4, "latent_dim": 12}})",
         std::nullopt},
        {R"({"ae": {"sample_rate": "24000", "base_chunk_size": 256},
             "ttl": {"chunk_compress_factor": 4, "latent_dim": 12}})",
         std::nullopt},
        {R"({"ae": {"sample_rate": 1e30, "base_chunk_size": 256},
             "ttl": {"chunk_compress_factor": 4, "latent_dim": 12}})",
         std::nullopt},
        {R"({"ae": {"sample_rate": 24000, "base_chunk_size": 0},
             "ttl": {"chunk_compress_factor": 4, "latent_dim": 12}})",
         std::nullopt},
        {R"([1, 2])", std::nullopt},
        {"{\"ae\": ", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto decoded = Supertonic3Config::decode(c.json);
        ASSERT_EQ(decoded.ok(), c.config.has_value());
        if (c.config) {
            EXPECT_EQ(*decoded, *c.config);
            EXPECT_EQ(Supertonic3Config::decode(decoded->encode()).value(), *c.config);
        }
    }
}

TEST(Supertonic3VoiceStyleTest, LoadsTheTwoStylesAndRefusesOtherShapes) {
    platform::testing::TempFolder folder;
    const auto write = [&](const std::string& name, const std::string& content) {
        platform::testing::writeBytes(folder.path() / name, content);
        return folder.path() / name;
    };
    auto style =
        Supertonic3VoiceStyle::load(write("F1.json", testing::tinySupertonic3VoiceStyle(0.5f)));
    ASSERT_TRUE(style.ok()) << style.error().message;
    EXPECT_EQ(style->name, "F1");
    EXPECT_EQ(style->ttlValues, std::vector<float>(50 * 256, 0.5f));
    EXPECT_EQ(style->dpDims, (std::vector<std::int64_t>{1, 8, 16}));
    EXPECT_EQ(
        Supertonic3VoiceStyle::load(write("my.voice.json", testing::tinySupertonic3VoiceStyle(0)))
            .value()
            .name,
        "my.voice");

    const std::string path = (folder.path() / "bad.json").string();
    const struct {
        const char* name;
        std::string content;
        std::string message;
    } cases[] = {
        {"ttl without batch", testing::tinySupertonic3VoiceStyle(0, {50, 256}),
         "Supertonic3 voice style style_ttl shape mismatch: expected [1, 50, 256], got [50, 256]"},
        {"dp transposed, ttl tested first",
         testing::tinySupertonic3VoiceStyle(0, {1, 50, 256}, {1, 16, 8}),
         "Supertonic3 voice style style_dp shape mismatch: expected [1, 8, 16], got [1, 16, 8]"},
        {"both wrong", testing::tinySupertonic3VoiceStyle(0, {2, 50, 256}, {1, 16, 8}),
         "Supertonic3 voice style style_ttl shape mismatch: expected [1, 50, 256], got [2, 50, "
         "256]"},
        {"no type",
         R"({"style_ttl": {"data": [[[1]]], "dims": [1, 50, 256]},
             "style_dp": {"data": [[[1]]], "dims": [1, 8, 16], "type": "f"}})",
         "Supertonic3 voice style load failed at " + path + ": decode: "},
        {"data two levels deep",
         R"({"style_ttl": {"data": [[1]], "dims": [1, 50, 256], "type": "f"},
             "style_dp": {"data": [[[1]]], "dims": [1, 8, 16], "type": "f"}})",
         "Supertonic3 voice style load failed at " + path + ": decode: "},
        {"fractional dims",
         R"({"style_ttl": {"data": [[[1]]], "dims": [1, 50.5, 256], "type": "f"},
             "style_dp": {"data": [[[1]]], "dims": [1, 8, 16], "type": "f"}})",
         "Supertonic3 voice style load failed at " + path + ": decode: "},
        {"not JSON", "\xff\xfe", "Supertonic3 voice style load failed at " + path + ": decode: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto loaded = Supertonic3VoiceStyle::load(write("bad.json", c.content));
        ASSERT_FALSE(loaded.ok());
        EXPECT_TRUE(loaded.error().message.starts_with(c.message)) << loaded.error().message;
    }
    const auto missing = Supertonic3VoiceStyle::load(folder.path() / "none.json");
    EXPECT_TRUE(
        Supertonic3Error::matches(missing.error(), Supertonic3Error::Kind::voiceStyleLoadFailed));
}

}  // namespace
}  // namespace korvane::speech
