#pragma once

// The working values of one chunk step, kept apart from the manager until the step writes them
// back: the chunk's encoder output, the running recurrent states and last token, and where the
// chunk's tokens begin in the utterance's lists. Also what the step saves so that a failed step
// leaves the manager exactly as it found it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ml/model_state.h"
#include "platform/ml/multi_array.h"
#include "speech/asr/nemotron_multilingual/internal/named_inputs.h"

namespace korvane::speech::internal {

struct ChunkWork {
    // [1, D, T] and, when the encoder gives it, [1, T, Dp].
    std::shared_ptr<platform::ml::MultiArray> encoded;
    std::shared_ptr<platform::ml::MultiArray> encoderProj;
    std::int64_t frameCount = 0;
    std::shared_ptr<platform::ml::MultiArray> h;
    std::shared_ptr<platform::ml::MultiArray> c;
    std::int32_t lastToken = 0;
    // Tokens this chunk added to the utterance.
    std::int64_t newTokens = 0;
    // The current frame as the per-step models take it: [1, D, 1] and, for the B3+B1 path,
    // [1, 1, Dp].
    std::shared_ptr<platform::ml::MultiArray> encoderStep;
    std::shared_ptr<platform::ml::MultiArray> projectedStep;
};

// The decode step each symbol step takes, by the models at hand.
enum class DecodePath { b3b1, tripleFusion, merged, legacy };

// What a chunk step may change before it fails, as it was at the chunk's start.
struct ChunkSnapshot {
    std::shared_ptr<platform::ml::MultiArray> cacheChannel;
    std::shared_ptr<platform::ml::MultiArray> cacheTime;
    std::shared_ptr<platform::ml::MultiArray> cacheLen;
    std::shared_ptr<platform::ml::MultiArray> melCache;
    std::shared_ptr<platform::ml::MultiArray> prefetchedEncoded;
    std::shared_ptr<platform::ml::MultiArray> prefetchedEncoderProj;
    // A stateful encoder's state as it was (its buffers copied before the encoder ran); null
    // when the state was not touched.
    std::shared_ptr<platform::ml::ModelState> encoderState;
    std::size_t tokenCount = 0;
    std::size_t timingCount = 0;
    std::optional<std::string> firstDetectedLanguage;
    std::int64_t vadConsecutiveLowChunks = 0;
    std::uint64_t decNanos = 0;
};

// The outcome of one symbol step: its token and the states after it.
struct StepOutcome {
    std::int32_t token = 0;
    std::shared_ptr<platform::ml::MultiArray> h;
    std::shared_ptr<platform::ml::MultiArray> c;
};

// What the chunk steps of one manager reuse, so that a chunk allocates nothing of its own.
struct ChunkScratch {
    std::shared_ptr<platform::ml::MultiArray> melInput;
    std::shared_ptr<platform::ml::MultiArray> melLength;
    std::shared_ptr<platform::ml::MultiArray> promptInput;
    // Two mel caches used in turn: the one to write next and the one made before the current
    // one, each written again once nobody else holds it.
    std::shared_ptr<platform::ml::MultiArray> spareMelCache;
    std::shared_ptr<platform::ml::MultiArray> olderMelCache;
    // A stateful encoder's state as it was before the chunk, and the one to swap in for it.
    std::shared_ptr<platform::ml::ModelState> spareEncoderState;
    // [1, H, 1]: the legacy joint's "decoder" input.
    std::shared_ptr<platform::ml::MultiArray> decoderStep;
    NamedInputs encoderInputs;
    NamedInputs stepInputs;
    NamedInputs jointInputs;
    std::string partialText;
    std::u32string biasTail;
};

}  // namespace korvane::speech::internal
