#include "speech/tts/pockettts/pocket_tts_configuration.h"

namespace korvane::speech {

namespace {

struct PocketLanguageEntry {
    PocketTtsLanguage language;
    std::string_view raw;
    int layers;
};

constexpr std::array<PocketLanguageEntry, 10> kPocketLanguages{{
    {PocketTtsLanguage::english, "english", 6},
    {PocketTtsLanguage::french24L, "french_24l", 24},
    {PocketTtsLanguage::german, "german", 6},
    {PocketTtsLanguage::german24L, "german_24l", 24},
    {PocketTtsLanguage::italian, "italian", 6},
    {PocketTtsLanguage::italian24L, "italian_24l", 24},
    {PocketTtsLanguage::portuguese, "portuguese", 6},
    {PocketTtsLanguage::portuguese24L, "portuguese_24l", 24},
    {PocketTtsLanguage::spanish, "spanish", 6},
    {PocketTtsLanguage::spanish24L, "spanish_24l", 24},
}};

const PocketLanguageEntry& pocketLanguageEntry(PocketTtsLanguage language) {
    return kPocketLanguages[static_cast<std::size_t>(language)];
}

}  // namespace

const std::array<PocketTtsLanguage, 10>& allPocketTtsLanguages() {
    static const std::array<PocketTtsLanguage, 10> all = [] {
        std::array<PocketTtsLanguage, 10> list{};
        for (std::size_t i = 0; i < kPocketLanguages.size(); ++i)
            list[i] = kPocketLanguages[i].language;
        return list;
    }();
    return all;
}

std::string_view rawValue(PocketTtsLanguage language) {
    return pocketLanguageEntry(language).raw;
}

std::optional<PocketTtsLanguage> pocketTtsLanguage(std::string_view raw) {
    for (const PocketLanguageEntry& entry : kPocketLanguages) {
        if (entry.raw == raw)
            return entry.language;
    }
    return std::nullopt;
}

std::string repoSubdirectory(PocketTtsLanguage language) {
    return "v2.1/" + std::string(rawValue(language));
}

int layerCount(PocketTtsLanguage language) {
    return pocketLanguageEntry(language).layers;
}

std::string_view caseName(PocketTtsPrecision precision) {
    return precision == PocketTtsPrecision::fp16 ? "fp16" : "int8";
}

std::string_view rawValue(PocketTtsModelPlacement placement) {
    switch (placement) {
        case PocketTtsModelPlacement::gpu:
            return "gpu";
        case PocketTtsModelPlacement::ane:
            return "ane";
        case PocketTtsModelPlacement::aneState:
            return "ane-state";
    }
    return "gpu";
}

std::optional<PocketTtsModelPlacement> pocketTtsModelPlacement(std::string_view raw) {
    for (PocketTtsModelPlacement placement :
         {PocketTtsModelPlacement::gpu, PocketTtsModelPlacement::ane,
          PocketTtsModelPlacement::aneState}) {
        if (rawValue(placement) == raw)
            return placement;
    }
    return std::nullopt;
}

PocketTtsComputeUnits PocketTtsComputeUnits::gpuPreset() {
    return {MlComputeUnits::cpuAndGPU, MlComputeUnits::cpuAndGPU, MlComputeUnits::cpuAndGPU,
            MlComputeUnits::cpuOnly, MlComputeUnits::cpuAndGPU};
}

PocketTtsComputeUnits PocketTtsComputeUnits::all(MlComputeUnits units) {
    return {units, units, units, units, units};
}

ResolvedPocketTtsComputeUnits PocketTtsComputeUnits::resolved(
    PocketTtsModelPlacement placement) const {
    const MlComputeUnits flowFallback = placement == PocketTtsModelPlacement::gpu
                                            ? MlComputeUnits::all
                                            : MlComputeUnits::cpuAndNeuralEngine;
    return {conditioner.value_or(MlComputeUnits::all), flowLM.value_or(flowFallback),
            flowDecoder.value_or(MlComputeUnits::all),
            mimiDecoder.value_or(MlComputeUnits::cpuOnly)};
}

MlComputeUnits PocketTtsComputeUnits::stateModelUnits() const {
    return flowLM.value_or(MlComputeUnits::cpuAndNeuralEngine);
}

MlComputeUnits PocketTtsComputeUnits::mimiEncoderUnits() const {
    return mimiEncoder.value_or(MlComputeUnits::cpuAndGPU);
}

std::size_t PocketTtsComputeUnits::hash() const {
    std::size_t seed = 0;
    const auto feed = [&seed](std::size_t value) {
        seed ^= value + 0x9E3779B97F4A7C15ULL + (seed << 6) + (seed >> 2);
    };
    for (const auto& field : {conditioner, flowLM, flowDecoder, mimiDecoder, mimiEncoder}) {
        if (!field) {
            feed(0);
        } else {
            feed(1);
            feed(static_cast<std::size_t>(computeUnitsNumber(*field)));
        }
    }
    return seed;
}

std::string describeComputeUnits(int number) {
    return describeComputeUnits(static_cast<MlComputeUnits>(number));
}

}  // namespace korvane::speech
