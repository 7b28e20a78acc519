#pragma once

// The frame loop PocketTTS streaming and sessions share: what one synthesis holds (its own
// references to the pack's models, keys and constants, the Mimi state and the noise generator,
// which run on across chunks) and the generation of one chunk from a conditioned cache, with
// the end-of-speech rule (a logit above -4 ends the chunk after the tail of extra frames + 2),
// the step budget (the cache's room or the text's estimate) and the cache-exhaustion failure.
// Used from one thread at a time.

#include <optional>
#include <string_view>

#include "speech/tts/pockettts/synthesis/pocket_tts_frame_steps.h"
#include "speech/tts/pockettts/models/pocket_tts_model_store.h"
#include "speech/tts/pockettts/synthesis/pocket_tts_synthesizer.h"
#include "speech/tts/pockettts/synthesis/pocket_tts_text_chunking.h"

namespace korvane::speech::PocketTtsSynthesizer {

struct GenerationParts {
    PocketTtsLoadedPack pack;
    bool useCondPrefill = false;
    MimiState mimiState;
    Tensor bosEmb;
    SeededRNG rng{0};
    float temperature = PocketTtsConstants::temperature;
    PocketTtsLanguage language = PocketTtsLanguage::english;

    PrefillModels prefillModels() const;
};

// The loaded parts of the store, checked in order (the first missing one is reported), the
// Mimi state's first values and the generator seeded with `seed` (a fresh one when none).
Result<GenerationParts> gatherGenerationParts(const PocketTtsModelStore& store,
                                              std::optional<std::uint64_t> seed, float temperature);

// The same for the stateful placement: the constants, the stateful model's functions and the
// Mimi decoder.
Result<GenerationParts> gatherStateParts(const PocketTtsModelStore& store,
                                         std::optional<std::uint64_t> seed, float temperature);

struct ChunkLabels {
    int chunkIndex = 0;
    int chunkCount = 1;
    std::optional<int> utteranceIndex;
    // "Stream chunk <n>" or "Session chunk <i>" in the log lines.
    std::string_view logName;
    int logNumber = 0;
};

// Frames of one chunk from `cache` (already holding the voice and the chunk's text) into
// `channel`; stops early, without error, once the channel is cancelled.
Result<void> generateChunkFrames(GenerationParts& parts, KVCacheState& cache,
                                 const TextChunk& chunk, const PreparedText& prepared,
                                 const ChunkLabels& labels, FrameChannel& channel);

}  // namespace korvane::speech::PocketTtsSynthesizer
