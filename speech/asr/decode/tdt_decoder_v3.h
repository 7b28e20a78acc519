#pragma once

// TdtDecoderV3: greedy decoding of the token-and-duration transducer for every Parakeet TDT model
// version. At the current encoder frame the joint network names one token and one duration; a
// blank moves time forward, any other token is emitted, fed to the prediction network and moves
// time by its duration. A TdtDecoderState carries the prediction network's state, the last fed
// token, its cached output and the time jump from one chunk to the next.
//
// A decoder runs one decode at a time and may run decode after decode (the recogniser keeps one,
// made with the window's adapted configuration, from window to window); it runs synchronously on
// the calling thread and checks the cancellation token at every step. Failures leave at once with
// the error, returning no partial hypothesis: the frame view's and the model calls' errors
// (tdt_model_inference.h), "Duration bin index out of range: i", the model layer's errors
// unchanged, and Error{"cancelled", ...} when the token fires.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/scheduling/cancellation.h"
#include "core/result.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "speech/app_logger.h"
#include "speech/asr/asr_config.h"
#include "speech/asr/decode/tdt_decoder_state.h"
#include "speech/asr/decode/tdt_hypothesis.h"
#include "speech/asr/decode/tdt_model_inference.h"
#include "speech/language.h"
#include "speech/ml/ml_array_cache.h"

namespace korvane::speech {

// Error code of a decode stopped by its cancellation token.
inline constexpr std::string_view kTdtCancelledError = "cancelled";

// The per-chunk inputs of greedyDecode beyond the arrays, models and state.
struct TdtDecodeOptions {
    // Added to the carried time jump to find the start frame.
    std::int64_t contextFrameAdjustment = 0;
    // The chunk ends the recording: run the final flush and end the carried time jump.
    bool isLastChunk = false;
    // Global index of this chunk's frame 0; added to every recorded frame.
    std::int64_t globalFrameOffset = 0;
    // Language hint for the token filter; without one no top-K outputs are read.
    std::optional<Language> language;
    // Token id -> vocabulary piece, used only by the token filter. Not owned; must outlive the
    // call.
    const std::map<std::int64_t, std::string>* vocabulary = nullptr;
    // Token ids after which the next chunk re-runs the prediction network; none means the
    // built-in set {7883, 7956, 8020}.
    std::optional<std::set<std::int64_t>> punctuationTokenIds;
    // Tokens whose global frame lies below it are decoded and fed but set aside.
    std::optional<std::int64_t> suppressBeforeFrame;
    // When given, the walk starts at this frame.
    std::optional<std::int64_t> startFrameOverride;
    CancellationToken cancellation;
};

class TdtDecoderV3 {
public:
    // Reads tdtConfig() (blankId, maxSymbolsPerStep, durationBins, maxTokensPerChunk,
    // consecutiveBlankLimit) and encoderHiddenSize(). With `arrayPool` (not owned; must outlive
    // the decoder) the per-decode model arrays are borrowed from it and given back when each
    // decode ends, so a warm pool makes a decode allocate no arrays; without one they are
    // allocated per decode.
    explicit TdtDecoderV3(ASRConfig config, MLArrayCache* arrayPool = nullptr);

    // Decodes the frames from the start frame up to min(actualAudioFrames, encoderSequenceLength)
    // of `encoderOutput` (the encoder's "encoder" output) with the prediction network
    // `decoderModel` and the joint network `jointModel`, reading and updating `state`. An encoder
    // sequence length below 2, or a start frame at or past the frame limit, gives an empty
    // hypothesis carrying the incoming state and leaves the state as it was.
    Result<TdtHypothesis> greedyDecode(
        const std::shared_ptr<const platform::ml::MultiArray>& encoderOutput,
        std::int64_t encoderSequenceLength, std::int64_t actualAudioFrames,
        const platform::ml::Model& decoderModel, const platform::ml::Model& jointModel,
        TdtDecoderState& state, const TdtDecodeOptions& options = {});

    const ASRConfig& config() const { return config_; }

private:
    AppLogger logger_;
    ASRConfig config_;
    MLArrayCache* arrayPool_;
    TdtModelInference modelInference_;
};

}  // namespace korvane::speech
