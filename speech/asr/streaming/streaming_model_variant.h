#pragma once

// StreamingModelVariant: the speech package's eleven streaming model variants and what each
// carries: its display name (used in messages about the engine made for it), its engine family,
// the model repository it is downloaded from, its chunk size in its engine's own terms, and, for
// the streaming Parakeet Unified variants, their model configuration. Pure functions of the case.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "speech/models/repo.h"

namespace korvane::speech {

enum class StreamingChunkSize { ms160, ms320, ms1280 };
enum class NemotronChunkSize { ms2240, ms1120, ms560 };

struct UnifiedConfig {
    std::int64_t leftFrames = 0;
    std::int64_t chunkFrames = 0;
    std::int64_t rightFrames = 0;
    std::int64_t sampleRate = 0;
    std::int64_t frameSamples = 0;
    std::int64_t melFeatures = 0;
    std::int64_t decoderLayers = 0;
    std::int64_t decoderHidden = 0;
    std::int64_t blankIdx = 0;
    std::int64_t maxSymbolsPerFrame = 0;

    bool operator==(const UnifiedConfig&) const = default;
};

enum class StreamingModelVariant {
    parakeetEou160ms,
    parakeetEou320ms,
    parakeetEou1280ms,
    nemotron2240ms,
    nemotron1120ms,
    nemotron560ms,
    parakeetUnified2080ms,
    parakeetUnified1120ms,
    parakeetUnified320ms,
    parakeetUnified640ms,
    parakeetUnifiedOffline15s,
};

enum class StreamingEngineFamily { parakeetEou, nemotron, parakeetUnified };

// Every variant, in declaration order.
const std::array<StreamingModelVariant, 11>& allStreamingModelVariants();

// "Parakeet EOU 120M (160ms)", "Nemotron 0.6B (2240ms)", "Parakeet Unified 0.6B (offline 15s
// batch)", ...
std::string_view displayName(StreamingModelVariant variant);
StreamingEngineFamily engineFamily(StreamingModelVariant variant);
Repo repo(StreamingModelVariant variant);
// The chunk size of a Parakeet EOU variant; none for the others.
std::optional<StreamingChunkSize> eouChunkSize(StreamingModelVariant variant);
// The chunk size of a Nemotron variant; none for the others.
std::optional<NemotronChunkSize> nemotronChunkSize(StreamingModelVariant variant);
// The configuration of a streaming Parakeet Unified variant; none for every other variant, the
// offline one included.
std::optional<UnifiedConfig> unifiedConfig(StreamingModelVariant variant);

// "parakeet-eou", "nemotron", "parakeet-unified".
std::string_view rawValue(StreamingEngineFamily family);
// The family whose raw value is exactly `text` (case-sensitive), else none.
std::optional<StreamingEngineFamily> streamingEngineFamilyFromRawValue(std::string_view text);

}  // namespace korvane::speech
