#include "speech/asr/streaming/streaming_model_variant.h"

namespace korvane::speech {

namespace {

struct VariantRow {
    StreamingModelVariant variant;
    std::string_view rawValue;
    std::string_view displayName;
    StreamingEngineFamily family;
    Repo repo;
    std::optional<StreamingChunkSize> eouChunk;
    std::optional<NemotronChunkSize> nemotronChunk;
    // Chunk and right-context frames of a streaming Parakeet Unified variant.
    std::optional<std::pair<std::int64_t, std::int64_t>> unifiedFrames;
};

using V = StreamingModelVariant;
using F = StreamingEngineFamily;

constexpr std::array<VariantRow, 11> kVariants{{
    {V::parakeetEou160ms, "parakeet-eou-160ms", "Parakeet EOU 120M (160ms)", F::parakeetEou,
     Repo::parakeetEou160, StreamingChunkSize::ms160, std::nullopt, std::nullopt},
    {V::parakeetEou320ms, "parakeet-eou-320ms", "Parakeet EOU 120M (320ms)", F::parakeetEou,
     Repo::parakeetEou320, StreamingChunkSize::ms320, std::nullopt, std::nullopt},
    {V::parakeetEou1280ms, "parakeet-eou-1280ms", "Parakeet EOU 120M (1280ms)", F::parakeetEou,
     Repo::parakeetEou1280, StreamingChunkSize::ms1280, std::nullopt, std::nullopt},
    {V::nemotron2240ms, "nemotron-2240ms", "Nemotron 0.6B (2240ms)", F::nemotron,
     Repo::nemotronStreaming2240, std::nullopt, NemotronChunkSize::ms2240, std::nullopt},
    {V::nemotron1120ms, "nemotron-1120ms", "Nemotron 0.6B (1120ms)", F::nemotron,
     Repo::nemotronStreaming1120, std::nullopt, NemotronChunkSize::ms1120, std::nullopt},
    {V::nemotron560ms, "nemotron-560ms", "Nemotron 0.6B (560ms)", F::nemotron,
     Repo::nemotronStreaming560, std::nullopt, NemotronChunkSize::ms560, std::nullopt},
    {V::parakeetUnified2080ms, "parakeet-unified-2080ms", "Parakeet Unified 0.6B (2080ms)",
     F::parakeetUnified, Repo::parakeetUnified, std::nullopt, std::nullopt,
     std::pair<std::int64_t, std::int64_t>{13, 13}},
    {V::parakeetUnified1120ms, "parakeet-unified-1120ms", "Parakeet Unified 0.6B (1120ms)",
     F::parakeetUnified, Repo::parakeetUnified, std::nullopt, std::nullopt,
     std::pair<std::int64_t, std::int64_t>{7, 7}},
    {V::parakeetUnified320ms, "parakeet-unified-320ms", "Parakeet Unified 0.6B (320ms)",
     F::parakeetUnified, Repo::parakeetUnified, std::nullopt, std::nullopt,
     std::pair<std::int64_t, std::int64_t>{2, 2}},
    {V::parakeetUnified640ms, "parakeet-unified-640ms", "Parakeet Unified 0.6B (640ms)",
     F::parakeetUnified, Repo::parakeetUnified, std::nullopt, std::nullopt,
     std::pair<std::int64_t, std::int64_t>{7, 1}},
    {V::parakeetUnifiedOffline15s, "parakeet-unified-offline-15s",
     "Parakeet Unified 0.6B (offline 15s batch)", F::parakeetUnified, Repo::parakeetUnified,
     std::nullopt, std::nullopt, std::nullopt},
}};

const VariantRow& rowOf(StreamingModelVariant variant) {
    return kVariants[static_cast<std::size_t>(variant)];
}

}  // namespace

const std::array<StreamingModelVariant, 11>& allStreamingModelVariants() {
    static const std::array<StreamingModelVariant, 11> variants = [] {
        std::array<StreamingModelVariant, 11> all{};
        for (std::size_t i = 0; i < kVariants.size(); ++i)
            all[i] = kVariants[i].variant;
        return all;
    }();
    return variants;
}

std::string_view rawValue(StreamingModelVariant variant) {
    return rowOf(variant).rawValue;
}

std::optional<StreamingModelVariant> streamingModelVariantFromRawValue(std::string_view text) {
    for (const VariantRow& row : kVariants) {
        if (row.rawValue == text)
            return row.variant;
    }
    return std::nullopt;
}

std::string_view displayName(StreamingModelVariant variant) {
    return rowOf(variant).displayName;
}

StreamingEngineFamily engineFamily(StreamingModelVariant variant) {
    return rowOf(variant).family;
}

Repo repo(StreamingModelVariant variant) {
    return rowOf(variant).repo;
}

std::optional<StreamingChunkSize> eouChunkSize(StreamingModelVariant variant) {
    return rowOf(variant).eouChunk;
}

std::optional<NemotronChunkSize> nemotronChunkSize(StreamingModelVariant variant) {
    return rowOf(variant).nemotronChunk;
}

std::optional<UnifiedConfig> unifiedConfig(StreamingModelVariant variant) {
    const auto frames = rowOf(variant).unifiedFrames;
    if (!frames)
        return std::nullopt;
    return UnifiedConfig::parakeet(frames->first, frames->second);
}

std::string_view rawValue(StreamingEngineFamily family) {
    switch (family) {
        case StreamingEngineFamily::parakeetEou:
            return "parakeet-eou";
        case StreamingEngineFamily::nemotron:
            return "nemotron";
        case StreamingEngineFamily::parakeetUnified:
            return "parakeet-unified";
    }
    return "";
}

std::optional<StreamingEngineFamily> streamingEngineFamilyFromRawValue(std::string_view text) {
    for (const auto family : {StreamingEngineFamily::parakeetEou, StreamingEngineFamily::nemotron,
                              StreamingEngineFamily::parakeetUnified}) {
        if (rawValue(family) == text)
            return family;
    }
    return std::nullopt;
}

}  // namespace korvane::speech
