#include "speech/tts/kokoro/kokoro_ane_vocab.h"

#include <gtest/gtest.h>

#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/tts/kokoro/kokoro_ane_compute_units.h"
#include "speech/tts/kokoro/kokoro_ane_error.h"
#include "speech/tts/kokoro/kokoro_ane_voice_pack.h"
#include "speech/tts/kokoro/testing/tiny_kokoro_models.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using KokoroKind = KokoroAneError::Kind;

TEST(KokoroAneVocabTest, OnlyOneCharacterNamesWithExactIntegerIdsAreEntries) {
    auto vocab = KokoroAneVocab::parse(
        R"({"a": 5, "ab": 6, "b": "7", "c": 8.0, "d": 8.5, "e": 1e12, "f": null, "": 3,
            "é": 9, "e\u0301": 10, "g": [1], "h": -4})",
        "vocab.json");
    ASSERT_TRUE(vocab.ok()) << vocab.error().message;
    const std::unordered_map<std::string, std::int32_t> expected{
        {"a", 5}, {"c", 8}, {"\u00e9", 9}, {"e\u0301", 10}, {"h", -4}};
    EXPECT_EQ(vocab->map(), expected);

    // Lookups are per scalar: "e" + U+0301 is kept but never matched; unknown scalars are dropped
    // yet still count towards the limit.
    EXPECT_EQ(vocab->encode("").value(), (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(vocab->encode("a?a").value(), (std::vector<std::int32_t>{0, 5, 5, 0}));
    EXPECT_EQ(vocab->encode("e\u0301\u00e9").value(), (std::vector<std::int32_t>{0, 9, 0}));
    const auto ids = vocab->encode(std::string(510, 'a'));
    ASSERT_TRUE(ids.ok());
    EXPECT_EQ(ids->size(), 512u);
    EXPECT_EQ(ids->front(), 0);
    EXPECT_EQ(ids->back(), 0);
    const auto tooLong = vocab->encode(std::string(509, 'a') + "??");
    ASSERT_FALSE(tooLong.ok());
    EXPECT_EQ(tooLong.error().message, "KokoroAne phoneme sequence has 511 characters (max 510).");
}

TEST(KokoroAneVocabTest, FilesThatAreMissingNotObjectsOrNotJsonAreRefused) {
    platform::testing::TempFolder folder;
    const fs::path file = folder.path() / "vocab.json";
    const auto missing = KokoroAneVocab::load(file);
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(KokoroAneError::matches(missing.error(), KokoroKind::vocabMissing));
    EXPECT_EQ(missing.error().message, "KokoroAne vocab.json not found at " + file.string() + ".");

    platform::testing::writeBytes(file, "[1, 2]");
    const auto array = KokoroAneVocab::load(file);
    ASSERT_FALSE(array.ok());
    EXPECT_EQ(array.error().message, "KokoroAne vocab.json at " + file.string() +
                                         " is malformed: expected top-level JSON object");
    for (const char* broken : {"{\"a\": ", "\xff\xfe{}", "<html>404</html>"}) {
        platform::testing::writeBytes(file, broken);
        const auto parsed = KokoroAneVocab::load(file);
        ASSERT_FALSE(parsed.ok()) << broken;
        EXPECT_FALSE(KokoroAneError::matches(parsed.error(), KokoroKind::vocabParseFailed))
            << broken;
    }
}

TEST(KokoroAneVoicePackTest, BinaryFilesLoadOnlyAtTheirExactSize) {
    platform::testing::TempFolder folder;
    const fs::path file = folder.path() / "af_heart.bin";
    const std::string bytes = testing::tinyKokoroVoiceBinary(0.5f);
    ASSERT_EQ(bytes.size(), 522240u);
    EXPECT_EQ(KokoroAneVoicePack::load(file).error().message,
              "KokoroAne voice pack not found at " + file.string() + ".");
    const struct {
        std::size_t size;
        const char* message;
    } cases[] = {
        {522236, "KokoroAne voice pack is invalid: expected 130560 fp32 elements, got 130559"},
        {522238,
         "KokoroAne voice pack is invalid: file size 522238 is not a multiple of "
         "sizeof(Float)=4"},
        {0, "KokoroAne voice pack is invalid: expected 130560 fp32 elements, got 0"},
    };
    for (const auto& c : cases) {
        platform::testing::writeBytes(file, bytes.substr(0, c.size));
        EXPECT_EQ(KokoroAneVoicePack::load(file).error().message, c.message) << c.size;
    }
    platform::testing::writeBytes(file, bytes);
    auto pack = KokoroAneVoicePack::load(file);
    ASSERT_TRUE(pack.ok()) << pack.error().message;
    EXPECT_EQ(pack->binaryData(), bytes);

    // Row = count - 1 within 0...509; timbre is the first half, prosody the second.
    const std::vector<float> values = testing::tinyKokoroVoiceValues(0.5f);
    for (const auto& [count, row] : std::vector<std::pair<long long, std::size_t>>{
             {0, 0}, {1, 0}, {200, 199}, {510, 509}, {511, 509}, {10000, 509}}) {
        const auto style = pack->styleVectors(count);
        ASSERT_EQ(style.timbre.size(), 128u);
        ASSERT_EQ(style.prosody.size(), 128u);
        EXPECT_EQ(style.timbre.front(), values[row * 256]) << count;
        EXPECT_EQ(style.timbre.back(), values[row * 256 + 127]) << count;
        EXPECT_EQ(style.prosody.front(), values[row * 256 + 128]) << count;
        EXPECT_EQ(style.prosody.back(), values[row * 256 + 255]) << count;
    }
}

TEST(KokoroAneVoicePackTest, JsonPacksNeedEveryRowOf256Numbers) {
    auto pack = KokoroAneVoicePack::fromJson(testing::tinyKokoroVoiceJson(0.25f));
    ASSERT_TRUE(pack.ok()) << pack.error().message;
    EXPECT_EQ(pack->binaryData(), testing::tinyKokoroVoiceBinary(0.25f));

    nlohmann::json rows = nlohmann::json::parse(testing::tinyKokoroVoiceJson(0.25f));
    rows["0"] = "ignored";
    rows["511"] = nlohmann::json::array({1});
    EXPECT_TRUE(KokoroAneVoicePack::fromJson(rows.dump()).ok());
    nlohmann::json shortRow = rows;
    shortRow["17"].erase(shortRow["17"].begin());
    nlohmann::json textRow = rows;
    textRow["3"][7] = "1.0";
    nlohmann::json hugeRow = rows;
    hugeRow["9"][0] = 1e300;
    const struct {
        std::string json;
        const char* message;
    } cases[] = {
        {shortRow.dump(),
         "KokoroAne voice pack is invalid: JSON voice pack row 17 missing or not "
         "256 numbers"},
        {textRow.dump(),
         "KokoroAne voice pack is invalid: JSON voice pack row 3 missing or not "
         "256 numbers"},
        {"{}", "KokoroAne voice pack is invalid: JSON voice pack row 1 missing or not 256 numbers"},
        {hugeRow.dump(),
         "KokoroAne voice pack is invalid: JSON voice pack row 9 holds a number "
         "outside the 32-bit float range"},
        {"[[1, 2]]", "KokoroAne voice pack is invalid: JSON voice pack is not an object"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KokoroAneVoicePack::fromJson(c.json).error().message, c.message);
    EXPECT_FALSE(KokoroAneVoicePack::fromJson("{\"1\": [").ok());
}

TEST(KokoroAneComputeUnitsTest, TheDefaultFollowsTheSystemsMajorVersion) {
    using Units = platform::ml::ComputeUnits;
    EXPECT_EQ(parseOperatingSystemVersion("26.4.0"), (OperatingSystemVersion{26, 4}));
    EXPECT_EQ(parseOperatingSystemVersion("6.1.0-18-amd64"), (OperatingSystemVersion{6, 1}));
    EXPECT_EQ(parseOperatingSystemVersion("27"), (OperatingSystemVersion{27, 0}));
    EXPECT_EQ(parseOperatingSystemVersion(""), std::nullopt);
    EXPECT_EQ(parseOperatingSystemVersion("rolling"), std::nullopt);

    const auto on26 =
        KokoroAneComputeUnits::fromPreset(TtsComputeUnitPreset::defaultPreset, {{26, 4}});
    EXPECT_EQ(on26, KokoroAneComputeUnits::aneTailGpu());
    EXPECT_EQ(on26.noise, Units::cpuAndGPU);
    EXPECT_EQ(on26.tail, Units::cpuAndGPU);
    EXPECT_EQ(on26.vocoder, Units::cpuAndNeuralEngine);
    const auto on27 =
        KokoroAneComputeUnits::fromPreset(TtsComputeUnitPreset::defaultPreset, {{27, 0}});
    EXPECT_EQ(on27.noise, Units::cpuOnly);
    EXPECT_EQ(on27.tail, Units::cpuOnly);
    EXPECT_EQ(on27.albert, Units::cpuAndNeuralEngine);
    // A Linux kernel (6.x) takes the below-27 default.
    EXPECT_EQ(KokoroAneComputeUnits::defaultFor(OperatingSystemVersion{6, 1}),
              KokoroAneComputeUnits::aneTailGpu());
    EXPECT_EQ(KokoroAneComputeUnits::fromPreset(TtsComputeUnitPreset::cpuOnly, {{27, 0}}).albert,
              Units::cpuOnly);
    EXPECT_EQ(KokoroAneComputeUnits::fromPreset(TtsComputeUnitPreset::allAne).tail,
              Units::cpuAndNeuralEngine);
}

}  // namespace
}  // namespace korvane::speech
