#include "speech/tts/kokoro/kokoro_ane_variant.h"

#include <gtest/gtest.h>

#include <set>

#include "speech/tts/kokoro/kokoro_ane_error.h"

namespace korvane::speech {
namespace {

TEST(KokoroAneVariantTest, VariantsShareOrOwnTheirRepositoryAndVoices) {
    const struct {
        KokoroAneVariant variant;
        Repo repo;
        std::string_view voice;
        std::size_t voices;
        bool dedicated;
    } cases[] = {
        {KokoroAneVariant::english, Repo::kokoroAne, "af_heart", 54, false},
        {KokoroAneVariant::mandarin, Repo::kokoroAneZh, "zf_001", 103, true},
        {KokoroAneVariant::japanese, Repo::kokoroAneJa, "jf_alpha", 5, true},
        {KokoroAneVariant::spanish, Repo::kokoroAne, "ef_dora", 3, false},
        {KokoroAneVariant::french, Repo::kokoroAne, "ff_siwis", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rawValue(c.variant));
        EXPECT_EQ(kokoroAneVariantFromRawValue(rawValue(c.variant)), c.variant);
        EXPECT_EQ(repository(c.variant), c.repo);
        EXPECT_EQ(defaultVoice(c.variant), c.voice);
        const auto voices = availableVoices(c.variant);
        EXPECT_EQ(voices.size(), c.voices);
        // Ids are distinct and the default is among them.
        EXPECT_EQ(std::set<std::string_view>(voices.begin(), voices.end()).size(), c.voices);
        EXPECT_NE(std::find(voices.begin(), voices.end(), c.voice), voices.end());
        EXPECT_EQ(hasDedicatedRepository(c.variant), c.dedicated);
    }
    for (const char* text : {"English", "en", "", "french "})
        EXPECT_EQ(kokoroAneVariantFromRawValue(text), std::nullopt) << text;
    const auto mandarin = KokoroAneConstants::mandarinVoices();
    EXPECT_EQ(mandarin[3], "zf_001");
    EXPECT_EQ(mandarin[57], "zf_099");
    EXPECT_EQ(mandarin[58], "zm_009");
    EXPECT_EQ(mandarin.back(), "zm_100");
    EXPECT_EQ(modelFileName(KokoroAneStage::noise), "KokoroNoise_v2.mlmodelc");
    EXPECT_EQ(kokoroAneStageFromRawValue("postAlbert"), KokoroAneStage::postAlbert);
}

TEST(KokoroAneErrorTest, MessagesCarryTheirValues) {
    const struct {
        KokoroAneError error;
        const char* message;
    } cases[] = {
        {KokoroAneError::voiceNotFound("xx", "french", KokoroAneConstants::frenchVoices()),
         "KokoroAne voice 'xx' is not available for the french variant. Available: ff_siwis"},
        {KokoroAneError::phonemeSequenceTooLong(600),
         "KokoroAne phoneme sequence has 600 characters (max 510)."},
        {KokoroAneError::acousticFramesExceedCap(2345, 2000),
         "KokoroAne PostAlbert produced T_a=2345 frames > MAX_FRAMES=2000. Chunk the input."},
        {KokoroAneError::modelNotLoaded("sys.dic"),
         "KokoroAne model 'sys.dic' not loaded. Call initialize() first."},
        {KokoroAneError::vocabMissing("/models/kokoro/vocab.json"),
         "KokoroAne vocab.json not found at /models/kokoro/vocab.json."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.error.description(), c.message);
    EXPECT_TRUE(KokoroAneError::matches(KokoroAneError::modelNotLoaded("x").toError(),
                                        KokoroAneError::Kind::modelNotLoaded));
}

}  // namespace
}  // namespace korvane::speech
