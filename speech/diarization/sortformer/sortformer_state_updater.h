#pragma once

// The streaming Sortformer's memory and its update after every inference step. The state keeps
// two stores of 512-value pre-encoder embedding frames that go back into the model with every
// chunk: a FIFO of the most recent frames and a speaker cache of older frames chosen to represent
// every speaker, with the speaker probabilities of both, and a running mean of the embeddings of
// silent frames. The updater splits a step's predictions into confirmed frames (the chunk core)
// and tentative ones (its right context), appends the core to the FIFO, moves the oldest FIFO
// frames to the cache when the FIFO overflows, and when the cache overflows compresses it back to
// its length: every cached frame is scored per speaker, the best frames of each speaker are kept
// (speaker after speaker, each in time order) with a few silence frames, and the rest dropped.
//
// Plain values; the diarizer serialises updates. Predictions that are not numbers count as no
// speech rather than upsetting the ranking.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/diarization/sortformer/sortformer_config.h"

namespace korvane::speech {

struct SortformerStreamingState {
    // Frame-major, spkcacheLength x 512 values.
    std::vector<float> spkcache;
    std::int64_t spkcacheLength = 0;
    // spkcacheLength x 4 values; absent until the cache first overflows.
    std::optional<std::vector<float>> spkcachePreds;
    std::vector<float> fifo;
    std::int64_t fifoLength = 0;
    // fifoLength x 4 values; absent until the first chunk.
    std::optional<std::vector<float>> fifoPreds;
    std::vector<float> meanSilenceEmbedding;
    std::int64_t silenceFrameCount = 0;

    // Empty stores with room reserved for their overflow, a zero silence mean.
    static SortformerStreamingState initial(const SortformerConfig& config);
    // Every array empty (the state of a diarizer without a model).
    static SortformerStreamingState cleared();
};

struct StreamingUpdateResult {
    std::vector<float> confirmed;
    std::vector<float> tentative;
    std::int64_t numSpeakers = SortformerConfig::numSpeakers;

    std::int64_t confirmedFrameCount() const {
        return static_cast<std::int64_t>(confirmed.size()) / numSpeakers;
    }
    std::int64_t tentativeFrameCount() const {
        return static_cast<std::int64_t>(tentative.size()) / numSpeakers;
    }
};

class SortformerStateUpdater {
public:
    explicit SortformerStateUpdater(SortformerConfig config) : config_(config) {}

    const SortformerConfig& config() const { return config_; }

    // One step: `chunkEmbeddings` (cut to the model's chunk length) and `predictions` of one
    // inference; `leftContext` and `rightContext` the diarizer frames of context at the ends of
    // the chunk. Fails with SortformerError::insufficientPredsLength or insufficientChunkLength
    // (the state may then carry the refreshed FIFO predictions, nothing else of the step).
    Result<StreamingUpdateResult> streamingUpdate(SortformerStreamingState& state,
                                                  std::span<const float> chunkEmbeddings,
                                                  std::span<const float> predictions,
                                                  std::int64_t leftContext,
                                                  std::int64_t rightContext) const;

    // The compression of an overflowing cache (exposed for tests): the state's cache and its
    // predictions become exactly spkcacheLen frames.
    void compressSpeakerCache(SortformerStreamingState& state) const;

private:
    void updateSilenceProfile(SortformerStreamingState& state, std::span<const float> embeddings,
                              std::span<const float> predictions, std::int64_t frames) const;

    SortformerConfig config_;
    AppLogger logger_{"SortformerStateUpdater"};
};

// ln of every element into `out` (of the same length).
void elementwiseLog(std::span<const float> values, std::span<float> out);
std::vector<float> sigmoid(std::span<const float> values);

}  // namespace korvane::speech
