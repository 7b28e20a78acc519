#pragma once

// Nemotron3Diarizer: who talks when, for up to eight speaker slots, as 10 ms frames of per-slot
// probabilities. Streaming: audio is added in pieces and each call hands back the chunks that have
// become complete; finish() flushes the rest. Whole recording: one call runs every chunk (skipping
// the model for chunks a speech mask leaves silent) and records the time of every stage. A static
// operation turns probabilities into segments. No timeline and not the shared Diarizer interface:
// callers take the probabilities or the segments directly.
//
// Not synchronised: one caller at a time. Diarizers that share a model record must not run
// inference at the same time. When a chunk fails, the results of the chunks before it in that call
// are kept and handed out first by the next call, so streamedFrameCount always equals the frames
// handed out. Logs under "Nemotron3Diarizer".

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/result.h"
#include "speech/diarization/nemotron3/nemotron3_frontend.h"
#include "speech/diarization/nemotron3/nemotron3_models.h"
#include "speech/diarization/nemotron3/nemotron3_state_updater.h"

namespace korvane::speech {

struct Nemotron3Segment {
    std::int64_t speakerIndex = 0;
    float startSeconds = 0;
    float endSeconds = 0;

    bool operator==(const Nemotron3Segment&) const = default;
};

class Nemotron3Diarizer {
public:
    struct PipelineProfile {
        double melSeconds = 0;
        double chunkSliceSeconds = 0;
        double inferenceSeconds = 0;
        double inputPrepSeconds = 0;
        double predictSeconds = 0;
        double readbackSeconds = 0;
        double stateUpdateSeconds = 0;
        double outputAppendSeconds = 0;
        double totalSeconds = 0;
        std::int64_t chunkCount = 0;
        std::int64_t skippedChunks = 0;
    };

    struct Probabilities {
        // frameCount rows of 8.
        std::vector<float> values;
        std::int64_t frameCount = 0;
    };

    Nemotron3Diarizer(const Nemotron3Config& config, std::shared_ptr<Nemotron3Models> models);

    const Nemotron3Config& config() const { return config_; }
    std::int64_t streamedFrameCount() const { return streamedFrameCount_; }
    const PipelineProfile& lastProfile() const { return lastProfile_; }
    const Nemotron3StreamingState& state() const { return state_; }

    // A fresh state and front end; the last profile stays.
    void reset();
    // Appends 16 kHz mono samples. After finish() (until reset()) the samples are refused with
    // Nemotron3Error::invalidState and never reach the stream.
    Result<void> addAudio(std::span<const float> samples);
    // The chunks complete now (possibly none).
    Result<std::vector<Nemotron3ChunkResult>> process();
    // Ends the stream and returns the remaining chunks, cut so that the frames handed out match
    // the audio; a second call before reset() returns nothing.
    Result<std::vector<Nemotron3ChunkResult>> finish();
    // One chunk given as mel features (contexts in mel frames) through inference and the state
    // update, without the front end or the frame count.
    Result<Nemotron3ChunkResult> processChunk(std::span<const float> features, std::int64_t length,
                                              std::int64_t leftContext, std::int64_t rightContext);
    // A whole recording from a reset; `speechMask` (one flag per 10 ms frame) skips the chunks
    // whose core it leaves silent (or does not reach).
    Result<Probabilities> processComplete(std::span<const float> samples,
                                          const std::optional<std::vector<bool>>& speechMask = std::nullopt);

    // Runs of frames above `threshold` lasting at least `minDuration` seconds, per slot, sorted by
    // start (lower slots first on equal starts). A frame count or slot count below 0, or more values
    // than the probabilities hold, is Nemotron3Error::invalidState.
    static Result<std::vector<Nemotron3Segment>> segments(std::span<const float> probabilities,
                                                          std::int64_t frameCount, std::int64_t numSpeakers,
                                                          float threshold, float frameDuration,
                                                          float minDuration);

private:
    Result<Nemotron3ChunkResult> runChunk(const Nemotron3Chunk& chunk, PipelineProfile* profile);
    Result<std::vector<Nemotron3ChunkResult>> drain(bool isFinal);

    Nemotron3Config config_;
    std::shared_ptr<Nemotron3Models> models_;
    Nemotron3StateUpdater updater_;
    Nemotron3StreamingState state_;
    Nemotron3StreamingFrontend frontend_;
    bool streamFinished_ = false;
    std::int64_t streamedFrameCount_ = 0;
    PipelineProfile lastProfile_;
    // Results of a call that failed part-way, handed out by the next one.
    std::vector<Nemotron3ChunkResult> pending_;
};

}  // namespace korvane::speech
