#include "speech/tts/styletts2/styletts2_synthesizer.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "speech/tts/frontend/tts_error.h"
#include "speech/tts/seeded_gaussian_noise.h"
#include "speech/tts/styletts2/styletts2_constants.h"
#include "speech/tts/styletts2/styletts2_error.h"
#include "speech/tts/styletts2/styletts2_glue_ops.h"
#include "speech/tts/styletts2/styletts2_model_store.h"
#include "speech/tts/styletts2/styletts2_multi_array.h"

namespace korvane::speech {

namespace ml = platform::ml;
using Clock = std::chrono::steady_clock;
using Shape = std::vector<std::int64_t>;

namespace {

Error chainBroken(std::string_view stage, const std::string& what) {
    return TTSError::processingFailed(fmt::format("StyleTTS2 {} output {}", stage, what)).toError();
}

// Inputs by name, the arrays made from flat values.
class SynthesisInputs {
public:
    Result<void> floats(const char* name, std::span<const float> values, Shape shape) {
        auto array = StyleTTS2MultiArray::float32(values, shape);
        if (!array)
            return fail(array.error());
        features_.emplace(name, ml::FeatureValue::fromMultiArray(std::move(*array)));
        return {};
    }
    Result<void> ints(const char* name, std::span<const std::int32_t> values, Shape shape) {
        auto array = StyleTTS2MultiArray::int32(values, shape);
        if (!array)
            return fail(array.error());
        features_.emplace(name, ml::FeatureValue::fromMultiArray(std::move(*array)));
        return {};
    }
    ml::DictionaryFeatureProvider provider() { return ml::DictionaryFeatureProvider(features_); }

private:
    ml::DictionaryFeatureProvider::Features features_;
};

// `values` as rows x (values / rows), or none when they do not divide evenly into rows.
std::optional<std::int64_t> widthOver(const std::vector<float>& values, std::int64_t rows) {
    const auto count = static_cast<std::int64_t>(values.size());
    if (rows <= 0 || count == 0 || count % rows != 0)
        return std::nullopt;
    return count / rows;
}

#define KORVANE_STYLETTS2_TRY(name, expression) \
    auto name##Result = (expression);           \
    if (!name##Result)                          \
        return fail(name##Result.error());      \
    auto name = std::move(*name##Result)

#define KORVANE_STYLETTS2_CHECK(expression)    \
    if (auto checked = (expression); !checked) \
    return fail(checked.error())

}  // namespace

struct StyleTTS2Synthesizer::Run {
    Clock::duration modelTime{};
};

StyleTTS2Synthesizer::StyleTTS2Synthesizer(std::shared_ptr<StyleTTS2ModelStore> store)
    : store_(std::move(store)) {}

std::vector<std::string> StyleTTS2Synthesizer::sortedOutputNames(const ml::Model& model) {
    std::vector<std::string> names;
    for (const auto& output : model.modelDescription().outputs)
        names.push_back(output.name);
    std::sort(names.begin(), names.end());
    return names;
}

Result<std::shared_ptr<ml::FeatureProvider>> StyleTTS2Synthesizer::predict(
    const ml::Model& model, const ml::FeatureProvider& features, std::string_view name,
    Run& run) const {
    const auto start = Clock::now();
    auto prediction = model.prediction(features);
    run.modelTime += Clock::now() - start;
    if (!prediction)
        return fail(StyleTTS2Error::inferenceFailed(name, prediction.error().message).toError());
    return std::move(*prediction);
}

Result<std::vector<float>> StyleTTS2Synthesizer::singleOutput(const ml::Model& model,
                                                              const ml::FeatureProvider& features,
                                                              std::string_view name,
                                                              Run& run) const {
    KORVANE_STYLETTS2_TRY(outputs, predict(model, features, name, run));
    const auto& described = model.modelDescription().outputs;
    if (described.empty())
        return fail(StyleTTS2Error::inferenceFailed(name, "no output value").toError());
    const auto value = outputs->featureValue(described.front().name);
    if (!value || !value->multiArrayValue())
        return fail(StyleTTS2Error::inferenceFailed(name, "no output value").toError());
    return StyleTTS2MultiArray::floats(*value->multiArrayValue());
}

Result<std::vector<std::shared_ptr<ml::MultiArray>>> StyleTTS2Synthesizer::sortedOutputs(
    const ml::Model& model, const ml::FeatureProvider& features, std::string_view name,
    std::size_t expected, Run& run) const {
    const std::vector<std::string> names = sortedOutputNames(model);
    if (names.size() != expected) {
        return fail(StyleTTS2Error::inferenceFailed(
                        name, fmt::format("expected {} outputs, got {}", expected, names.size()))
                        .toError());
    }
    KORVANE_STYLETTS2_TRY(outputs, predict(model, features, name, run));
    std::vector<std::shared_ptr<ml::MultiArray>> arrays;
    for (const std::string& output : names) {
        const auto value = outputs->featureValue(output);
        if (!value || !value->multiArrayValue())
            return fail(StyleTTS2Error::inferenceFailed(name, "missing output value(s)").toError());
        arrays.push_back(value->multiArrayValue());
    }
    return arrays;
}

Result<std::vector<float>> StyleTTS2Synthesizer::synthesize(std::span<const std::int32_t> tokens,
                                                            std::span<const float> referenceMel,
                                                            std::int64_t melFrames,
                                                            std::uint64_t seed, float alpha,
                                                            float beta,
                                                            StyleTTS2SynthesisTimings* timings) {
    std::lock_guard executor(executor_);
    const auto start = Clock::now();
    Run run;
    namespace constants = StyleTTS2Constants;
    const auto n = static_cast<std::int64_t>(tokens.size());
    if (n == 0)
        return fail(TTSError::processingFailed("StyleTTS2 was given no token ids").toError());
    if (n > constants::tokenBuckets.back())
        return fail(StyleTTS2Error::noBucketAvailable(n).toError());
    KORVANE_STYLETTS2_TRY(t, StyleTTS2ModelStore::tokenLength(static_cast<int>(n)));
    if (melFrames <= 0 ||
        referenceMel.size() != static_cast<std::size_t>(constants::nMels * melFrames)) {
        return fail(TTSError::processingFailed(
                        fmt::format("StyleTTS2 reference mel holds {} values, not 80 x {} frames",
                                    referenceMel.size(), melFrames))
                        .toError());
    }

    // Text encoder: the ids as they are.
    KORVANE_STYLETTS2_TRY(textEncoder, store_->textEncoder());
    SynthesisInputs textInputs;
    const std::vector<std::int32_t> length{static_cast<std::int32_t>(n)};
    const std::vector<float> zeroMask(static_cast<std::size_t>(n), 0.0f);
    KORVANE_STYLETTS2_CHECK(textInputs.ints("tokens", tokens, {1, n}));
    KORVANE_STYLETTS2_CHECK(textInputs.ints("input_lengths", length, {1}));
    KORVANE_STYLETTS2_CHECK(textInputs.floats("text_mask", zeroMask, {1, n}));
    KORVANE_STYLETTS2_TRY(tEn,
                          singleOutput(*textEncoder, textInputs.provider(), "text_encoder", run));
    const auto hidden = widthOver(tEn, n);
    if (!hidden)
        return fail(
            chainBroken("text_encoder",
                        fmt::format("of {} values does not divide by {} tokens", tEn.size(), n)));

    // BERT: the ids padded to its token length, with their mask.
    KORVANE_STYLETTS2_TRY(bert, store_->bertModel(static_cast<int>(n)));
    std::vector<std::int32_t> padded(tokens.begin(), tokens.end());
    padded.resize(static_cast<std::size_t>(t), 0);
    std::vector<std::int32_t> attention(static_cast<std::size_t>(t), 0);
    std::fill_n(attention.begin(), n, 1);
    SynthesisInputs bertInputs;
    KORVANE_STYLETTS2_CHECK(bertInputs.ints("tokens", padded, {1, t}));
    KORVANE_STYLETTS2_CHECK(bertInputs.ints("attention_mask", attention, {1, t}));
    KORVANE_STYLETTS2_TRY(bertOutputs, sortedOutputs(*bert, bertInputs.provider(), "bert", 2, run));
    const std::vector<float> embedding = StyleTTS2MultiArray::floats(*bertOutputs[0]);
    const auto embeddingWidth = widthOver(embedding, t);
    if (!embeddingWidth)
        return fail(chainBroken("bert", fmt::format("of {} values does not divide by {} positions",
                                                    embedding.size(), t)));
    const Shape dEnShape = StyleTTS2MultiArray::shape(*bertOutputs[1]);
    if (dEnShape.size() != 3 || dEnShape[2] != t) {
        return fail(StyleTTS2Error::invalidTensorShape("bert.d_en", fmt::format("[1, C, {}]", t),
                                                       StyleTTS2MultiArray::shapeText(dEnShape))
                        .toError());
    }
    const std::int64_t channels = dEnShape[1];
    const std::vector<float> dEnFull = StyleTTS2MultiArray::floats(*bertOutputs[1]);
    if (dEnShape[0] < 1 || channels < 1)
        return fail(chainBroken("bert", "d_en holds no values"));
    std::vector<float> dEn(static_cast<std::size_t>(channels * n));
    for (std::int64_t c = 0; c < channels; ++c) {
        std::copy_n(dEnFull.begin() + c * t, n, dEn.begin() + c * n);
    }

    // Reference encoder.
    KORVANE_STYLETTS2_TRY(refEncoder, store_->refEncoder());
    SynthesisInputs refInputs;
    KORVANE_STYLETTS2_CHECK(
        refInputs.floats("mel", referenceMel, {1, 1, constants::nMels, melFrames}));
    KORVANE_STYLETTS2_TRY(refStyle,
                          singleOutput(*refEncoder, refInputs.provider(), "ref_encoder", run));
    if (refStyle.size() != static_cast<std::size_t>(constants::styleDim))
        return fail(
            chainBroken("ref_encoder", fmt::format("holds {} values, not 256", refStyle.size())));

    // Diffusion sampler, started from seeded noise.
    KORVANE_STYLETTS2_TRY(sampler, store_->samplerModel(static_cast<int>(n)));
    SeededGaussianNoise noise(seed);
    const std::vector<float> noiseInit = noise.normals(constants::styleDim);
    const std::vector<float> noisesAll = noise.normals(4 * constants::styleDim);
    SynthesisInputs samplerInputs;
    KORVANE_STYLETTS2_CHECK(
        samplerInputs.floats("noise_init", noiseInit, {1, 1, constants::styleDim}));
    KORVANE_STYLETTS2_CHECK(
        samplerInputs.floats("noises_all", noisesAll, {4, 1, 1, constants::styleDim}));
    KORVANE_STYLETTS2_CHECK(samplerInputs.floats("embedding", embedding, {1, t, *embeddingWidth}));
    KORVANE_STYLETTS2_CHECK(samplerInputs.floats("features", refStyle, {1, constants::styleDim}));
    KORVANE_STYLETTS2_TRY(
        sampled, singleOutput(*sampler, samplerInputs.provider(), "fused_diffusion_sampler", run));
    if (sampled.size() != static_cast<std::size_t>(constants::styleDim))
        return fail(chainBroken("fused_diffusion_sampler",
                                fmt::format("holds {} values, not 256", sampled.size())));
    KORVANE_STYLETTS2_TRY(styles, StyleTTS2GlueOps::mixStyles(sampled, refStyle, alpha, beta));

    // Duration predictor.
    KORVANE_STYLETTS2_TRY(durationModel, store_->durationPredictor());
    SynthesisInputs durationInputs;
    KORVANE_STYLETTS2_CHECK(durationInputs.floats("d_en", dEn, {1, channels, n}));
    KORVANE_STYLETTS2_CHECK(
        durationInputs.floats("s", styles.prosody, {1, constants::styleHalfDim}));
    KORVANE_STYLETTS2_CHECK(durationInputs.floats("text_mask", zeroMask, {1, n}));
    KORVANE_STYLETTS2_TRY(durationOutputs, sortedOutputs(*durationModel, durationInputs.provider(),
                                                         "duration_predictor", 2, run));
    const std::vector<float> d = StyleTTS2MultiArray::floats(*durationOutputs[0]);
    const auto dWidth = widthOver(d, n);
    if (!dWidth)
        return fail(
            chainBroken("duration_predictor",
                        fmt::format("of {} values does not divide by {} tokens", d.size(), n)));
    KORVANE_STYLETTS2_TRY(frameCounts, StyleTTS2GlueOps::durations(*durationOutputs[1]));
    if (static_cast<std::int64_t>(frameCounts.size()) != n)
        return fail(
            chainBroken("duration_predictor",
                        fmt::format("has {} duration rows for {} tokens", frameCounts.size(), n)));

    // Alignment and the frame features.
    KORVANE_STYLETTS2_TRY(aligned, StyleTTS2GlueOps::alignment(frameCounts));
    const std::int64_t frames = aligned.frames;
    logger_.info("StyleTTS2 alignment: {} tokens \u2192 {} frames", n, frames);
    KORVANE_STYLETTS2_TRY(dT, StyleTTS2GlueOps::transpose(d, n, *dWidth));
    KORVANE_STYLETTS2_TRY(enUnshifted,
                          StyleTTS2GlueOps::matmul(dT, *dWidth, n, aligned.matrix, frames));
    KORVANE_STYLETTS2_TRY(asrUnshifted,
                          StyleTTS2GlueOps::matmul(tEn, *hidden, n, aligned.matrix, frames));
    KORVANE_STYLETTS2_TRY(en, StyleTTS2GlueOps::shiftRight(enUnshifted, *dWidth, frames));
    KORVANE_STYLETTS2_TRY(asr, StyleTTS2GlueOps::shiftRight(asrUnshifted, *hidden, frames));

    // F0, energy and harmonic source.
    KORVANE_STYLETTS2_TRY(f0Model, store_->fusedF0nHarSource());
    SynthesisInputs f0Inputs;
    KORVANE_STYLETTS2_CHECK(f0Inputs.floats("en", en, {1, *dWidth, frames}));
    KORVANE_STYLETTS2_CHECK(f0Inputs.floats("s", styles.prosody, {1, constants::styleHalfDim}));
    KORVANE_STYLETTS2_TRY(
        f0Outputs, sortedOutputs(*f0Model, f0Inputs.provider(), "fused_f0n_har_source", 3, run));
    const std::vector<float> f0 = StyleTTS2MultiArray::floats(*f0Outputs[0]);
    const std::vector<float> energy = StyleTTS2MultiArray::floats(*f0Outputs[1]);
    const std::vector<float> source = StyleTTS2MultiArray::floats(*f0Outputs[2]);
    if (f0.empty() || energy.empty() || source.empty())
        return fail(chainBroken("fused_f0n_har_source", "holds no values"));

    // Decoder front part.
    KORVANE_STYLETTS2_TRY(decoderPre, store_->decoderPre());
    SynthesisInputs preInputs;
    KORVANE_STYLETTS2_CHECK(preInputs.floats("asr", asr, {1, *hidden, frames}));
    KORVANE_STYLETTS2_CHECK(
        preInputs.floats("f0_pred", f0, {1, static_cast<std::int64_t>(f0.size())}));
    KORVANE_STYLETTS2_CHECK(
        preInputs.floats("n_pred", energy, {1, static_cast<std::int64_t>(energy.size())}));
    KORVANE_STYLETTS2_CHECK(
        preInputs.floats("ref", styles.reference, {1, constants::styleHalfDim}));
    KORVANE_STYLETTS2_TRY(x, singleOutput(*decoderPre, preInputs.provider(), "decoder_pre", run));
    if (x.size() != static_cast<std::size_t>(512 * 2 * frames))
        return fail(chainBroken(
            "decoder_pre", fmt::format("holds {} values, not 512 x {}", x.size(), 2 * frames)));

    // Upsampling decoder, then the trim.
    KORVANE_STYLETTS2_TRY(decoderUpsample, store_->decoderUpsample());
    SynthesisInputs upInputs;
    KORVANE_STYLETTS2_CHECK(upInputs.floats("x_pre", x, {1, 512, 2 * frames}));
    KORVANE_STYLETTS2_CHECK(upInputs.floats("ref", styles.reference, {1, constants::styleHalfDim}));
    KORVANE_STYLETTS2_CHECK(
        upInputs.floats("har_source", source, {1, 1, static_cast<std::int64_t>(source.size())}));
    KORVANE_STYLETTS2_TRY(
        waveform, singleOutput(*decoderUpsample, upInputs.provider(), "decoder_upsample", run));
    const auto trim = static_cast<std::size_t>(constants::trailingTrimSamples);
    waveform.resize(waveform.size() > trim ? waveform.size() - trim : 0);

    if (timings) {
        timings->modelSeconds = std::chrono::duration<double>(run.modelTime).count();
        timings->totalSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    return waveform;
}

#undef KORVANE_STYLETTS2_TRY
#undef KORVANE_STYLETTS2_CHECK

}  // namespace korvane::speech
