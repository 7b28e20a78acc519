#include "speech/tts/kokoro/kokoro_ane_synthesizer.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/feature_value.h"
#include "platform/ml/model.h"
#include "speech/tts/kokoro/kokoro_ane_error.h"
#include "speech/tts/kokoro/kokoro_ane_model_store.h"
#include "speech/tts/kokoro/kokoro_ane_tensors.h"
#include "speech/tts/kokoro/kokoro_ane_variant.h"

namespace korvane::speech::KokoroAneSynthesizer {

namespace ml = platform::ml;
namespace tensors = KokoroAneTensors;
using tensors::ArrayPointer;
using tensors::Shape;
using Features = ml::DictionaryFeatureProvider::Features;
using Outputs = std::shared_ptr<ml::FeatureProvider>;

namespace {

constexpr std::int64_t kStyleLength = 128;

Error kokoroStageCancelledError() {
    return Error{"cancelled", "The synthesis was canceled."};
}

ml::FeatureValue kokoroStageFeature(const ArrayPointer& array) {
    return ml::FeatureValue::fromMultiArray(array);
}

// One stage: its model from the store, one prediction, its time in milliseconds.
Result<Outputs> kokoroStageRunStage(KokoroAneStage stage, KokoroAneModelStore& store,
                                    Features inputs, double& elapsedMs,
                                    const CancellationToken& cancellation,
                                    const korvane::Clock& clock) {
    auto model = store.model(stage);
    if (!model)
        return fail(model.error());
    const ml::DictionaryFeatureProvider provider(std::move(inputs));
    const MonotonicTime start = clock.monotonicNow();
    auto outputs = (*model)->prediction(provider);
    if (!outputs) {
        if (cancellation.cancelled())
            return fail(kokoroStageCancelledError());
        return fail(
            KokoroAneError::predictionFailed(rawValue(stage), outputs.error().message).toError());
    }
    elapsedMs = std::chrono::duration<double, std::milli>(clock.monotonicNow() - start).count();
    return std::move(*outputs);
}

Result<ArrayPointer> kokoroStageOutputArray(const ml::FeatureProvider& outputs,
                                            std::string_view name, KokoroAneStage stage) {
    const auto value = outputs.featureValue(name);
    if (!value || !value->multiArrayValue()) {
        return fail(KokoroAneError::unexpectedOutputShape(
                        rawValue(stage), fmt::format("MLMultiArray for '{}'", name), "nil")
                        .toError());
    }
    return value->multiArrayValue();
}

enum class Precision { half, single };

// The named output copied into a new array of the given precision, with its own shape.
Result<ArrayPointer> kokoroStageOutputCopy(const ml::FeatureProvider& outputs,
                                           std::string_view name, KokoroAneStage stage,
                                           Precision precision) {
    auto array = kokoroStageOutputArray(outputs, name, stage);
    if (!array)
        return array;
    const Shape shape = (*array)->shape();
    return precision == Precision::half ? tensors::float16Copy(shape, **array)
                                        : tensors::float32Copy(shape, **array);
}

Result<void> kokoroStageCheckCancelled(const CancellationToken& cancellation) {
    if (cancellation.cancelled())
        return fail(kokoroStageCancelledError());
    return {};
}

}  // namespace

Result<std::vector<std::int32_t>> roundedDurations(std::span<const float> values) {
    std::vector<std::int32_t> durations;
    durations.reserve(values.size());
    for (const float value : values) {
        if (!std::isfinite(value))
            return fail(KokoroAneError::nonFiniteModelOutput("postAlbert", "duration").toError());
    }
    for (const float value : values) {
        // std::round rounds halves away from zero; the clamp comes before the conversion, so
        // nothing outside the integer range is ever converted.
        const float rounded = std::round(value);
        const float kept =
            std::clamp(rounded, 1.0f, static_cast<float>(KokoroAneConstants::maxAcousticFrames));
        durations.push_back(static_cast<std::int32_t>(kept));
    }
    return durations;
}

Result<KokoroAneSynthesisResult> synthesize(std::span<const std::int32_t> inputIds,
                                            std::span<const float> styleS,
                                            std::span<const float> styleTimbre, float speed,
                                            KokoroAneModelStore& store,
                                            const CancellationToken& cancellation,
                                            const korvane::Clock& clock) {
    if (styleS.size() != kStyleLength) {
        return fail(KokoroAneError::invalidVoicePack(
                        fmt::format("style_s must be length 128, got {}", styleS.size()))
                        .toError());
    }
    if (styleTimbre.size() != kStyleLength) {
        return fail(KokoroAneError::invalidVoicePack(
                        fmt::format("style_timbre must be length 128, got {}", styleTimbre.size()))
                        .toError());
    }
    if (auto stop = kokoroStageCheckCancelled(cancellation); !stop)
        return fail(stop.error());

    const auto tokens = static_cast<std::int64_t>(inputIds.size());
    const Shape row{1, tokens};
    const std::vector<std::int32_t> ones(inputIds.size(), 1);
    const float speedValue[1] = {speed};
    auto ids = tensors::int32Array(row, inputIds);
    auto mask = tensors::int32Array(row, ones);
    auto styleSHalf = tensors::float16Array({1, kStyleLength}, styleS);
    auto timbreSingle = tensors::float32Array({1, kStyleLength}, styleTimbre);
    auto timbreHalf = tensors::float16Array({1, kStyleLength}, styleTimbre);
    auto speedHalf = tensors::float16Array({1}, speedValue);
    for (const auto* made : {&ids, &mask, &styleSHalf, &timbreSingle, &timbreHalf, &speedHalf}) {
        if (!*made)
            return fail(made->error());
    }

    KokoroAneStageTimings timings;
    using Stage = KokoroAneStage;
    auto albert = kokoroStageRunStage(
        Stage::albert, store,
        {{"input_ids", kokoroStageFeature(*ids)}, {"attention_mask", kokoroStageFeature(*mask)}},
        timings.albert, cancellation, clock);
    if (!albert)
        return fail(albert.error());
    auto bertDur = kokoroStageOutputCopy(**albert, "bert_dur", Stage::albert, Precision::half);
    if (!bertDur)
        return fail(bertDur.error());
    if (auto stop = kokoroStageCheckCancelled(cancellation); !stop)
        return fail(stop.error());

    auto postAlbert = kokoroStageRunStage(Stage::postAlbert, store,
                                          {{"bert_dur", kokoroStageFeature(*bertDur)},
                                           {"input_ids", kokoroStageFeature(*ids)},
                                           {"style_s", kokoroStageFeature(*styleSHalf)},
                                           {"speed", kokoroStageFeature(*speedHalf)},
                                           {"attention_mask", kokoroStageFeature(*mask)}},
                                          timings.postAlbert, cancellation, clock);
    if (!postAlbert)
        return fail(postAlbert.error());
    auto durationArray = kokoroStageOutputArray(**postAlbert, "duration", Stage::postAlbert);
    if (!durationArray)
        return fail(durationArray.error());
    auto durations = roundedDurations(tensors::floatValues(**durationArray));
    if (!durations)
        return fail(durations.error());
    std::int64_t frames = 0;
    for (const std::int32_t duration : *durations)
        frames += duration;
    if (frames > KokoroAneConstants::maxAcousticFrames) {
        return fail(
            KokoroAneError::acousticFramesExceedCap(frames, KokoroAneConstants::maxAcousticFrames)
                .toError());
    }
    auto predDur =
        tensors::int32Array({1, static_cast<std::int64_t>(durations->size())}, *durations);
    if (!predDur)
        return fail(predDur.error());
    auto d = kokoroStageOutputCopy(**postAlbert, "d", Stage::postAlbert, Precision::half);
    if (!d)
        return fail(d.error());
    auto tEn = kokoroStageOutputCopy(**postAlbert, "t_en", Stage::postAlbert, Precision::half);
    if (!tEn)
        return fail(tEn.error());
    if (auto stop = kokoroStageCheckCancelled(cancellation); !stop)
        return fail(stop.error());

    auto alignment = kokoroStageRunStage(Stage::alignment, store,
                                         {{"pred_dur", kokoroStageFeature(*predDur)},
                                          {"d", kokoroStageFeature(*d)},
                                          {"t_en", kokoroStageFeature(*tEn)}},
                                         timings.alignment, cancellation, clock);
    if (!alignment)
        return fail(alignment.error());
    auto en = kokoroStageOutputCopy(**alignment, "en", Stage::alignment, Precision::half);
    if (!en)
        return fail(en.error());
    auto asr = kokoroStageOutputCopy(**alignment, "asr", Stage::alignment, Precision::half);
    if (!asr)
        return fail(asr.error());
    if (auto stop = kokoroStageCheckCancelled(cancellation); !stop)
        return fail(stop.error());

    auto prosody = kokoroStageRunStage(
        Stage::prosody, store,
        {{"en", kokoroStageFeature(*en)}, {"style_s", kokoroStageFeature(*styleSHalf)}},
        timings.prosody, cancellation, clock);
    if (!prosody)
        return fail(prosody.error());
    auto f0 = kokoroStageOutputArray(**prosody, "F0", Stage::prosody);
    if (!f0)
        return fail(f0.error());
    auto n = kokoroStageOutputArray(**prosody, "N", Stage::prosody);
    if (!n)
        return fail(n.error());
    if (auto stop = kokoroStageCheckCancelled(cancellation); !stop)
        return fail(stop.error());
    auto f0Single = tensors::float32Copy((*f0)->shape(), **f0);
    if (!f0Single)
        return fail(f0Single.error());

    auto noise = kokoroStageRunStage(Stage::noise, store,
                                     {{"F0_curve", kokoroStageFeature(*f0Single)},
                                      {"style_timbre", kokoroStageFeature(*timbreSingle)}},
                                     timings.noise, cancellation, clock);
    if (!noise)
        return fail(noise.error());
    if (auto stop = kokoroStageCheckCancelled(cancellation); !stop)
        return fail(stop.error());
    auto f0Half = tensors::float16Copy((*f0)->shape(), **f0);
    if (!f0Half)
        return fail(f0Half.error());
    auto nHalf = tensors::float16Copy((*n)->shape(), **n);
    if (!nHalf)
        return fail(nHalf.error());
    auto source0 = kokoroStageOutputCopy(**noise, "x_source_0", Stage::noise, Precision::half);
    if (!source0)
        return fail(source0.error());
    auto source1 = kokoroStageOutputCopy(**noise, "x_source_1", Stage::noise, Precision::half);
    if (!source1)
        return fail(source1.error());

    auto vocoder = kokoroStageRunStage(Stage::vocoder, store,
                                       {{"asr", kokoroStageFeature(*asr)},
                                        {"F0_curve", kokoroStageFeature(*f0Half)},
                                        {"N_pred", kokoroStageFeature(*nHalf)},
                                        {"x_source_0", kokoroStageFeature(*source0)},
                                        {"x_source_1", kokoroStageFeature(*source1)},
                                        {"style_timbre", kokoroStageFeature(*timbreHalf)}},
                                       timings.vocoder, cancellation, clock);
    if (!vocoder)
        return fail(vocoder.error());
    if (auto stop = kokoroStageCheckCancelled(cancellation); !stop)
        return fail(stop.error());
    auto xPre = kokoroStageOutputCopy(**vocoder, "x_pre", Stage::vocoder, Precision::single);
    if (!xPre)
        return fail(xPre.error());

    auto tail = kokoroStageRunStage(Stage::tail, store, {{"x_pre", kokoroStageFeature(*xPre)}},
                                    timings.tail, cancellation, clock);
    if (!tail)
        return fail(tail.error());
    auto audio = kokoroStageOutputArray(**tail, "audio", Stage::tail);
    if (!audio)
        return fail(audio.error());

    KokoroAneSynthesisResult result;
    result.samples = tensors::floatValues(**audio);
    result.sampleRate = KokoroAneConstants::sampleRate;
    result.encoderTokens = static_cast<int>(tokens);
    result.acousticFrames = frames;
    result.timings = timings;
    result.inputIds.assign(inputIds.begin(), inputIds.end());
    result.predictedDurations = std::move(*durations);
    return result;
}

}  // namespace korvane::speech::KokoroAneSynthesizer
