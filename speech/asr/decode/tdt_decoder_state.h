#pragma once

// TdtDecoderState: the prediction network's recurrent state plus what the token-and-duration
// decoder carries from one chunk of a recording to the next. The hidden and cell arrays are shared
// objects: every copy of a state value refers to the same two arrays, and each prediction-network
// call writes them in place. Use a state from one decode at a time. A deep copy (for decoding the
// same stretch again from the same starting point) owns new arrays.

#include <cstdint>
#include <memory>
#include <optional>

#include "core/result.h"
#include "platform/ml/feature_provider.h"
#include "platform/ml/multi_array.h"
#include "speech/ml/ml_array_cache.h"

namespace korvane::speech {

struct TdtDecoderState {
    // Width of the prediction network's LSTM, fixed for every model version.
    static constexpr std::int64_t kHiddenSize = 640;

    // Float32 [layers, 1, 640]: input "h_in", written through the output "h_out".
    std::shared_ptr<platform::ml::MultiArray> hiddenState;
    // Float32 [layers, 1, 640]: input "c_in", written through the output "c_out".
    std::shared_ptr<platform::ml::MultiArray> cellState;
    // The last non-blank token fed to the prediction network; none before the first.
    std::optional<std::int64_t> lastToken;
    // The prediction network's "decoder" output for lastToken (or for the priming blank), kept so
    // the next step need not run the network again; null when none is held.
    std::shared_ptr<platform::ml::MultiArray> predictorOutput;
    // Where the previous chunk's walk ended minus that chunk's frame limit: above 0 after an
    // overshoot, below 0 when the walk stopped short; none before the first chunk and after the
    // last.
    std::optional<std::int64_t> timeJump;

    // A fresh state: both arrays [layerCount, 1, 640], 64-byte aligned and zero-filled; no last
    // token, cached output or time jump. layerCount is 1 or 2 for the shipped models; below 1 fails
    // with the array layer's invalid-shape error, as does a failed allocation with its own error.
    static Result<TdtDecoderState> make(std::int64_t layerCount);

    // As make(), but a failure is also logged as "Failed to allocate decoder state: <error>" under
    // the "TDT" category, for callers that stop the recognition with that error.
    static Result<TdtDecoderState> makeOrStop(std::int64_t layerCount);

    // A deep copy: new dense Float32 arrays of the same shapes holding the same values, the same
    // last token and time jump, and no cached prediction-network output (so the copy's first decode
    // step runs the network on the copied last token). Fails with the allocation error. With a
    // pool the two arrays are borrowed from it (a warm pool allocates nothing); give them back
    // with returnArrays() unless the copy is kept for good.
    static Result<TdtDecoderState> deepCopy(const TdtDecoderState& source,
                                            MLArrayCache* pool = nullptr);

    // Gives the hidden and cell arrays to `pool` and leaves this state without them.
    void returnArrays(MLArrayCache& pool);

    // Takes "h_out" as hiddenState and "c_out" as cellState, each only when the result has it.
    void updateFromOutputs(const platform::ml::FeatureProvider& outputs);
};

}  // namespace korvane::speech
