#include "speech/asr/batch/window_decoder.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "speech/asr/asr_error.h"
#include "speech/asr/decode/tdt_decoder_v3.h"
#include "speech/asr/internal/pooled_output_backings.h"
#include "speech/asr/batch/window_features.h"
#include "speech/ml/multi_array_fill.h"
#include "speech/ml/multi_array_samples.h"

namespace korvane::speech {
namespace {

using platform::ml::DictionaryFeatureProvider;
using platform::ml::FeatureProvider;
using platform::ml::MultiArray;
using platform::ml::MultiArrayDataType;
using WindowFeatures::multiArrayFeature;

constexpr std::int64_t kDecoderSamplesPerFrame = 1280;
constexpr const char* kAudioSignal = "audio_signal";
constexpr const char* kAudioLength = "audio_length";
constexpr std::int64_t kMinimumRecoverySamples = 32000;  // 2 s
constexpr float kMinimumRecoveryRms = 0.003f;
constexpr float kMinimumRecoveryConfidence = 0.7f;

Error cancelledError() {
    return Error{std::string(kTdtCancelledError), "The recognition was canceled."};
}

std::int64_t framesFor(std::int64_t samples) {
    return (std::max<std::int64_t>(samples, 0) + kDecoderSamplesPerFrame - 1) /
           kDecoderSamplesPerFrame;
}

}  // namespace

// Gives the borrowed preprocessor input arrays back to the shared pool when the pass ends.
class WindowDecoder::PooledInput {
public:
    PooledInput(WindowDecoder& owner, std::shared_ptr<DictionaryFeatureProvider> input)
        : owner_(owner), input_(std::move(input)) {}
    ~PooledInput() {
        if (input_)
            owner_.returnPreprocessorInput(*input_);
    }
    PooledInput(const PooledInput&) = delete;
    PooledInput& operator=(const PooledInput&) = delete;
    const DictionaryFeatureProvider& get() const { return *input_; }

private:
    WindowDecoder& owner_;
    std::shared_ptr<DictionaryFeatureProvider> input_;
};

// One window pass: the borrowed preprocessor input and the leases of the model outputs, held
// until the pass ends however it ends; each stage is one member.
class WindowDecoder::Pass {
public:
    Pass(WindowDecoder& owner, const AsrLoadedBundle& loaded, std::span<const float> samples,
         const WindowOptions& options, InferenceLengthPolicy lengthPolicy,
         const CancellationToken& cancel)
        : owner_(owner),
          loaded_(loaded),
          samples_(samples),
          options_(options),
          policy_(lengthPolicy),
          cancel_(cancel),
          sampleCount_(static_cast<std::int64_t>(samples.size())),
          validLength_(options.actualLength.value_or(sampleCount_)),
          trimmed_(lengthPolicy.contains(InferenceLengthPolicy::trimmedTail())),
          length_(trimmed_ ? trimmedTailLength(validLength_) : validLength_) {}

    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

    Result<WindowResult> run(TdtDecoderState& decoderState) {
        if (auto prepared = prepareInput(); !prepared)
            return fail(prepared.error());
        if (!loaded_.preprocessor)
            return fail(ASRError::notInitialized().toError());
        if (cancel_.cancelled())
            return fail(cancelledError());
        auto encoded = runPreprocessor();
        if (encoded && loaded_.encoder)
            encoded = runEncoder(*encoded);
        if (!encoded)
            return fail(encoded.error());
        const auto encoderOutput = multiArrayFeature(**encoded, "encoder");
        if (!encoderOutput)
            return fail(ASRError::processingFailed("Invalid encoder output").toError());
        const auto encoderLength = multiArrayFeature(**encoded, "encoder_length");
        if (!encoderLength || encoderLength->count() < 1)
            return fail(ASRError::processingFailed("Invalid encoder output length").toError());
        const auto sequenceLength = static_cast<std::int64_t>(encoderLength->value(0).valueOr(0));
        return runDecoder(encoderOutput, sequenceLength, decoderState);
    }

private:
    // The preprocessor's input; under trimmedTail the tail is silenced in the borrowed copy, so
    // the caller's samples stay as they were.
    Result<void> prepareInput() {
        auto prepared = owner_.preparePreprocessorInput(
            samples_, policy_.contains(InferenceLengthPolicy::preprocessorFull())
                          ? std::nullopt
                          : std::optional<std::int64_t>(length_));
        if (!prepared)
            return fail(prepared.error());
        input_.emplace(owner_, std::move(*prepared));
        if (trimmed_ && length_ < sampleCount_) {
            float* signal = multiArrayFeature(input_->get(), kAudioSignal)->dataAs<float>();
            const std::int64_t end = std::min(validLength_, sampleCount_);
            if (end > length_)
                std::fill(signal + length_, signal + end, 0.0f);
        }
        return {};
    }

