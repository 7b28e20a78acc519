#pragma once

// TtsComputeUnitPreset: a named choice of compute units for a synthesis back end's models. Three
// presets ask for one set of units for every model; `default` and `aneTailGpu` leave the choice
// per model to the back end that applies them. All units run on the CPU here (platform/ml keeps
// and logs the request). Pure functions; any thread.

#include <array>
#include <optional>
#include <string_view>

#include "platform/ml/model_configuration.h"

namespace korvane::speech {

enum class TtsComputeUnitPreset {
    defaultPreset,
    allAne,
    cpuAndGpu,
    cpuOnly,
    aneTailGpu,
};

// Every preset, in the order above.
inline constexpr std::array<TtsComputeUnitPreset, 5> allTtsComputeUnitPresets{
    TtsComputeUnitPreset::defaultPreset, TtsComputeUnitPreset::allAne,
    TtsComputeUnitPreset::cpuAndGpu, TtsComputeUnitPreset::cpuOnly,
    TtsComputeUnitPreset::aneTailGpu};

// "default", "allAne", "cpuAndGpu", "cpuOnly", "aneTailGpu".
std::string_view rawValue(TtsComputeUnitPreset preset);
// The preset whose raw value is exactly `raw` (case-sensitive), else none.
std::optional<TtsComputeUnitPreset> ttsComputeUnitPreset(std::string_view raw);

// A user's text read leniently: lower-cased (not trimmed), then "default"; "all-ane", "ane",
// "neural-engine"; "cpu-and-gpu", "cpuandgpu", "gpu"; "cpu-only", "cpu", "cpuonly";
// "ane-tail-gpu", "anetailgpu", "m5". Anything else (" cpu", "allane") gives none.
std::optional<TtsComputeUnitPreset> parseTtsComputeUnitPreset(std::string_view text);

// "default", "all-ane", "cpu-and-gpu", "cpu-only", "ane-tail-gpu".
std::string_view argumentName(TtsComputeUnitPreset preset);

// cpuAndNeuralEngine, cpuAndGPU or cpuOnly for the three uniform presets; none for the others.
std::optional<platform::ml::ComputeUnits> uniformComputeUnits(TtsComputeUnitPreset preset);

}  // namespace korvane::speech
