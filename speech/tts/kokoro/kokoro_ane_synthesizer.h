#pragma once

// KokoroAneSynthesizer: one utterance's token ids and style row turned into 24 kHz samples by
// the seven Kokoro stage models, in order: Albert encodes the ids; PostAlbert predicts one
// duration per token (rounded half away from zero, kept within 1...2000, their sum at most 2000
// frames); Alignment expands the token features by those durations; Prosody gives the F0 and N
// curves; Noise makes two source signals from F0; Vocoder and Tail give the waveform. Each stage
// gets its named inputs in the precision it reads (converted once at the boundary) and is timed
// on the monotonic clock.
//
// Holds no state: models come from the store as each stage is reached, so a missing one fails
// there, after the earlier stages ran. Cancellation is honoured between stages, never inside a
// prediction. Failures are KokoroAneError (invalidVoicePack for a style of the wrong size,
// modelNotLoaded, predictionFailed, unexpectedOutputShape for a missing output,
// nonFiniteModelOutput for a NaN or infinite duration, acousticFramesExceedCap) or "cancelled".
// Any thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "core/scheduling/cancellation.h"
#include "core/time/clock.h"

namespace korvane::speech {

class KokoroAneModelStore;

struct KokoroAneStageTimings {
    double albert = 0;
    double postAlbert = 0;
    double alignment = 0;
    double prosody = 0;
    double noise = 0;
    double vocoder = 0;
    double tail = 0;

    double total() const {
        return albert + postAlbert + alignment + prosody + noise + vocoder + tail;
    }
    bool operator==(const KokoroAneStageTimings&) const = default;
};

struct KokoroAneSynthesisResult {
    std::vector<float> samples;
    int sampleRate = 24000;
    int encoderTokens = 0;
    std::int64_t acousticFrames = 0;
    KokoroAneStageTimings timings;
    std::vector<std::int32_t> inputIds;
    std::vector<std::int32_t> predictedDurations;
    std::optional<std::string> normalizedText;
    std::string phonemes;

    double durationSeconds() const {
        return static_cast<double>(samples.size()) / static_cast<double>(sampleRate);
    }
};

namespace KokoroAneSynthesizer {

Result<KokoroAneSynthesisResult> synthesize(std::span<const std::int32_t> inputIds,
                                            std::span<const float> styleS,
                                            std::span<const float> styleTimbre, float speed,
                                            KokoroAneModelStore& store,
                                            const CancellationToken& cancellation = {},
                                            const korvane::Clock& clock = korvane::systemClock());

// PostAlbert's durations as frames: nonFiniteModelOutput for a NaN or infinity, else each
// rounded half away from zero and kept within 1...2000.
Result<std::vector<std::int32_t>> roundedDurations(std::span<const float> values);

}  // namespace KokoroAneSynthesizer

}  // namespace korvane::speech