    // The outputs land in pooled arrays (known shapes for this window size), held until the pass
    // ends.
    Result<std::shared_ptr<FeatureProvider>> runPreprocessor() {
        return owner_.outputBackings_->predict(loaded_.preprocessor, sampleCount_, input_->get(),
                                               preprocessorOutputs_);
    }

    Result<std::shared_ptr<FeatureProvider>> runEncoder(
        const std::shared_ptr<FeatureProvider>& preprocessed) {
        auto bound =
            WindowFeatures::bindEncoderInputs(*loaded_.encoder, preprocessed, input_->get());
        if (!bound)
            return fail(bound.error());
        if (policy_.contains(InferenceLengthPolicy::encoderFull())) {
            if (const auto melLength = multiArrayFeature(**bound, "mel_length")) {
                auto array =
                    owner_.workingArrays_.borrow(melLength->shape(), melLength->dataType());
                if (!array)
                    return fail(array.error());
                fullMelLength_ = std::move(*array);
            }
            bound = WindowFeatures::withFullMelLength(*bound, fullMelLength_.get());
            if (!bound)
                return fail(bound.error());
        }
        if (cancel_.cancelled())
            return fail(cancelledError());
        return owner_.outputBackings_->predict(loaded_.encoder, sampleCount_, **bound,
                                               encoderOutputs_);
    }

    Result<WindowResult> runDecoder(const std::shared_ptr<MultiArray>& encoderOutput,
                                    std::int64_t sequenceLength, TdtDecoderState& decoderState) {
        const std::int64_t validFrames =
            trimmed_ ? framesFor(length_)
                     : options_.actualFrameCount.value_or(framesFor(validLength_));
        if (!loaded_.models || !loaded_.decoder || !loaded_.joint)
            return fail(ASRError::notInitialized().toError());
        const AsrModelVersion version = loaded_.models->version;
        std::unique_ptr<TdtDecoderV3> decoder = owner_.takeDecoder(version);
        // Given back for the next window however this one ends.
        struct KeepDecoder {
            WindowDecoder& owner;
            std::unique_ptr<TdtDecoderV3>& decoder;
            ~KeepDecoder() { owner.keepDecoder(std::move(decoder)); }
        } keep{owner_, decoder};

        TdtDecodeOptions decodeOptions;
        decodeOptions.contextFrameAdjustment = options_.contextFrameAdjustment;
        decodeOptions.isLastChunk = options_.isLastChunk;
        decodeOptions.globalFrameOffset = options_.globalFrameOffset;
        decodeOptions.language = owner_.languageHint(options_.language, version);
        decodeOptions.vocabulary = isV3Family(version) ? &loaded_.models->vocabulary : nullptr;
        decodeOptions.punctuationTokenIds = loaded_.punctuationTokenIds;
        decodeOptions.suppressBeforeFrame = options_.suppressBeforeFrame;
        decodeOptions.startFrameOverride = options_.startFrameOverride;
        decodeOptions.cancellation = cancel_;
        auto hypothesis =
            decoder->greedyDecode(encoderOutput, sequenceLength, validFrames, *loaded_.decoder,
                                  *loaded_.joint, decoderState, decodeOptions);
        if (!hypothesis)
            return fail(hypothesis.error());
        return WindowResult{std::move(*hypothesis), sequenceLength};
    }

