#include "speech/asr/testing/tiny_parakeet_programs.h"

#include <atomic>
#include <cmath>
#include <string>

#include "platform/ml/testing/test_model_backend.h"
#include "platform/ml/testing/model_folder_fixture.h"

namespace korvane::speech::testing {

namespace ml = platform::ml;
using ml::FeatureDescription;
using ml::FeatureProvider;
using ml::FeatureValue;
using ml::ModelDescription;
using ml::MultiArray;
using ml::MultiArrayDataType;

namespace {

constexpr std::int64_t kHop = 160;
constexpr std::int64_t kMelPerFrame = 8;
constexpr std::int64_t kMelBins = 128;
constexpr std::int64_t kSamplesPerFrame = kHop * kMelPerFrame;

FeatureDescription arrayFeature(std::string name, MultiArrayDataType type,
                                std::vector<ml::SizeRange> ranges) {
    FeatureDescription feature;
    feature.name = std::move(name);
    feature.type = ml::FeatureType::multiArray;
    feature.dataType = type;
    for (const auto& range : ranges)
        feature.shape.push_back(range.lower);
    feature.shapeRanges = std::move(ranges);
    return feature;
}

FeatureDescription lengthFeature(std::string name) {
    return arrayFeature(std::move(name), MultiArrayDataType::Int32, {{1, 1}});
}

// The length output `name` (the caller's backing when it fits) holding `value`.
Result<std::shared_ptr<MultiArray>> lengthArray(ml::TestProgramOutputs& outputs,
                                                const std::string& name, std::int64_t value) {
    static constexpr std::int64_t kShape[] = {1};
    auto array = outputs.array(name, kShape, MultiArrayDataType::Int32);
    if (array)
        (*array)->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(value);
    return array;
}

std::int64_t scalar(const FeatureProvider& input, std::string_view name) {
    return static_cast<std::int64_t>(input.featureValue(name)->multiArrayValue()->value(0).value());
}

}  // namespace

struct TinyParakeet::Shared {
    TinyParakeetOptions options;
    mutable std::mutex mutex;
    std::vector<TinyEncoderCall> calls;
    // What the preprocessor was last told, for the encoder pass that follows it.
    std::int64_t lastAudioLength = 0;
    std::int64_t lastAudioSamples = 0;
    double lastSignalSum = 0;
    std::string preprocessorName;
    std::string encoderName;
    // A fused program's internal mel features, reused from pass to pass (the only backing).
    std::mutex scratchMutex;
    ml::PredictionOptions fusedMel;

    ~Shared() {
        ml::unregisterTestModelForTest(preprocessorName);
        if (!encoderName.empty())
            ml::unregisterTestModelForTest(encoderName);
    }

    // The mel-like features: every bin of hop f holds the RMS of samples [160f, 160f + 160)
    // below the valid length.
    Result<std::shared_ptr<MultiArray>> mel(const MultiArray& signal, std::int64_t length,
                                            ml::TestProgramOutputs& outputs) const {
        const std::int64_t samples = signal.shape()[1];
        const std::int64_t frames = samples / kHop + 1;
        const std::int64_t shape[] = {1, kMelBins, frames};
        auto mel = outputs.array("mel", shape, MultiArrayDataType::Float32);
        if (!mel)
            return mel;
        const float* audio = signal.dataAs<float>();
        float* out = (*mel)->dataAs<float>();
        // A pooled backing may pad its rows.
        const std::int64_t binStride = (*mel)->strides()[1];
        const std::int64_t frameStride = (*mel)->strides()[2];
        const std::int64_t valid = std::min(length, samples);
        for (std::int64_t f = 0; f < frames; ++f) {
            double sum = 0;
            const std::int64_t from = f * kHop;
            const std::int64_t to = std::min(from + kHop, valid);
            for (std::int64_t i = from; i < to; ++i)
                sum += static_cast<double>(audio[i]) * audio[i];
            const auto rms = static_cast<float>(std::sqrt(sum / kHop));
            for (std::int64_t b = 0; b < kMelBins; ++b)
                out[b * binStride + f * frameStride] = rms;
        }
        return mel;
    }

