#pragma once

// StreamingModelVariant: the speech package's eleven streaming model variants and what each
// carries: its display name (used in messages about the engine made for it), its engine family,
// the model repository it is downloaded from, its chunk size in its engine's own terms, and, for
// the streaming Parakeet Unified variants, their model configuration. Pure functions of the case.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "speech/asr/unified/unified_config.h"
#include "speech/models/repo.h"

namespace korvane::speech {

enum class StreamingChunkSize { ms160, ms320, ms1280 };
enum class NemotronChunkSize { ms2240, ms1120, ms560 };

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

// "parakeet-eou-160ms", "nemotron-560ms", "parakeet-unified-offline-15s", ...
std::string_view rawValue(StreamingModelVariant variant);
// The variant whose raw value is exactly `text` (case-sensitive), else none.
std::optional<StreamingModelVariant> streamingModelVariantFromRawValue(std::string_view text);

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
