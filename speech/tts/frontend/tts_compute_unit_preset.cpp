#include "speech/tts/frontend/tts_compute_unit_preset.h"

#include <string>

#include "core/text/unicode_text.h"

namespace korvane::speech {

using platform::ml::ComputeUnits;

std::string_view rawValue(TtsComputeUnitPreset preset) {
    switch (preset) {
        case TtsComputeUnitPreset::defaultPreset:
            return "default";
        case TtsComputeUnitPreset::allAne:
            return "allAne";
        case TtsComputeUnitPreset::cpuAndGpu:
            return "cpuAndGpu";
        case TtsComputeUnitPreset::cpuOnly:
            return "cpuOnly";
        case TtsComputeUnitPreset::aneTailGpu:
            return "aneTailGpu";
    }
    return "default";
}

std::optional<TtsComputeUnitPreset> ttsComputeUnitPreset(std::string_view raw) {
    for (const TtsComputeUnitPreset preset : allTtsComputeUnitPresets) {
        if (rawValue(preset) == raw)
            return preset;
    }
    return std::nullopt;
}

std::optional<TtsComputeUnitPreset> parseTtsComputeUnitPreset(std::string_view text) {
    const std::string lower = lowerCased(text);
    if (lower == "default")
        return TtsComputeUnitPreset::defaultPreset;
    if (lower == "all-ane" || lower == "ane" || lower == "neural-engine")
        return TtsComputeUnitPreset::allAne;
    if (lower == "cpu-and-gpu" || lower == "cpuandgpu" || lower == "gpu")
        return TtsComputeUnitPreset::cpuAndGpu;
    if (lower == "cpu-only" || lower == "cpu" || lower == "cpuonly")
        return TtsComputeUnitPreset::cpuOnly;
    if (lower == "ane-tail-gpu" || lower == "anetailgpu" || lower == "m5")
        return TtsComputeUnitPreset::aneTailGpu;
    return std::nullopt;
}

std::string_view argumentName(TtsComputeUnitPreset preset) {
    switch (preset) {
        case TtsComputeUnitPreset::defaultPreset:
            return "default";
        case TtsComputeUnitPreset::allAne:
            return "all-ane";
        case TtsComputeUnitPreset::cpuAndGpu:
            return "cpu-and-gpu";
        case TtsComputeUnitPreset::cpuOnly:
            return "cpu-only";
        case TtsComputeUnitPreset::aneTailGpu:
            return "ane-tail-gpu";
    }
    return "default";
}

std::optional<ComputeUnits> uniformComputeUnits(TtsComputeUnitPreset preset) {
    switch (preset) {
        case TtsComputeUnitPreset::allAne:
            return ComputeUnits::cpuAndNeuralEngine;
        case TtsComputeUnitPreset::cpuAndGpu:
            return ComputeUnits::cpuAndGPU;
        case TtsComputeUnitPreset::cpuOnly:
            return ComputeUnits::cpuOnly;
        case TtsComputeUnitPreset::defaultPreset:
        case TtsComputeUnitPreset::aneTailGpu:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace korvane::speech
