#include "speech/tts/luxtts/luxtts_synthesizer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "speech/tts/luxtts/luxtts_constants.h"
#include "speech/tts/luxtts/luxtts_error.h"
#include "speech/tts/luxtts/luxtts_mel_extractor.h"
#include "speech/tts/luxtts/luxtts_model_store.h"
#include "speech/tts/luxtts/luxtts_solver.h"
#include "speech/tts/seeded_gaussian_noise.h"

namespace korvane::speech {

namespace ml = platform::ml;
namespace C = LuxTtsConstants;

namespace {

using LuxArrayPointer = std::shared_ptr<ml::MultiArray>;

Unexpected<Error> synthesisFailure(LuxTtsError error) {
    return fail(error.toError());
}

std::string bracketedList(const std::vector<std::int64_t>& values) {
    return fmt::format("[{}]", fmt::join(values, ", "));
}

// The output `name` as a multi-array, or inferenceFailed (stage, missing).
Result<LuxArrayPointer> namedOutput(const ml::FeatureProvider& outputs, std::string_view name,
                                    std::string_view stage, std::string_view missing) {
    const auto value = outputs.featureValue(name);
    if (!value || !value->multiArrayValue())
        return synthesisFailure(
            LuxTtsError::inferenceFailed(std::string(stage), std::string(missing)));
    return value->multiArrayValue();
}

float* floatData(ml::MultiArray& array) {
    return static_cast<float*>(array.data());
}

}  // namespace

// Returns early with the error of a failed Result, else binds its value.
#define LUXTTS_TRY_ASSIGN(name, expression) \
    auto name##Result = (expression);       \
    if (!name##Result)                      \
        return fail(name##Result.error());  \
    auto name = std::move(*name##Result)

#define LUXTTS_TRY(expression)                 \
    if (auto checked = (expression); !checked) \
    return fail(checked.error())

LuxTtsSynthesizer::LuxTtsSynthesizer(std::shared_ptr<LuxTtsModelStore> store)
    : store_(std::move(store)) {}

std::string LuxTtsSynthesizer::floatText(float value) {
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    std::string text = fmt::format("{}", value);
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}

Result<LuxArrayPointer> LuxTtsSynthesizer::makeArray(std::vector<std::int64_t> shape,
                                                     ml::MultiArrayDataType dataType) {
    auto array = ml::MultiArray::create(std::move(shape), dataType, std::nullopt,
                                        ml::InitialContents::Zeroed);
    if (!array)
        return synthesisFailure(LuxTtsError::inferenceFailed("allocation", array.error().message));
    return std::move(*array);
}

Result<std::shared_ptr<ml::FeatureProvider>> LuxTtsSynthesizer::predict(
    std::string_view stage, const ml::Model& model,
    const ml::DictionaryFeatureProvider::Features& inputs) {
    auto outputs = model.prediction(ml::DictionaryFeatureProvider(inputs));
    if (!outputs)
        return synthesisFailure(
            LuxTtsError::inferenceFailed(std::string(stage), outputs.error().message));
    return std::move(*outputs);
}

Result<void> LuxTtsSynthesizer::readOutput(const ml::MultiArray& output, float* destination,
                                           std::int64_t rows, std::int64_t columns,
                                           std::string_view stage) {
    const auto& shape = output.shape();
    const auto& strides = output.strides();
    const std::size_t rank = shape.size();
    const bool fits = output.dataType() == ml::MultiArrayDataType::Float32 && rank >= 2 &&
                      strides[rank - 1] == 1 && shape[rank - 1] >= columns &&
                      shape[rank - 2] >= rows;
    if (!fits) {
        return synthesisFailure(LuxTtsError::inferenceFailed(
            std::string(stage),
            fmt::format(
                "unexpected output layout: shape {} strides {} dtype {} for {}\u00D7{} read",
                bracketedList(shape), bracketedList(strides), ml::dataTypeCode(output.dataType()),
                rows, columns)));
    }
    const auto* source = static_cast<const float*>(output.data());
    for (std::int64_t r = 0; r < rows; ++r) {
        std::memcpy(destination + r * columns, source + r * strides[rank - 2],
                    static_cast<std::size_t>(columns) * sizeof(float));
    }
    return {};
}

Result<LuxTtsSynthesisResult> LuxTtsSynthesizer::synthesize(
    std::span<const std::int64_t> promptTokens, std::span<const std::int64_t> textTokens,
    std::span<const float> promptSamples, std::uint64_t seed, float speed) const {
    // 1. Arguments.
    if (promptTokens.empty())
        return synthesisFailure(LuxTtsError::tokenizerFailed("prompt produced no tokens"));
    if (textTokens.empty())
        return synthesisFailure(LuxTtsError::tokenizerFailed("text produced no tokens"));
    if (promptSamples.empty())
        return synthesisFailure(LuxTtsError::invalidPromptAudio("no samples"));
    if (!(speed > 0.0f)) {
        return synthesisFailure(
            LuxTtsError::invalidPromptAudio("speed must be > 0 (got " + floatText(speed) + ")"));
    }

    // 2, 3. The prompt's first 5 s, a quiet one raised to the target loudness.
    const auto maxPrompt = static_cast<std::size_t>(C::maxPromptSeconds * C::sampleRate);
    std::vector<float> prompt(promptSamples.begin(),
                              promptSamples.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                          promptSamples.size(), maxPrompt)));
    double sumSquares = 0;
    for (const float sample : prompt)
        sumSquares += static_cast<double>(sample) * sample;
    const auto meanSquare = static_cast<float>(sumSquares / static_cast<double>(prompt.size()));
    if (!(meanSquare > 0.0f))
        return synthesisFailure(LuxTtsError::invalidPromptAudio("prompt audio is silent"));
    const float rms = std::sqrt(meanSquare);
    if (rms < C::targetRms) {
        const float gain = C::targetRms / rms;
        for (float& sample : prompt)
            sample *= gain;
    }

    // 4. The prompt's mel frames.
    const LuxTtsMelExtractor::Features mel = LuxTtsMelExtractor().extract(prompt);
    const auto m = static_cast<std::int64_t>(mel.size());
    if (m == 0)
        return synthesisFailure(
            LuxTtsError::invalidPromptAudio("prompt too short for one mel frame"));

    // 5. Tokens.
    const auto P = static_cast<std::int64_t>(promptTokens.size());
    const auto T = static_cast<std::int64_t>(textTokens.size());
    const std::int64_t N = P + T;
    if (N > C::maxTokens - 1) {
        return synthesisFailure(LuxTtsError::inputTooLong(
            fmt::format("prompt + text tokens {} + pad slot > {}", N, C::maxTokens)));
    }
    std::vector<std::int32_t> ids;
    ids.reserve(static_cast<std::size_t>(N));
    for (const auto part : {promptTokens, textTokens}) {
        for (const std::int64_t id : part) {
            if (id < std::numeric_limits<std::int32_t>::min() ||
                id > std::numeric_limits<std::int32_t>::max()) {
                return synthesisFailure(LuxTtsError::inputTooLong(
                    fmt::format("token id {} does not fit the text encoder's 32-bit tokens", id)));
            }
            ids.push_back(static_cast<std::int32_t>(id));
        }
    }

    // 6-8. Length, generated frames and the vocoder bucket.
    const auto estimated = LuxTtsSolver::featuresLength(m, P, T, speed);
    if (!estimated) {
        return synthesisFailure(LuxTtsError::inputTooLong(
            fmt::format("features length estimate for speed {} is not a whole number of frames "
                        "(shorter text or a faster speed required)",
                        floatText(speed))));
    }
    const std::int64_t B = *estimated;
    if (B > C::maxFrames) {
        return synthesisFailure(LuxTtsError::inputTooLong(
            fmt::format("features length {} > {} frames (shorter text or shorter prompt required)",
                        B, C::maxFrames)));
    }
    const std::int64_t w = B - m;
    if (w < 2) {
        return synthesisFailure(LuxTtsError::tokenizerFailed(
            fmt::format("estimated only {} generated frames \u2014 text too short", w)));
    }
    int bucket = 0;
    for (const int size : C::vocoderBuckets) {
        if (size >= w) {
            bucket = size;
            break;
        }
    }
    if (bucket == 0) {
        return synthesisFailure(LuxTtsError::inputTooLong(
            fmt::format("generated frames {} exceed the largest vocoder bucket ({})", w,
                        C::vocoderBuckets.back())));
    }

    // 9. Text encoder.
    LUXTTS_TRY_ASSIGN(tokens, makeArray({1, C::maxTokens}, ml::MultiArrayDataType::Int32));
    LUXTTS_TRY_ASSIGN(tokenMask, makeArray({1, C::maxTokens}, ml::MultiArrayDataType::Float32));
    std::copy(ids.begin(), ids.end(), static_cast<std::int32_t*>(tokens->data()));
    std::fill(floatData(*tokenMask) + N, floatData(*tokenMask) + C::maxTokens, 1.0f);
    LUXTTS_TRY_ASSIGN(encoder, store_->textEncoder());
    LUXTTS_TRY_ASSIGN(encoded,
                      predict("TextEncoder", *encoder,
                              {{"tokens", ml::FeatureValue::fromMultiArray(tokens)},
                               {"padding_mask", ml::FeatureValue::fromMultiArray(tokenMask)}}));
    LUXTTS_TRY_ASSIGN(embedsArray,
                      namedOutput(*encoded, "token_embeds", "TextEncoder", "no token_embeds"));
    std::vector<float> embeddings(static_cast<std::size_t>((N + 1) * C::featDim));
    LUXTTS_TRY(readOutput(*embedsArray, embeddings.data(), N + 1, C::featDim, "TextEncoder"));

    // 10, 11. Alignment and conditions.
    LUXTTS_TRY_ASSIGN(index, LuxTtsSolver::tokenIndices(N, B));
    const std::vector<std::int64_t> frameShape{1, C::maxFrames, C::featDim};
    LUXTTS_TRY_ASSIGN(textCondition, makeArray(frameShape, ml::MultiArrayDataType::Float32));
    LUXTTS_TRY_ASSIGN(speechCondition, makeArray(frameShape, ml::MultiArrayDataType::Float32));
    LUXTTS_TRY_ASSIGN(frameMask, makeArray({1, C::maxFrames}, ml::MultiArrayDataType::Float32));
    for (std::int64_t f = 0; f < B; ++f) {
        std::memcpy(floatData(*textCondition) + f * C::featDim,
                    embeddings.data() + index[static_cast<std::size_t>(f)] * C::featDim,
                    C::featDim * sizeof(float));
    }
    for (std::int64_t f = 0; f < m; ++f) {
        const std::vector<float>& frame = mel[static_cast<std::size_t>(f)];
        float* row = floatData(*speechCondition) + f * C::featDim;
        for (int c = 0; c < C::featDim; ++c)
            row[c] = frame[static_cast<std::size_t>(c)] * C::featScale;
    }
    std::fill(floatData(*frameMask) + B, floatData(*frameMask) + C::maxFrames, 1.0f);

    // 12. Seeded noise, frame by frame.
    const auto values = static_cast<std::size_t>(B * C::featDim);
    std::vector<float> x = SeededGaussianNoise(seed).normals(values);

    // 13, 14. Four Euler steps.
    LUXTTS_TRY_ASSIGN(xArray, makeArray(frameShape, ml::MultiArrayDataType::Float32));
    LUXTTS_TRY_ASSIGN(tArray, makeArray({1}, ml::MultiArrayDataType::Float32));
    LUXTTS_TRY_ASSIGN(guidance, makeArray({1}, ml::MultiArrayDataType::Float32));
    floatData(*guidance)[0] = C::guidanceScale;
    const std::vector<double> times = LuxTtsSolver::timeSteps(C::numSteps, C::tShift);
    LUXTTS_TRY_ASSIGN(decoder, store_->fmDecoder());
    const ml::DictionaryFeatureProvider::Features decoderInputs{
        {"t", ml::FeatureValue::fromMultiArray(tArray)},
        {"x", ml::FeatureValue::fromMultiArray(xArray)},
        {"text_condition", ml::FeatureValue::fromMultiArray(textCondition)},
        {"speech_condition", ml::FeatureValue::fromMultiArray(speechCondition)},
        {"guidance_scale", ml::FeatureValue::fromMultiArray(guidance)},
        {"padding_mask", ml::FeatureValue::fromMultiArray(frameMask)},
    };
    std::vector<float> v(values);
    for (int i = 1; i <= C::numSteps; ++i) {
        const auto tc = static_cast<float>(times[static_cast<std::size_t>(i) - 1]);
        const auto tn = static_cast<float>(times[static_cast<std::size_t>(i)]);
        const std::string stage = fmt::format("FmDecoder step {}", i - 1);
        floatData(*tArray)[0] = tc;
        std::copy(x.begin(), x.end(), floatData(*xArray));
        LUXTTS_TRY_ASSIGN(stepped, predict(stage, *decoder, decoderInputs));
        LUXTTS_TRY_ASSIGN(velocity, namedOutput(*stepped, "v", stage, "no v output"));
        LUXTTS_TRY(readOutput(*velocity, v.data(), B, C::featDim, stage));
        const bool last = i == C::numSteps;
        for (std::size_t k = 0; k < values; ++k) {
            const float x1 = x[k] + (1.0f - tc) * v[k];
            if (last) {
                x[k] = x1;
            } else {
                const float x0 = x[k] - tc * v[k];
                x[k] = (1.0f - tn) * x0 + tn * x1;
            }
        }
    }

    // 15. Vocoder over the generated frames, band-major, padded with the log floor.
    const std::string vocoderStage = fmt::format("Vocoder{}", bucket);
    LUXTTS_TRY_ASSIGN(melArray, makeArray({1, C::nMels, bucket}, ml::MultiArrayDataType::Float32));
    const float floorValue = std::log(C::melFloor);
    float* melValues = floatData(*melArray);
    for (int c = 0; c < C::nMels; ++c) {
        float* band = melValues + static_cast<std::ptrdiff_t>(c) * bucket;
        for (std::int64_t j = 0; j < bucket; ++j) {
            band[j] = j < w ? x[static_cast<std::size_t>((m + j) * C::featDim + c)] / C::featScale
                            : floorValue;
        }
    }
    LUXTTS_TRY_ASSIGN(vocoder, store_->vocoder(bucket));
    LUXTTS_TRY_ASSIGN(voiced, predict(vocoderStage, *vocoder,
                                      {{"mel", ml::FeatureValue::fromMultiArray(melArray)}}));
    LUXTTS_TRY_ASSIGN(audio, namedOutput(*voiced, "audio", vocoderStage, "no audio output"));
    const std::int64_t length = audio->shape().empty() ? audio->count() : audio->shape().back();
    const std::int64_t keep = std::min(length, (w - 1) * C::vocoderHopLength);
    std::vector<float> samples(static_cast<std::size_t>(std::max<std::int64_t>(keep, 0)));
    LUXTTS_TRY(readOutput(*audio, samples.data(), 1, keep, vocoderStage));
    // Clipping keeps infinities in range but not NaN, which would reach the caller's file.
    if (std::any_of(samples.begin(), samples.end(), [](float v) { return std::isnan(v); }))
        return synthesisFailure(
            LuxTtsError::inferenceFailed(vocoderStage, "audio holds NaN values"));
    const bool raised = rms < C::targetRms;
    for (float& sample : samples) {
        sample = std::clamp(sample, -1.0f, 1.0f);
        if (raised)
            sample *= rms / C::targetRms;
    }

    logger_.info(
        "LuxTTS synth: prompt {} frames, generated {} frames (bucket {}), {} samples @48kHz", m, w,
        bucket, keep);
    return LuxTtsSynthesisResult{.samples = std::move(samples),
                                 .sampleRate = C::outputSampleRate,
                                 .promptFrames = m,
                                 .generatedFrames = w,
                                 .featuresLength = B};
}

}  // namespace korvane::speech
