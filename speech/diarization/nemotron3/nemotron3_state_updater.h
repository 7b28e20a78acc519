#pragma once

// The Nemotron 3 diarizer's memory between chunks and its update. The model sees [speaker cache |
// FIFO | chunk] of 512-value pre-encoder embedding rows (one per 80 ms model frame) and predicts
// every position; the updater cuts out the chunk's 10 ms output, pushes the chunk's frames into the
// FIFO, moves the oldest FIFO frames into the speaker cache, and when the cache overflows
// compresses it back to its length (the best frames of each speaker slot, speaker after speaker,
// each followed by a slot of the learned silence embedding). The stored arrays keep their full
// sizes, so that they copy straight into the model's fixed-shape inputs.
//
// Plain values; the diarizer serialises updates. An inference output shorter than the state and
// chunk call for is refused (Nemotron3Error::inferenceFailed) before anything changes.

#include <cstdint>
#include <span>
#include <vector>

#include "core/result.h"
#include "speech/diarization/nemotron3/nemotron3_config.h"

namespace korvane::speech {

struct Nemotron3StreamingState {
    // Always spkcacheLen rows of 512; the first spkcacheLength valid, the rest zero.
    std::vector<float> spkcache;
    std::int64_t spkcacheLength = 0;
    std::vector<float> spkcachePreds;
    bool spkcacheCompressed = false;
    // Always fifoLen rows; the first fifoLength valid.
    std::vector<float> fifo;
    std::int64_t fifoLength = 0;
    std::vector<float> fifoPreds;

    static Nemotron3StreamingState initial(const Nemotron3Config& config);
};

struct Nemotron3ChunkResult {
    // frameCount rows of numSpeakers, one per 10 ms.
    std::vector<float> probabilities;
    std::int64_t frameCount = 0;
    std::int64_t numSpeakers = Nemotron3Config::numSpeakers;
};

class Nemotron3StateUpdater {
public:
    Nemotron3StateUpdater(Nemotron3Config config, std::vector<float> silenceEmbedding);

    const Nemotron3Config& config() const { return config_; }
    Nemotron3StreamingState initialState() const { return Nemotron3StreamingState::initial(config_); }

    // One chunk: `predictions` rows of 8 for the model's sequence, `highResPredictions` the same at
    // 8 rows per position, `chunkEmbeddings` rows of 512 from the chunk's first frame,
    // `chunkLength` valid chunk model frames (context included), contexts in model frames.
    Result<Nemotron3ChunkResult> update(Nemotron3StreamingState& state,
                                        std::span<const float> chunkEmbeddings,
                                        std::int64_t chunkLength, std::span<const float> predictions,
                                        std::span<const float> highResPredictions,
                                        std::int64_t leftContext, std::int64_t rightContext) const;

    // The compression of `frameCount` frames into spkcacheLen rows: embeddings and predictions.
    void compressSpkcache(std::span<const float> embeddings, std::span<const float> predictions,
                          std::int64_t frameCount, std::vector<float>& cache,
                          std::vector<float>& cachePredictions) const;

private:
    Nemotron3Config config_;
    std::vector<float> silenceEmbedding_;
};

}  // namespace korvane::speech
