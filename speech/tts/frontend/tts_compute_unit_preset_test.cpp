#include "speech/tts/frontend/tts_compute_unit_preset.h"

#include <gtest/gtest.h>

namespace korvane::speech {
namespace {

using platform::ml::ComputeUnits;

TEST(TtsComputeUnitPresetTest, ParsesLenientlyButRawValuesExactly) {
    const struct {
        const char* text;
        std::optional<TtsComputeUnitPreset> parsed;
    } cases[] = {
        {"CPU", TtsComputeUnitPreset::cpuOnly},
        {"M5", TtsComputeUnitPreset::aneTailGpu},
        {"Neural-Engine", TtsComputeUnitPreset::allAne},
        {"gpu", TtsComputeUnitPreset::cpuAndGpu},
        {"Default", TtsComputeUnitPreset::defaultPreset},
        {" cpu", std::nullopt},
        {"allAne", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseTtsComputeUnitPreset(c.text), c.parsed);
    }
    EXPECT_EQ(ttsComputeUnitPreset("allAne"), TtsComputeUnitPreset::allAne);
    EXPECT_EQ(ttsComputeUnitPreset("cpuonly"), std::nullopt);
}

TEST(TtsComputeUnitPresetTest, EachPresetNamesItsArgumentAndUnits) {
    const struct {
        TtsComputeUnitPreset preset;
        const char* raw;
        const char* argument;
        std::optional<ComputeUnits> units;
    } cases[] = {
        {TtsComputeUnitPreset::defaultPreset, "default", "default", std::nullopt},
        {TtsComputeUnitPreset::allAne, "allAne", "all-ane", ComputeUnits::cpuAndNeuralEngine},
        {TtsComputeUnitPreset::cpuAndGpu, "cpuAndGpu", "cpu-and-gpu", ComputeUnits::cpuAndGPU},
        {TtsComputeUnitPreset::cpuOnly, "cpuOnly", "cpu-only", ComputeUnits::cpuOnly},
        {TtsComputeUnitPreset::aneTailGpu, "aneTailGpu", "ane-tail-gpu", std::nullopt},
    };
    ASSERT_EQ(std::size(cases), allTtsComputeUnitPresets.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(allTtsComputeUnitPresets[i], c.preset);
        EXPECT_EQ(rawValue(c.preset), c.raw);
        EXPECT_EQ(argumentName(c.preset), c.argument);
        EXPECT_EQ(parseTtsComputeUnitPreset(c.argument), c.preset);
        EXPECT_EQ(uniformComputeUnits(c.preset), c.units);
    }
}

}  // namespace
}  // namespace korvane::speech
