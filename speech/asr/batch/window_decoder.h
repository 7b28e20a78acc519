#pragma once

// WindowDecoder: one window pass of the batch recogniser: preprocessor, encoder and
// token-and-duration decoder over up to 240000 samples under a length policy, and the empty-decode
// recovery that decodes a window holding speech again under the other policies when the first pass
// finds nothing. The preprocessor's input arrays are borrowed from the shared pool of model inputs;
// the arrays the pass writes model outputs into come from the decoder's own working pool, apart
// from the shared one so that their keys do not thin out its budget.
//
// Owned by one recogniser (AsrManager), which outlives it and passes the loaded bundle of each
// call. Thread-safe: passes on several threads at once share the pools (each locked) and lend
// themselves the one kept token decoder in turn; a pass that finds it lent makes its own.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/scheduling/cancellation.h"
#include "core/result.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "speech/app_logger.h"
#include "speech/asr/asr_config.h"
#include "speech/asr/batch/asr_loaded_bundle.h"
#include "speech/asr/decode/tdt_decoder_state.h"
#include "speech/asr/decode/tdt_hypothesis.h"
#include "speech/asr/batch/inference_length_policy.h"
#include "speech/language.h"
#include "speech/ml/ml_array_cache.h"

namespace korvane::speech {

class TdtDecoderV3;
struct TdtDecodeOptions;
namespace internal {
class PooledOutputBackings;
}

// The arguments of one window pass besides the samples, the policy and the decoder state.
struct WindowOptions {
    // Valid samples; none means all of them.
    std::optional<std::int64_t> actualLength;
    // Valid encoder frames; none means ceil(valid samples / 1280).
    std::optional<std::int64_t> actualFrameCount;
    int contextFrameAdjustment = 0;
    bool isLastChunk = false;
    std::int64_t globalFrameOffset = 0;
    std::optional<Language> language;
    std::optional<std::int64_t> suppressBeforeFrame;
    std::optional<std::int64_t> startFrameOverride;
    // Recovery also retries a pass whose only tokens were set aside (decoded in a look-back
    // prefix): a chunk of a long recording counts as empty when its own stretch gave nothing.
    bool recoverWhenOnlySetAside = false;
};

struct WindowResult {
    TdtHypothesis hypothesis;
    // Frames the encoder reported.
    std::int64_t encoderSequenceLength = 0;
};

class WindowDecoder {
public:
    // `config`, `sharedArrays` and `logger` are the recogniser's and must outlive the decoder.
    WindowDecoder(const ASRConfig& config, MLArrayCache& sharedArrays, const AppLogger& logger);
    ~WindowDecoder();
    WindowDecoder(const WindowDecoder&) = delete;
    WindowDecoder& operator=(const WindowDecoder&) = delete;

    // One pass. Errors: notInitialized without the models, "Invalid encoder output" (length),
    // the models' and the decoder's errors, and cancellation.
    Result<WindowResult> decode(const AsrLoadedBundle& loaded, std::span<const float> samples,
                                const WindowOptions& options, InferenceLengthPolicy lengthPolicy,
                                TdtDecoderState& decoderState, const CancellationToken& cancel);
    // The ordinary pass; for a v3-family bundle a window with speech that decodes to nothing is
    // decoded again under each policy of recoveryOrder() from a copy of the starting state, and
    // the first convincing retry wins (its state becomes the caller's).
    Result<WindowResult> decodeWithRecovery(const AsrLoadedBundle& loaded,
                                            std::span<const float> samples,
                                            const WindowOptions& options,
                                            TdtDecoderState& decoderState,
                                            const CancellationToken& cancel);

    // "audio_signal" [1, N] float32 from the shared pool holding the samples, and "audio_length"
    // [1] int32 holding the valid length (N when absent). Give both arrays back with
    // returnPreprocessorInput().
    Result<std::shared_ptr<platform::ml::DictionaryFeatureProvider>> preparePreprocessorInput(
        std::span<const float> samples, std::optional<std::int64_t> actualLength);
    void returnPreprocessorInput(const platform::ml::FeatureProvider& input);

    // Empties the working pool and forgets the output shapes seen.
    void clear();

    // At least 2 s of valid audio whose RMS is at least 0.003.
    static bool isRecoveryEligible(std::span<const float> samples, std::int64_t length);
    // More than one token and a mean confidence of at least 0.7.
    static bool isAcceptableRecovery(const TdtHypothesis& hypothesis);
    // The valid length after the trimmedTail policy: floor(max(n - 3200, 32000) / 1280) * 1280.
    static std::int64_t trimmedTailLength(std::int64_t validLength);

private:
    class Pass;
    class PooledInput;
    static constexpr std::size_t kWorkingArrayBudget = 100;

    // The kept decoder when it fits the bundle's version, else a new one.
    std::unique_ptr<TdtDecoderV3> takeDecoder(AsrModelVersion version);
    void keepDecoder(std::unique_ptr<TdtDecoderV3> decoder);
    // The caller's language hint, or none where the loaded version cannot filter by script.
    std::optional<Language> languageHint(std::optional<Language> language,
                                         AsrModelVersion version) const;
    // Retries an empty decode under the recovery policies; none when no retry convinced.
    Result<std::optional<WindowResult>> recover(const AsrLoadedBundle& loaded,
                                                std::span<const float> samples,
                                                const WindowOptions& options,
                                                const TdtDecoderState& startingState,
                                                TdtDecoderState& decoderState,
                                                const CancellationToken& cancel);

    const ASRConfig& config_;
    MLArrayCache& sharedArrays_;
    const AppLogger& logger_;
    MLArrayCache workingArrays_{kWorkingArrayBudget};
    std::unique_ptr<internal::PooledOutputBackings> outputBackings_;
    // A decoder kept from one window to the next (its call options, input provider and the names
    // of its backings stay). Declared after the pool its decodes borrow from, so it goes first.
    std::mutex spareDecoderMutex_;
    std::unique_ptr<TdtDecoderV3> spareDecoder_;
};

}  // namespace korvane::speech
