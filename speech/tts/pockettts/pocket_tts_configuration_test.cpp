// The language packs, placements, compute-unit defaults and error texts.

#include "speech/tts/pockettts/pocket_tts_configuration.h"

#include <gtest/gtest.h>

#include "speech/tts/pockettts/pocket_tts_error.h"

namespace korvane::speech {
namespace {

TEST(PocketTtsConfigurationTest, NamesPacksAndPlacementsExactly) {
    EXPECT_EQ(repoSubdirectory(PocketTtsLanguage::portuguese24L), "v2.1/portuguese_24l");
    EXPECT_EQ(layerCount(PocketTtsLanguage::german24L), 24);
    EXPECT_EQ(layerCount(PocketTtsLanguage::spanish), 6);
    for (PocketTtsLanguage language : allPocketTtsLanguages())
        EXPECT_EQ(pocketTtsLanguage(rawValue(language)), language);
    EXPECT_FALSE(pocketTtsLanguage("french").has_value());
    EXPECT_FALSE(pocketTtsLanguage("English").has_value());
    EXPECT_EQ(pocketTtsModelPlacement("ane-state"), PocketTtsModelPlacement::aneState);
    for (const char* other : {"aneState", "ANE", ""})
        EXPECT_FALSE(pocketTtsModelPlacement(other).has_value()) << other;
}

TEST(PocketTtsConfigurationTest, ResolvesComputeUnitsPerPlacement) {
    using U = MlComputeUnits;
    const auto defaults = PocketTtsComputeUnits::defaults();
    EXPECT_EQ(defaults.resolved(PocketTtsModelPlacement::gpu),
              (ResolvedPocketTtsComputeUnits{U::all, U::all, U::all, U::cpuOnly}));
    EXPECT_EQ(defaults.resolved(PocketTtsModelPlacement::ane),
              (ResolvedPocketTtsComputeUnits{U::all, U::cpuAndNeuralEngine, U::all, U::cpuOnly}));
    EXPECT_EQ(defaults.stateModelUnits(), U::cpuAndNeuralEngine);
    EXPECT_EQ(defaults.mimiEncoderUnits(), U::cpuAndGPU);
    EXPECT_EQ(
        PocketTtsComputeUnits::gpuPreset().resolved(PocketTtsModelPlacement::ane),
        (ResolvedPocketTtsComputeUnits{U::cpuAndGPU, U::cpuAndGPU, U::cpuAndGPU, U::cpuOnly}));
    PocketTtsComputeUnits one;
    one.mimiDecoder = U::cpuAndGPU;
    EXPECT_NE(one, defaults);
    EXPECT_NE(one.hash(), defaults.hash());
    EXPECT_EQ(PocketTtsComputeUnits::all(U::cpuOnly).hash(),
              PocketTtsComputeUnits::all(U::cpuOnly).hash());
    EXPECT_EQ(describeComputeUnits(7), "unknown(7)");
    EXPECT_EQ(describeComputeUnits(U::cpuAndNeuralEngine), "cpuAndNeuralEngine");
}

TEST(PocketTtsErrorTest, WrapsEachMessage) {
    EXPECT_EQ(PocketTtsError::processingFailed("").description(), "Processing failed: ");
    EXPECT_EQ(PocketTtsError::modelNotFound("PocketTTS model not initialized").description(),
              "Model PocketTTS model not initialized not found");
    EXPECT_EQ(PocketTtsError::corruptedModel("x").description(), "Model x is corrupted");
    const Error error = PocketTtsError::downloadFailed("404").toError();
    EXPECT_EQ(error.message, "Download failed: 404");
    EXPECT_TRUE(PocketTtsError::matches(error, PocketTtsError::Kind::downloadFailed));
    EXPECT_FALSE(PocketTtsError::matches(error, PocketTtsError::Kind::modelNotFound));
}

}  // namespace
}  // namespace korvane::speech