    WindowDecoder& owner_;
    const AsrLoadedBundle& loaded_;
    std::span<const float> samples_;
    const WindowOptions& options_;
    const InferenceLengthPolicy policy_;
    const CancellationToken& cancel_;
    const std::int64_t sampleCount_;
    const std::int64_t validLength_;
    const bool trimmed_;
    const std::int64_t length_;
    // Declared before the output leases, so the input goes back to the pool last.
    std::optional<PooledInput> input_;
    internal::PooledOutputBackings::Lease preprocessorOutputs_;
    internal::PooledOutputBackings::Lease encoderOutputs_;
    MLArrayCache::Borrowed fullMelLength_;
};

WindowDecoder::WindowDecoder(const ASRConfig& config, MLArrayCache& sharedArrays,
                             const AppLogger& logger)
    : config_(config),
      sharedArrays_(sharedArrays),
      logger_(logger),
      outputBackings_(std::make_unique<internal::PooledOutputBackings>(workingArrays_)) {}

WindowDecoder::~WindowDecoder() = default;

Result<WindowResult> WindowDecoder::decode(const AsrLoadedBundle& loaded,
                                           std::span<const float> samples,
                                           const WindowOptions& options,
                                           InferenceLengthPolicy lengthPolicy,
                                           TdtDecoderState& decoderState,
                                           const CancellationToken& cancel) {
    Pass pass(*this, loaded, samples, options, lengthPolicy, cancel);
    return pass.run(decoderState);
}

Result<std::shared_ptr<DictionaryFeatureProvider>> WindowDecoder::preparePreprocessorInput(
    std::span<const float> samples, std::optional<std::int64_t> actualLength) {
    const auto count = static_cast<std::int64_t>(samples.size());
    auto signal = sharedArrays_.getArray({1, count}, MultiArrayDataType::Float32);
    if (!signal)
        return fail(signal.error());
    if (auto copied = copyFloats(**signal, samples, 0, false); !copied) {
        sharedArrays_.returnArray(*signal);
        return fail(copied.error());
    }
    // The length comes from the pool as well (its shape is prewarmed), so a warm pass borrows
    // instead of allocating.
    auto length = sharedArrays_.getArray({1}, MultiArrayDataType::Int32);
    if (!length) {
        sharedArrays_.returnArray(*signal);
        return fail(length.error());
    }
    (*length)->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(actualLength.value_or(count));
    return WindowFeatures::makeFeatureProvider({{kAudioSignal, *signal}, {kAudioLength, *length}});
}

void WindowDecoder::returnPreprocessorInput(const FeatureProvider& input) {
    for (const char* name : {kAudioSignal, kAudioLength}) {
        if (auto array = multiArrayFeature(input, name))
            sharedArrays_.returnArray(std::move(array));
    }
}

void WindowDecoder::clear() {
    outputBackings_->clear();
    workingArrays_.clear();
}

std::int64_t WindowDecoder::trimmedTailLength(std::int64_t validLength) {
    return std::max<std::int64_t>(validLength - 3200, 32000) / kDecoderSamplesPerFrame *
           kDecoderSamplesPerFrame;
}

// The recogniser's configuration never changes, so a kept decoder fits when it was made for the
// same blank id and encoder width.
std::unique_ptr<TdtDecoderV3> WindowDecoder::takeDecoder(AsrModelVersion version) {
    const auto versionBlank = static_cast<int>(blankId(version));
    const int versionWidth = encoderHiddenSize(version);
    std::unique_ptr<TdtDecoderV3> decoder;
    {
        std::lock_guard lock(spareDecoderMutex_);
        decoder = std::move(spareDecoder_);
    }
    if (decoder && decoder->config().tdtConfig().blankId == versionBlank &&
        decoder->config().encoderHiddenSize() == versionWidth)
        return decoder;
    ASRConfig decoderConfig = config_;
    if (config_.tdtConfig().blankId != versionBlank ||
        config_.encoderHiddenSize() != versionWidth) {
        TdtConfig tdt = config_.tdtConfig();
        tdt.blankId = versionBlank;
        decoderConfig = config_.withDecoder(std::move(tdt), versionWidth);
    }
    return std::make_unique<TdtDecoderV3>(std::move(decoderConfig), &workingArrays_);
}

void WindowDecoder::keepDecoder(std::unique_ptr<TdtDecoderV3> decoder) {
    std::lock_guard lock(spareDecoderMutex_);
    spareDecoder_ = std::move(decoder);
}

std::optional<Language> WindowDecoder::languageHint(std::optional<Language> language,
                                                    AsrModelVersion version) const {
    if (language && version == AsrModelVersion::tdtJa) {
        logger_.debug(
            "Ignoring `language` hint for tdtJa: TokenLanguageFilter currently supports "
            "Latin/Cyrillic only; Japanese output is always kept.");
        return std::nullopt;
    }
    if (language && !isV3Family(version)) {
        logger_.debug(
            "Ignoring `language` hint: script filtering requires the v3 joint decoder; loaded "
            "model is {}.",
            name(version));
        return std::nullopt;
    }
    return language;
}

bool WindowDecoder::isRecoveryEligible(std::span<const float> samples, std::int64_t length) {
    const std::int64_t usable = std::min(static_cast<std::int64_t>(samples.size()), length);
    if (usable < kMinimumRecoverySamples)
        return false;
    double sumOfSquares = 0;
    for (std::int64_t i = 0; i < usable; ++i)
        sumOfSquares += static_cast<double>(samples[i]) * samples[i];
    const auto rms = static_cast<float>(std::sqrt(sumOfSquares / static_cast<double>(usable)));
    return rms >= kMinimumRecoveryRms;
}

bool WindowDecoder::isAcceptableRecovery(const TdtHypothesis& hypothesis) {
    if (hypothesis.ySequence.size() <= 1 || hypothesis.tokenConfidences.empty())
        return false;
    const float sum = std::accumulate(hypothesis.tokenConfidences.begin(),
                                      hypothesis.tokenConfidences.end(), 0.0f);
    return sum / static_cast<float>(hypothesis.tokenConfidences.size()) >=
           kMinimumRecoveryConfidence;
}

Result<WindowResult> WindowDecoder::decodeWithRecovery(const AsrLoadedBundle& loaded,
                                                       std::span<const float> samples,
                                                       const WindowOptions& options,
                                                       TdtDecoderState& decoderState,
                                                       const CancellationToken& cancel) {
    const std::int64_t effectiveLength =
        options.actualLength.value_or(static_cast<std::int64_t>(samples.size()));
    // The copy is made only when a retry could happen, so ordinary windows pay nothing for it.
    // Its arrays are borrowed from the shared pool (prewarmed with the recurrent state's shape)
    // and given back when the pass ends.
    std::optional<TdtDecoderState> startingState;
    struct GiveBack {
        MLArrayCache& pool;
        std::optional<TdtDecoderState>& state;
        ~GiveBack() {
            if (state)
                state->returnArrays(pool);
        }
    } giveBackStartingState{sharedArrays_, startingState};
    if (loaded.models && isV3Family(loaded.models->version) &&
        isRecoveryEligible(samples, effectiveLength)) {
        auto copy = TdtDecoderState::deepCopy(decoderState, &sharedArrays_);
        if (!copy)
            return fail(copy.error());
        startingState = std::move(*copy);
    }

    auto first =
        decode(loaded, samples, options, InferenceLengthPolicy::actual(), decoderState, cancel);
    if (!first)
        return first;
    const bool setAsideCounts = !options.recoverWhenOnlySetAside;
    if (!first->hypothesis.ySequence.empty() ||
        (setAsideCounts && !first->hypothesis.suppressedTokens.empty()) || !startingState)
        return first;
    auto recovered = recover(loaded, samples, options, *startingState, decoderState, cancel);
    if (!recovered)
        return fail(recovered.error());
    if (*recovered)
        return std::move(**recovered);
    return first;
}

Result<std::optional<WindowResult>> WindowDecoder::recover(const AsrLoadedBundle& loaded,
                                                           std::span<const float> samples,
                                                           const WindowOptions& options,
                                                           const TdtDecoderState& startingState,
                                                           TdtDecoderState& decoderState,
                                                           const CancellationToken& cancel) {
    const std::int64_t effectiveLength =
        options.actualLength.value_or(static_cast<std::int64_t>(samples.size()));
    for (const InferenceLengthPolicy policy : InferenceLengthPolicy::recoveryOrder()) {
        auto retryState = TdtDecoderState::deepCopy(startingState, &sharedArrays_);
        if (!retryState)
            return fail(retryState.error());
        auto retry = decode(loaded, samples, options, policy, *retryState, cancel);
        if (!retry || !isAcceptableRecovery(retry->hypothesis)) {
            // The failed retry's hypothesis may still name the copy's arrays; the pool takes
            // them back only once nothing refers to them.
            if (retry)
                retry->hypothesis.decState.reset();
            retryState->returnArrays(sharedArrays_);
            if (!retry)
                return fail(retry.error());
            continue;
        }
        logger_.info(
            "Empty decode of {:.1f} s of speech recovered with the {} length policy: {} tokens",
            static_cast<double>(effectiveLength) / 16000.0, policy.description(),
            retry->hypothesis.ySequence.size());
        // The caller's state takes the retry's: its recurrent values go into the caller's own
        // arrays (written in place, as every prediction-network call does), so the pool gets its
        // copies back.
        auto hidden = copy(*decoderState.hiddenState, *retryState->hiddenState);
        auto cell = copy(*decoderState.cellState, *retryState->cellState);
        if (!hidden || !cell) {
            retry->hypothesis.decState.reset();
            retryState->returnArrays(sharedArrays_);
            return fail(!hidden ? hidden.error() : cell.error());
        }
        TdtDecoderState adopted = *retryState;
        adopted.hiddenState = decoderState.hiddenState;
        adopted.cellState = decoderState.cellState;
        retryState->returnArrays(sharedArrays_);
        decoderState = std::move(adopted);
        retry->hypothesis.decState = decoderState;
        return std::optional<WindowResult>(std::move(*retry));
    }
    return std::optional<WindowResult>();
}

}  // namespace korvane::speech