    // Encoder frames from mel features, recording the pass.
    Result<void> encode(const MultiArray& mel, std::int64_t melLength,
                        ml::TestProgramOutputs& outputs) {
        const std::int64_t melFrames = mel.shape()[2];
        TinyEncoderCall call;
        {
            std::lock_guard lock(mutex);
            call = {static_cast<int>(calls.size()),
                    lastAudioLength,
                    lastAudioSamples,
                    melLength,
                    melFrames,
                    lastSignalSum};
            calls.push_back(call);
        }
        const TinyEncoderBehaviour behaviour =
            options.behaviour ? options.behaviour(call) : TinyEncoderBehaviour{};

        const std::int64_t frames = (melFrames + kMelPerFrame - 1) / kMelPerFrame;
        const std::int64_t hidden = encoderHiddenSize(options.version);
        const std::int64_t shape[] = {1, hidden, frames};
        auto output = outputs.array("encoder", shape, MultiArrayDataType::Float32);
        if (!output)
            return fail(output.error());
        const std::vector<std::int64_t>& strides = (*output)->strides();
        float* encoded = (*output)->dataAs<float>();
        const float* values = mel.dataAs<float>();  // bin 0 is the first row
        const std::int64_t melFrameStride = mel.strides()[2];
        int previousLevel = 0;
        int emitted = 0;
        for (std::int64_t e = 0; e < frames; ++e) {
            double sum = 0;
            for (std::int64_t f = e * kMelPerFrame; f < (e + 1) * kMelPerFrame; ++f) {
                if (f < std::min(melLength, melFrames))
                    sum += values[f * melFrameStride];
            }
            const int level = static_cast<int>(std::lround(100.0 * sum / kMelPerFrame));
            const bool emits = level > options.silenceLevel && level != previousLevel &&
                               emitted < behaviour.maxTokens;
            const TinyToken token{level, 1, behaviour.probability, std::nullopt};
            const TinyFrame blank;
            writeTinyFrame(std::span<const TinyToken>(&token, emits ? 1 : 0),
                           blank.blankDurationIndex, blank.blankProbability, hidden,
                           encoded + e * strides[2], strides[1]);
            if (emits)
                ++emitted;
            previousLevel = level > options.silenceLevel ? level : 0;
        }
        const std::int64_t validFrames = (melLength + kMelPerFrame - 1) / kMelPerFrame;
        auto length = lengthArray(outputs, "encoder_length", validFrames);
        if (!length)
            return fail(length.error());
        return {};
    }
};

Result<TinyParakeet> TinyParakeet::create(const std::filesystem::path& folder,
                                          TinyParakeetOptions options) {
    static std::atomic<int> nextId{0};
    const std::string suffix = std::to_string(nextId++);
    const AsrModelVersion version = options.version;
    const bool fused = hasFusedEncoder(version);
    const std::int64_t hidden = encoderHiddenSize(version);

    TinyTransducerOptions transducerOptions;
    transducerOptions.layers = decoderLayers(version);
    transducerOptions.encoderHiddenSize = hidden;
    transducerOptions.blankId = blankId(version);
    auto transducer = TinyTransducer::create(folder, transducerOptions);
    if (!transducer)
        return fail(transducer.error());

    auto shared = std::make_shared<Shared>();
    shared->options = std::move(options);
    shared->preprocessorName = "tiny-parakeet-preprocessor-" + suffix;
    if (!fused)
        shared->encoderName = "tiny-parakeet-encoder-" + suffix;
    std::weak_ptr<Shared> weak = shared;

    const ml::SizeRange any{1, std::nullopt};
    ModelDescription preprocessor;
    preprocessor.inputs = {arrayFeature("audio_signal", MultiArrayDataType::Float32, {{1, 1}, any}),
                           lengthFeature("audio_length")};
    if (fused) {
        preprocessor.outputs = {
            arrayFeature("encoder", MultiArrayDataType::Float32, {{1, 1}, {hidden, hidden}, any}),
            lengthFeature("encoder_length")};
    } else {
        preprocessor.outputs = {
            arrayFeature("mel", MultiArrayDataType::Float32, {{1, 1}, {kMelBins, kMelBins}, any}),
            lengthFeature("mel_length")};
    }
    ml::registerTestModelIntoForTest(
        shared->preprocessorName, preprocessor,
        [weak, fused](const FeatureProvider& input, ml::ModelState::Buffers&,
                      ml::TestProgramOutputs& outputs) -> Result<void> {
            auto self = weak.lock();
            if (!self)
                return fail("gone", "The tiny bundle was released");
            const auto signal = input.featureValue("audio_signal")->multiArrayValue();
            const std::int64_t length = scalar(input, "audio_length");
            {
                std::lock_guard lock(self->mutex);
                self->lastAudioLength = length;
                self->lastAudioSamples = signal->shape()[1];
                const float* audio = signal->dataAs<float>();
                self->lastSignalSum = 0;
                for (std::int64_t i = 0; i < signal->count(); ++i)
                    self->lastSignalSum += audio[i];
            }
            const std::int64_t melLength = length / kHop + 1;
            if (fused) {
                // The mel features stay inside a fused program, in one scratch array reused by
                // its passes (one at a time).
                std::lock_guard scratch(self->scratchMutex);
                ml::TestProgramOutputs inside(self->fusedMel);
                auto mel = self->mel(*signal, length, inside);
                if (!mel)
                    return fail(mel.error());
                if (self->fusedMel.outputBackings.empty())
                    self->fusedMel.outputBackings.emplace("mel", *mel);
                else
                    self->fusedMel.outputBackings.begin()->second = *mel;
                return self->encode(**mel, melLength, outputs);
            }
            auto mel = self->mel(*signal, length, outputs);
            if (!mel)
                return fail(mel.error());
            auto melLengthArray = lengthArray(outputs, "mel_length", melLength);
            if (!melLengthArray)
                return fail(melLengthArray.error());
            return {};
        });
    platform::testing::writeCompiledModelFolder(
        folder / "Preprocessor.mlmodelc", platform::testing::metadataFor(shared->preprocessorName));

    if (!fused) {
        ModelDescription encoder;
        encoder.inputs = {
            arrayFeature("mel", MultiArrayDataType::Float32, {{1, 1}, {kMelBins, kMelBins}, any}),
            lengthFeature("mel_length")};
        if (shared->options.encoderReadsAudioLength)
            encoder.inputs.push_back(lengthFeature("audio_length"));
        encoder.outputs = {
            arrayFeature("encoder", MultiArrayDataType::Float32, {{1, 1}, {hidden, hidden}, any}),
            lengthFeature("encoder_length")};
        ml::registerTestModelIntoForTest(
            shared->encoderName, encoder,
            [weak](const FeatureProvider& input, ml::ModelState::Buffers&,
                   ml::TestProgramOutputs& outputs) -> Result<void> {
                auto self = weak.lock();
                if (!self)
                    return fail("gone", "The tiny bundle was released");
                return self->encode(*input.featureValue("mel")->multiArrayValue(),
                                    scalar(input, "mel_length"), outputs);
            });
        platform::testing::writeCompiledModelFolder(
            folder / "Encoder.mlmodelc", platform::testing::metadataFor(shared->encoderName));
    }

    AsrModels models;
    auto loadedPreprocessor = ml::Model::load(folder / "Preprocessor.mlmodelc");
    if (!loadedPreprocessor)
        return fail(loadedPreprocessor.error());
    models.preprocessor = *loadedPreprocessor;
    if (!fused) {
        auto loadedEncoder = ml::Model::load(folder / "Encoder.mlmodelc");
        if (!loadedEncoder)
            return fail(loadedEncoder.error());
        models.encoder = *loadedEncoder;
    }
    models.decoder = transducer->decoder();
    models.joint = transducer->joint();
    models.vocabulary = shared->options.vocabulary;
    models.version = version;
    return TinyParakeet(std::move(*transducer), std::move(models), std::move(shared));
}

std::vector<TinyEncoderCall> TinyParakeet::encoderCalls() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->calls;
}

std::vector<float> tinySpeech(const std::vector<std::int64_t>& tokens, int wordFrames,
                              int gapFrames, int leadFrames) {
    std::vector<float> samples(static_cast<std::size_t>(leadFrames * kSamplesPerFrame), 0.0f);
    for (const std::int64_t token : tokens) {
        samples.insert(samples.end(), static_cast<std::size_t>(wordFrames * kSamplesPerFrame),
                       static_cast<float>(token) / 100.0f);
        samples.insert(samples.end(), static_cast<std::size_t>(gapFrames * kSamplesPerFrame), 0.0f);
    }
    return samples;
}

}  // namespace korvane::speech::testing
