// One window pass: preprocessor, encoder and token-and-duration decoder under a length policy,
// with the input arrays borrowed from the shared pool and the decoder set up for the loaded
// model version.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "speech/asr/asr_error.h"
#include "speech/asr/asr_manager.h"
#include "speech/asr/decode/tdt_decoder_v3.h"
#include "speech/ml/multi_array_samples.h"

namespace korvane::speech {
namespace {

using platform::ml::DictionaryFeatureProvider;
using platform::ml::FeatureProvider;
using platform::ml::FeatureValue;
using platform::ml::MultiArray;
using platform::ml::MultiArrayDataType;

constexpr std::int64_t kSamplesPerFrame = 1280;
constexpr const char* kAudioSignal = "audio_signal";
constexpr const char* kAudioLength = "audio_length";

Error cancelledError() {
    return Error{std::string(kTdtCancelledError), "The recognition was cancelled."};
}

std::int64_t framesFor(std::int64_t samples) {
    return (std::max<std::int64_t>(samples, 0) + kSamplesPerFrame - 1) / kSamplesPerFrame;
}

std::shared_ptr<MultiArray> multiArrayFeature(const FeatureProvider& provider,
                                              std::string_view name) {
    const auto value = provider.featureValue(name);
    return value ? value->multiArrayValue() : nullptr;
}

std::string joinedSortedNames(const FeatureProvider& provider) {
    std::string joined;
    for (const std::string& name : provider.featureNames()) {  // std::set: already sorted
        if (!joined.empty())
            joined += ", ";
        joined += name;
    }
    return joined;
}

// Returns the borrowed preprocessor input arrays to the pool when the pass ends, however it ends.
class PooledInput {
public:
    PooledInput(AsrManager& manager, std::shared_ptr<DictionaryFeatureProvider> input)
        : manager_(manager), input_(std::move(input)) {}
    ~PooledInput() {
        if (input_)
            manager_.returnPreprocessorInput(*input_);
    }
    PooledInput(const PooledInput&) = delete;
    PooledInput& operator=(const PooledInput&) = delete;
    const DictionaryFeatureProvider& get() const { return *input_; }
    const std::shared_ptr<DictionaryFeatureProvider>& shared() const { return input_; }

private:
    AsrManager& manager_;
    std::shared_ptr<DictionaryFeatureProvider> input_;
};

}  // namespace

Result<std::shared_ptr<DictionaryFeatureProvider>> AsrManager::makeFeatureProvider(
    const std::vector<std::pair<std::string, std::shared_ptr<MultiArray>>>& features) {
    DictionaryFeatureProvider::Features map;
    for (const auto& [name, array] : features) {
        if (!array)
            return fail(ASRError::processingFailed("Missing array for feature " + name).toError());
        map.insert_or_assign(name, FeatureValue::fromMultiArray(array));
    }
    return std::make_shared<DictionaryFeatureProvider>(std::move(map));
}

Result<std::shared_ptr<DictionaryFeatureProvider>> AsrManager::preparePreprocessorInput(
    std::span<const float> samples, std::optional<std::int64_t> actualLength) {
    const auto count = static_cast<std::int64_t>(samples.size());
    auto signal = arrayCache().getArray({1, count}, MultiArrayDataType::Float32);
    if (!signal)
        return fail(signal.error());
    if (auto copied = copyFloats(**signal, samples, 0, false); !copied) {
        arrayCache().returnArray(*signal);
        return fail(copied.error());
    }
    // The length comes from the pool as well (its shape is prewarmed), so a warm pass borrows
    // instead of allocating.
    auto length = arrayCache().getArray({1}, MultiArrayDataType::Int32);
    if (!length) {
        arrayCache().returnArray(*signal);
        return fail(length.error());
    }
    (*length)->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(actualLength.value_or(count));
    return makeFeatureProvider({{kAudioSignal, *signal}, {kAudioLength, *length}});
}

void AsrManager::returnPreprocessorInput(const FeatureProvider& input) {
    for (const char* name : {kAudioSignal, kAudioLength}) {
        if (auto array = multiArrayFeature(input, name))
            arrayCache().returnArray(std::move(array));
    }
}

Result<std::shared_ptr<FeatureProvider>> AsrManager::bindEncoderInputs(
    const platform::ml::Model& encoder, const std::shared_ptr<FeatureProvider>& preprocessorOutput,
    const FeatureProvider& fallback) {
    const auto& inputs = encoder.modelDescription().inputs;
    const bool complete = std::all_of(inputs.begin(), inputs.end(), [&](const auto& input) {
        return preprocessorOutput->featureValue(input.name).has_value();
    });
    if (complete)
        return preprocessorOutput;

    DictionaryFeatureProvider::Features bound;
    for (const auto& input : inputs) {
        auto value = preprocessorOutput->featureValue(input.name);
        if (!value)
            value = fallback.featureValue(input.name);
        if (!value) {
            return fail(ASRError::processingFailed(
                            "Missing required encoder input: " + input.name +
                            ". Available inputs: " + joinedSortedNames(*preprocessorOutput) +
                            ", fallback inputs: " + joinedSortedNames(fallback))
                            .toError());
        }
        bound.insert_or_assign(input.name, *value);
    }
    return std::shared_ptr<FeatureProvider>(
        std::make_shared<DictionaryFeatureProvider>(std::move(bound)));
}

Result<std::shared_ptr<FeatureProvider>> AsrManager::withFullMelLength(
    const std::shared_ptr<FeatureProvider>& features,
    const std::shared_ptr<MultiArray>& lengthArray) {
    const auto mel = multiArrayFeature(*features, "mel");
    const auto melLength = multiArrayFeature(*features, "mel_length");
    if (!mel || mel->shape().size() != 3 || !melLength)
        return features;
    auto fullLength = lengthArray && lengthArray->shape() == melLength->shape() &&
                              lengthArray->dataType() == melLength->dataType()
                          ? Result<std::shared_ptr<MultiArray>>(lengthArray)
                          : MultiArray::create(melLength->shape(), melLength->dataType());
    if (!fullLength)
        return fail(fullLength.error());
    if (auto set = (*fullLength)->setValue(0, static_cast<double>(mel->shape()[2])); !set)
        return fail(set.error());

    DictionaryFeatureProvider::Features copy;
    for (const std::string& name : features->featureNames()) {
        if (auto value = features->featureValue(name))
            copy.insert_or_assign(name, *value);
    }
    copy.insert_or_assign("mel_length", FeatureValue::fromMultiArray(*fullLength));
    return std::shared_ptr<FeatureProvider>(
        std::make_shared<DictionaryFeatureProvider>(std::move(copy)));
}

std::int64_t AsrManager::trimmedTailLength(std::int64_t validLength) {
    return std::max<std::int64_t>(validLength - 3200, 32000) / kSamplesPerFrame * kSamplesPerFrame;
}

Result<AsrManager::WindowResult> AsrManager::decodeWindow(std::span<const float> samples,
                                                          const WindowOptions& options,
                                                          InferenceLengthPolicy lengthPolicy,
                                                          TdtDecoderState& decoderState,
                                                          const CancellationToken& cancel) {
    const auto loaded = snapshot();
    return decodeWindow(*loaded, samples, options, lengthPolicy, decoderState, cancel);
}

Result<AsrManager::WindowResult> AsrManager::decodeWindow(const Loaded& loaded,
                                                          std::span<const float> samples,
                                                          const WindowOptions& options,
                                                          InferenceLengthPolicy lengthPolicy,
                                                          TdtDecoderState& decoderState,
                                                          const CancellationToken& cancel) {
    const auto sampleCount = static_cast<std::int64_t>(samples.size());
    const std::int64_t validLength = options.actualLength.value_or(sampleCount);
    const bool trimmed = lengthPolicy.contains(InferenceLengthPolicy::trimmedTail());
    const std::int64_t length = trimmed ? trimmedTailLength(validLength) : validLength;

    auto prepared = preparePreprocessorInput(
        samples, lengthPolicy.contains(InferenceLengthPolicy::preprocessorFull())
                     ? std::nullopt
                     : std::optional<std::int64_t>(length));
    if (!prepared)
        return fail(prepared.error());
    const PooledInput input(*this, std::move(*prepared));
    if (trimmed && length < sampleCount) {
        // The tail is silenced in the borrowed copy; the caller's samples stay as they were.
        float* signal = multiArrayFeature(input.get(), kAudioSignal)->dataAs<float>();
        const std::int64_t end = std::min(validLength, sampleCount);
        if (end > length)
            std::fill(signal + length, signal + end, 0.0f);
    }

    if (!loaded.preprocessor)
        return fail(ASRError::notInitialized().toError());
    if (cancel.cancelled())
        return fail(cancelledError());
    // The outputs land in pooled arrays (known shapes for this window size), held until the pass
    // ends.
    internal::PooledOutputBackings::Lease preprocessorOutputs;
    internal::PooledOutputBackings::Lease encoderOutputs;
    MLArrayCache::Borrowed fullMelLength;
    auto preprocessed =
        outputBackings_.predict(loaded.preprocessor, sampleCount, input.get(), preprocessorOutputs);
    if (!preprocessed)
        return fail(preprocessed.error());

    std::shared_ptr<FeatureProvider> encoded = *preprocessed;
    if (loaded.encoder) {
        auto bound = bindEncoderInputs(*loaded.encoder, *preprocessed, input.get());
        if (!bound)
            return fail(bound.error());
        if (lengthPolicy.contains(InferenceLengthPolicy::encoderFull())) {
            const auto melLength = multiArrayFeature(**bound, "mel_length");
            if (melLength) {
                auto array = workingArrays_.borrow(melLength->shape(), melLength->dataType());
                if (!array)
                    return fail(array.error());
                fullMelLength = std::move(*array);
            }
            bound = withFullMelLength(*bound, fullMelLength.get());
            if (!bound)
                return fail(bound.error());
        }
        if (cancel.cancelled())
            return fail(cancelledError());
        auto prediction =
            outputBackings_.predict(loaded.encoder, sampleCount, **bound, encoderOutputs);
        if (!prediction)
            return fail(prediction.error());
        encoded = *prediction;
    }

    const auto encoderOutput = multiArrayFeature(*encoded, "encoder");
    if (!encoderOutput)
        return fail(ASRError::processingFailed("Invalid encoder output").toError());
    const auto encoderLength = multiArrayFeature(*encoded, "encoder_length");
    if (!encoderLength || encoderLength->count() < 1)
        return fail(ASRError::processingFailed("Invalid encoder output length").toError());
    const auto sequenceLength = static_cast<std::int64_t>(encoderLength->value(0).valueOr(0));

    const std::int64_t validFrames =
        trimmed ? framesFor(length) : options.actualFrameCount.value_or(framesFor(validLength));

    if (!loaded.models || !loaded.decoder || !loaded.joint)
        return fail(ASRError::notInitialized().toError());
    const AsrModelVersion version = loaded.models->version;

    const auto versionBlank = static_cast<int>(blankId(version));
    const int versionWidth = encoderHiddenSize(version);
    // The recogniser's configuration never changes, so a kept decoder fits when it was made for
    // the same blank id and encoder width.
    std::unique_ptr<TdtDecoderV3> decoder;
    {
        std::lock_guard lock(spareDecoderMutex_);
        decoder = std::move(spareDecoder_);
    }
    if (!decoder || decoder->config().tdtConfig().blankId != versionBlank ||
        decoder->config().encoderHiddenSize() != versionWidth) {
        ASRConfig decoderConfig = config_;
        if (config_.tdtConfig().blankId != versionBlank ||
            config_.encoderHiddenSize() != versionWidth) {
            TdtConfig tdt = config_.tdtConfig();
            tdt.blankId = versionBlank;
            decoderConfig = config_.withDecoder(std::move(tdt), versionWidth);
        }
        decoder = std::make_unique<TdtDecoderV3>(std::move(decoderConfig), &workingArrays_);
    }
    // Given back for the next window however this one ends.
    struct KeepDecoder {
        AsrManager& manager;
        std::unique_ptr<TdtDecoderV3>& decoder;
        ~KeepDecoder() {
            std::lock_guard lock(manager.spareDecoderMutex_);
            manager.spareDecoder_ = std::move(decoder);
        }
    } keepDecoder{*this, decoder};

    std::optional<Language> language = options.language;
    if (language && version == AsrModelVersion::tdtJa) {
        logger_.debug(
            "Ignoring `language` hint for tdtJa: TokenLanguageFilter currently supports "
            "Latin/Cyrillic only; Japanese output is always kept.");
        language.reset();
    } else if (language && !isV3Family(version)) {
        logger_.debug(
            "Ignoring `language` hint: script filtering requires the v3 joint decoder; loaded "
            "model is " +
            std::string(name(version)) + ".");
        language.reset();
    }

    TdtDecodeOptions decodeOptions;
    decodeOptions.contextFrameAdjustment = options.contextFrameAdjustment;
    decodeOptions.isLastChunk = options.isLastChunk;
    decodeOptions.globalFrameOffset = options.globalFrameOffset;
    decodeOptions.language = language;
    decodeOptions.vocabulary = isV3Family(version) ? &loaded.models->vocabulary : nullptr;
    decodeOptions.punctuationTokenIds = loaded.punctuationTokenIds;
    decodeOptions.suppressBeforeFrame = options.suppressBeforeFrame;
    decodeOptions.startFrameOverride = options.startFrameOverride;
    decodeOptions.cancellation = cancel;

    auto hypothesis =
        decoder->greedyDecode(encoderOutput, sequenceLength, validFrames, *loaded.decoder,
                              *loaded.joint, decoderState, decodeOptions);
    if (!hypothesis)
        return fail(hypothesis.error());
    return WindowResult{std::move(*hypothesis), sequenceLength};
}

}  // namespace korvane::speech
