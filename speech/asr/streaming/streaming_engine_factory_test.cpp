#include "speech/asr/streaming/streaming_engine_factory.h"

#include <gtest/gtest.h>

#include "speech/asr/eou/streaming_eou_asr_manager.h"
#include "speech/asr/nemotron_streaming/streaming_nemotron_asr_manager.h"
#include "speech/asr/unified/streaming_unified_asr_manager.h"
#include "speech/asr/unified/unified_asr_manager.h"

namespace korvane::speech {
namespace {

using V = StreamingModelVariant;

TEST(StreamingModelVariantTest, VariantsAndFamiliesAreReadFromTheirExactTexts) {
    EXPECT_EQ(streamingModelVariantFromRawValue("nemotron-560ms"), V::nemotron560ms);
    for (const char* text : {"Nemotron-560ms", "NEMOTRON-560MS", "nemotron-560", ""})
        EXPECT_EQ(streamingModelVariantFromRawValue(text), std::nullopt) << text;
    EXPECT_EQ(streamingEngineFamilyFromRawValue("parakeet-unified"),
              StreamingEngineFamily::parakeetUnified);
    EXPECT_EQ(streamingEngineFamilyFromRawValue("parakeet"), std::nullopt);
    const auto& all = allStreamingModelVariants();
    EXPECT_EQ(all.front(), V::parakeetEou160ms);
    EXPECT_EQ(all.back(), V::parakeetUnifiedOffline15s);
    for (const V variant : all)
        EXPECT_EQ(streamingModelVariantFromRawValue(rawValue(variant)), variant)
            << rawValue(variant);

    EXPECT_EQ(nemotronChunkSize(V::nemotron1120ms), NemotronChunkSize::ms1120);
    EXPECT_EQ(eouChunkSize(V::nemotron1120ms), std::nullopt);
    EXPECT_EQ(unifiedConfig(V::nemotron1120ms), std::nullopt);
    EXPECT_EQ(eouChunkSize(V::parakeetUnifiedOffline15s), std::nullopt);
    EXPECT_EQ(nemotronChunkSize(V::parakeetUnifiedOffline15s), std::nullopt);
    EXPECT_EQ(unifiedConfig(V::parakeetUnifiedOffline15s), std::nullopt);
    EXPECT_EQ(unifiedConfig(V::parakeetUnified640ms)->chunkFrames, 7);
    EXPECT_EQ(unifiedConfig(V::parakeetUnified640ms)->rightFrames, 1);
}

TEST(StreamingEngineFactoryTest, EachVariantGetsAFreshEngineOfItsFamily) {
    struct Case {
        V variant;
        const char* engineName;
        bool (*isExpected)(const StreamingAsrManager&);
    };
    const Case cases[] = {
        {V::parakeetEou160ms, "Parakeet EOU 120M (160ms)",
         [](const StreamingAsrManager& e) {
             return dynamic_cast<const StreamingEouAsrManager*>(&e) != nullptr;
         }},
        // The 320 ms engine names itself by its whole window.
        {V::parakeetEou320ms, "Parakeet EOU 120M (630ms)",
         [](const StreamingAsrManager& e) {
             return dynamic_cast<const StreamingEouAsrManager*>(&e) != nullptr;
         }},
        {V::parakeetEou1280ms, "Parakeet EOU 120M (1280ms)",
         [](const StreamingAsrManager& e) {
             return dynamic_cast<const StreamingEouAsrManager*>(&e) != nullptr;
         }},
        // The English Nemotron engine takes its chunk from the model's metadata when it loads.
        {V::nemotron560ms, nullptr,
         [](const StreamingAsrManager& e) {
             return dynamic_cast<const StreamingNemotronAsrManager*>(&e) != nullptr;
         }},
        {V::parakeetUnified640ms, "Parakeet Unified 0.6B (640ms)",
         [](const StreamingAsrManager& e) {
             return dynamic_cast<const StreamingUnifiedAsrManager*>(&e) != nullptr;
         }},
        {V::parakeetUnifiedOffline15s, "Parakeet Unified 0.6B (offline 15s batch)",
         [](const StreamingAsrManager& e) {
             return dynamic_cast<const UnifiedAsrManager*>(&e) != nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rawValue(c.variant));
        auto engine = createStreamingManager(c.variant);
        ASSERT_TRUE(engine);
        EXPECT_TRUE(c.isExpected(*engine));
        if (c.engineName) {
            EXPECT_EQ(engine->displayName(), c.engineName);
        }
        EXPECT_NE(createStreamingManager(c.variant).get(), engine.get());
    }
    EXPECT_EQ(displayName(V::parakeetEou320ms), "Parakeet EOU 120M (320ms)");
    auto nemotron = createStreamingManager(V::nemotron1120ms);
    EXPECT_EQ(dynamic_cast<const StreamingNemotronAsrManager&>(*nemotron).requestedChunkSize(),
              NemotronChunkSize::ms1120);

    // The Unified engines take the int8 encoder, the variant's geometry and the configuration.
    platform::ml::ModelConfiguration cpu;
    cpu.computeUnits = platform::ml::ComputeUnits::cpuOnly;
    auto streaming = createStreamingManager(V::parakeetUnified2080ms, cpu);
    const auto& unified = dynamic_cast<const StreamingUnifiedAsrManager&>(*streaming);
    EXPECT_EQ(unified.encoderPrecision(), UnifiedEncoderPrecision::int8);
    EXPECT_EQ(unified.config(), *unifiedConfig(V::parakeetUnified2080ms));
    EXPECT_EQ(unified.mlConfiguration(), cpu);
    auto offline = createStreamingManager(V::parakeetUnifiedOffline15s);
    EXPECT_EQ(dynamic_cast<const UnifiedAsrManager&>(*offline).config(),
              UnifiedConfig::parakeet(13, 13));
    EXPECT_EQ(dynamic_cast<const UnifiedAsrManager&>(*offline).mlConfiguration(),
              platform::ml::ModelConfiguration{});
}

}  // namespace
}  // namespace korvane::speech
