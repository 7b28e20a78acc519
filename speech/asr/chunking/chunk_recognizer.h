#pragma once

// ChunkRecognizer: what the long-audio chunker needs of a batch recogniser. AsrManager implements
// it; tests use stand-ins with a fixed decode. One instance decodes one window at a time: the
// chunker never calls decodeFreshWindow on the same instance from two threads at once, but calls
// on different instances (the worker pool) run in parallel, each on its own thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scheduling/cancellation.h"
#include "core/result.h"
#include "speech/asr/asr_config.h"
#include "speech/asr/asr_result.h"
#include "speech/asr/decode/token_record.h"
#include "speech/asr/token_vocabulary.h"
#include "speech/language.h"

namespace korvane::speech {

// One window to decode, as the chunker prepares it. Frames are global encoder frames.
struct ChunkWindowRequest {
    // Zero-padded to the model window (240000 samples).
    std::vector<float> samples;
    // Valid samples before the padding.
    std::int64_t actualLength = 0;
    // Valid encoder frames.
    std::int64_t actualFrameCount = 0;
    int contextFrameAdjustment = 0;
    bool isLastChunk = false;
    // Global frame of the window's first sample.
    std::int64_t globalFrameOffset = 0;
    std::optional<Language> language;
    // Tokens decoded before this global frame are set aside, not emitted.
    std::optional<std::int64_t> suppressBeforeFrame;
    std::optional<std::int64_t> startFrameOverride;
    // The empty-decode recovery also retries a window whose only tokens lay before
    // suppressBeforeFrame.
    bool recoverWhenOnlySetAside = false;
    // Layers of the fresh decoder state (1 or 2).
    int decoderLayerCount = 2;
};

// The emitted tokens of one decoded window, as parallel columns straight from the decoder's
// hypothesis (ids, global frames, confidences, durations). The chunker checks their lengths.
struct DecodedWindow {
    std::vector<std::int64_t> tokenIds;
    std::vector<std::int64_t> frames;
    std::vector<float> confidences;
    std::vector<std::int64_t> durations;
};

// Which roads the loaded model bundle takes through the chunker.
struct ChunkModelTraits {
    // A bundle is loaded.
    bool loaded = false;
    // Versions v3, redux and ultra: silence-aware planning, warm-up prefixes, dual decode.
    bool v3Family = false;
    // Versions v3, redux, ultra and tdtJa: trailing silence is not decoded.
    bool trimsTrailingSilence = false;
};

class ChunkRecognizer {
public:
    virtual ~ChunkRecognizer() = default;

    virtual const ASRConfig& config() const = 0;
    virtual ChunkModelTraits modelTraits() const = 0;
    // Whether chunks after the first carry mel context (the override, else on unless a v3-family
    // bundle is loaded).
    virtual bool usesMelChunkContext() const = 0;
    // 1 for tdtCtc110m, else 2 (2 when no bundle is loaded).
    virtual int decoderLayerCount() const = 0;
    // Token id to piece; empty when none is loaded.
    virtual const TokenVocabulary& vocabulary() const = 0;

    // Decodes one window from a fresh, zeroed decoder state of request.decoderLayerCount layers,
    // with the recogniser's empty-decode recovery. Errors of the state allocation, the models and
    // the decoder are returned unchanged; a cancelled token may end the decode early with an
    // error.
    virtual Result<DecodedWindow> decodeFreshWindow(const ChunkWindowRequest& request,
                                                    const CancellationToken& cancel) = 0;

    // A new recogniser with this one's configuration and its already loaded bundle (no model is
    // loaded again), or null when no bundle is loaded.
    virtual std::unique_ptr<ChunkRecognizer> makeWorker() const = 0;

    virtual std::string tokensToText(const std::vector<std::int64_t>& tokenIds) const = 0;
    virtual std::vector<TokenTiming> makeTokenTimings(
        const std::vector<std::int64_t>& tokenIds, const std::vector<std::int64_t>& frames,
        const std::vector<std::int64_t>& durations,
        const std::vector<float>& confidences) const = 0;
    virtual float calculateConfidence(int tokenCount, bool isEmpty,
                                      const std::vector<float>& confidences) const = 0;
};

}  // namespace korvane::speech
