// CtcKeywordSpotter's log-probability extraction: the mel model and the CTC encoder over one
// window of audio, or over overlapping windows joined by averaging their shared frames.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/float16.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/vocabulary/ctc_keyword_spotter.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

Unexpected<Error> ctcProcessingFailed(std::string message) {
    return fail(ASRError::processingFailed(std::move(message)).toError());
}

std::string ctcShapeText(const std::vector<std::int64_t>& shape) {
    return fmt::format("[{}]", fmt::join(shape, ", "));
}

std::shared_ptr<ml::MultiArray> ctcArrayOutput(const ml::FeatureProvider& outputs,
                                               std::string_view name) {
    const auto value = outputs.featureValue(name);
    if (!value || value->type() != ml::FeatureValue::Type::MultiArray)
        return nullptr;
    return value->multiArrayValue();
}

Result<std::shared_ptr<ml::MultiArray>> ctcInt32Scalar(std::int64_t value) {
    auto array = ml::MultiArray::create({1}, ml::MultiArrayDataType::Int32);
    if (!array)
        return fail(array.error());
    (*array)->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(value);
    return std::move(array).value();
}

// The log of the mean of two probabilities given as logs.
float ctcLogMeanExp(float a, float b) {
    const float m = std::max(a, b);
    if (m == -std::numeric_limits<float>::infinity())
        return m;
    return m + std::log(std::exp(a - m) + std::exp(b - m)) - 0.6931472f;
}

// Frame t's scores from element t * frameStride + v * tokenStride of `output`, read by its element
// type: float32 rows directly (one block copy when a frame's scores are adjacent), any other type
// through the array's conversion.
void ctcReadRows(const ml::MultiArray& output, std::int64_t frameStride, std::int64_t tokenStride,
                 CtcDPAlgorithm::LogProbMatrix& rows) {
    const float* data = output.dataAs<float>();
    for (std::size_t t = 0; t < rows.size(); ++t) {
        std::vector<float>& row = rows[t];
        const auto start = static_cast<std::int64_t>(t) * frameStride;
        if (data && tokenStride == 1) {
            std::memcpy(row.data(), data + start, row.size() * sizeof(float));
        } else if (data) {
            for (std::size_t v = 0; v < row.size(); ++v)
                row[v] = data[start + static_cast<std::int64_t>(v) * tokenStride];
        } else {
            for (std::size_t v = 0; v < row.size(); ++v)
                row[v] = static_cast<float>(
                    output.valueAtOffset(start + static_cast<std::int64_t>(v) * tokenStride));
        }
    }
}

}  // namespace

CtcKeywordSpotter::CtcKeywordSpotter(CtcModels models, std::int64_t blankId)
    : models(std::move(models)), blankId(blankId) {}

CtcDPAlgorithm::LogProbMatrix CtcKeywordSpotter::logSoftmaxRows(CtcDPAlgorithm::LogProbMatrix rows,
                                                                std::int64_t blankId,
                                                                float temperature,
                                                                float blankBias) {
    for (auto& row : rows) {
        if (row.empty())
            continue;
        if (temperature != 1.0f) {
            for (float& x : row)
                x /= temperature;
        }
        const float m = *std::max_element(row.begin(), row.end());
        float sum = 0;
        for (const float x : row)
            sum += std::exp(x - m);
        const float logSum = std::log(sum);
        for (float& x : row)
            x = x - m - logSum;
        if (blankBias != 0.0f && blankId >= 0 && blankId < static_cast<std::int64_t>(row.size()))
            row[static_cast<std::size_t>(blankId)] -= blankBias;
    }
    return rows;
}

Result<CtcLogProbResult> CtcKeywordSpotter::computeLogProbs(std::span<const float> samples) const {
    const auto valid =
        std::min<std::int64_t>(static_cast<std::int64_t>(samples.size()), maxModelSamples);
    const ml::FeatureDescription* audioInput =
        models.melSpectrogram->modelDescription().input("audio");
    const bool twoDimensional = audioInput && audioInput->shape.size() == 2;
    const bool half = audioInput && audioInput->dataType == ml::MultiArrayDataType::Float16;
    std::vector<std::int64_t> audioShape = twoDimensional
                                               ? std::vector<std::int64_t>{1, maxModelSamples}
                                               : std::vector<std::int64_t>{maxModelSamples};
    auto audio = ml::MultiArray::create(
        audioShape, half ? ml::MultiArrayDataType::Float16 : ml::MultiArrayDataType::Float32);
    if (!audio)
        return fail(audio.error());
    if (half) {
        ml::convertToFloat16(
            samples.first(static_cast<std::size_t>(valid)),
            std::span((*audio)->dataAs<ml::Float16>(), static_cast<std::size_t>(maxModelSamples)));
    } else if (valid > 0) {
        std::memcpy((*audio)->data(), samples.data(),
                    static_cast<std::size_t>(valid) * sizeof(float));
    }
    if (debugMode) {
        float absMax = 0;
        double mean = 0;
        for (std::int64_t i = 0; i < valid; ++i) {
            absMax = std::max(absMax, std::fabs(samples[static_cast<std::size_t>(i)]));
            mean += samples[static_cast<std::size_t>(i)];
        }
        mean = valid > 0 ? mean / static_cast<double>(valid) : 0.0;
        logger.debug("  Audio input: count={}/{}, abs_max={:.4f}, mean={:.6f}", valid,
                     maxModelSamples, absMax, mean);
        std::vector<std::string> middle;
        for (std::int64_t i = valid / 2; i < valid && i < valid / 2 + 5; ++i)
            middle.push_back(fmt::format("{:.4f}", samples[static_cast<std::size_t>(i)]));
        logger.debug("  mid_5=[{}]", fmt::join(middle, ", "));
    }
    auto audioLength = ctcInt32Scalar(valid);
    if (!audioLength)
        return fail(audioLength.error());
    const ml::DictionaryFeatureProvider melInput(
        {{"audio", ml::FeatureValue::fromMultiArray(std::move(audio).value())},
         {"audio_length", ml::FeatureValue::fromMultiArray(std::move(audioLength).value())}});
    auto melOutputs = models.melSpectrogram->prediction(melInput);
    if (!melOutputs)
        return fail(melOutputs.error());
    const auto mel = ctcArrayOutput(**melOutputs, "melspectrogram_features");
    if (!mel)
        return ctcProcessingFailed("Missing melspectrogram_features from CTC MelSpectrogram model");

    std::optional<std::int64_t> melLength;
    if (mel->shape().size() == 4) {
        melLength = mel->shape()[2];
    } else if (const auto lengthOutput = ctcArrayOutput(**melOutputs, "mel_length");
               lengthOutput && lengthOutput->count() > 0) {
        melLength = static_cast<std::int64_t>(lengthOutput->value(0).valueOr(0));
    } else if (!mel->shape().empty()) {
        melLength = mel->shape().back();
    }
    if (debugMode)
        logger.debug("Mel features shape: {}, mel_length: {}", ctcShapeText(mel->shape()),
                     melLength ? std::to_string(*melLength) : std::string("nil"));
    if (!melLength || *melLength < 1)
        return ctcProcessingFailed("Invalid mel_length for CTC encoder input");

    auto melLengthInput = ctcInt32Scalar(*melLength);
    if (!melLengthInput)
        return fail(melLengthInput.error());
    ml::DictionaryFeatureProvider::Features encoderFeatures{
        {"melspectrogram_features", ml::FeatureValue::fromMultiArray(mel)},
        {"mel_length", ml::FeatureValue::fromMultiArray(std::move(melLengthInput).value())}};
    // The encoder runs without this input when it cannot be made.
    if (auto one = ml::MultiArray::create({1, 1, 1, 1}, ml::MultiArrayDataType::Float16)) {
        (*one)->dataAs<ml::Float16>()[0] = ml::Float16::fromFloat(1.0f);
        encoderFeatures.emplace("input_1",
                                ml::FeatureValue::fromMultiArray(std::move(one).value()));
    }
    auto encoderOutputs =
        models.encoder->prediction(ml::DictionaryFeatureProvider(std::move(encoderFeatures)));
    if (!encoderOutputs)
        return fail(encoderOutputs.error());
    const auto raw = ctcArrayOutput(**encoderOutputs, "ctc_head_raw_output");
    const auto softmaxed = ctcArrayOutput(**encoderOutputs, "ctc_head_output");
    const auto chosen = raw ? raw : softmaxed;
    if (debugMode) {
        logger.debug("CTC outputs available: ctc_head_raw_output={}, ctc_head_output={}",
                     raw != nullptr, softmaxed != nullptr);
    }
    if (!chosen)
        return ctcProcessingFailed(
            "Missing CTC head output from encoder model (expected ctc_head_raw_output or "
            "ctc_head_output)");
    if (debugMode) {
        logger.debug("CTC raw output shape: {}", ctcShapeText(chosen->shape()));
        logger.debug("Using output: {}",
                     raw ? "ctc_head_raw_output (raw logits)" : "ctc_head_output (post-softmax)");
    }

    const auto& shape = chosen->shape();
    const auto& strides = chosen->strides();
    std::int64_t vocabularySize = 0, frames = 0, frameStride = 0, tokenStride = 0;
    if (shape.size() == 4) {
        vocabularySize = shape[1];
        frames = shape[3];
        tokenStride = strides[1];
        frameStride = strides[3];
    } else if (shape.size() == 3) {
        frames = shape[1];
        vocabularySize = shape[2];
        frameStride = strides[1];
        tokenStride = strides[2];
    } else {
        return ctcProcessingFailed("Unexpected CTC output rank: " + ctcShapeText(shape));
    }
    CtcDPAlgorithm::LogProbMatrix rows;
    if (vocabularySize >= 1 && frames >= 1) {
        rows.assign(static_cast<std::size_t>(frames),
                    std::vector<float>(static_cast<std::size_t>(vocabularySize)));
        ctcReadRows(*chosen, frameStride, tokenStride, rows);
    }
    rows = logSoftmaxRows(std::move(rows), blankId, temperature, blankBias);

    // Frames beyond the valid samples describe padding.
    if (frames > 0 && valid < maxModelSamples) {
        const double samplesPerFrame =
            static_cast<double>(maxModelSamples) / static_cast<double>(frames);
        const auto validFrames =
            static_cast<std::int64_t>(std::ceil(static_cast<double>(valid) / samplesPerFrame));
        const std::int64_t kept = validFrames < 1 ? 1 : std::min(validFrames, frames);
        if (debugMode) {
            logger.debug("[DEBUG] Trimming CTC frames:");
            logger.debug("[DEBUG]   totalFrames={}, sampleCount={}, maxModelSamples={}", frames,
                         valid, maxModelSamples);
            logger.debug("[DEBUG]   samplesPerFrame={:.2f}, validFrames={}, clampedFrames={}",
                         samplesPerFrame, validFrames, kept);
        }
        rows.resize(static_cast<std::size_t>(kept));
    }

    CtcLogProbResult result;
    result.totalFrames = static_cast<std::int64_t>(rows.size());
    result.audioSamplesUsed = valid;
    result.frameDuration = result.totalFrames > 0 ? static_cast<double>(valid) /
                                                        static_cast<double>(result.totalFrames) /
                                                        static_cast<double>(sampleRate)
                                                  : 0.0;
    if (debugMode)
        logger.debug("Log-probs: {} frames (total: {}), vocab size: {}", result.totalFrames, frames,
                     rows.empty() ? 0 : rows.front().size());
    result.logProbs = std::move(rows);
    return result;
}

Result<CtcLogProbResult> CtcKeywordSpotter::computeLogProbsChunked(
    std::span<const float> samples) const {
    const auto total = static_cast<std::int64_t>(samples.size());
    if (total == 0)
        return CtcLogProbResult{};
    const std::int64_t stride = maxModelSamples - chunkOverlapSamples;
    std::vector<std::pair<std::int64_t, std::int64_t>> windows;
    for (std::int64_t start = 0;; start += stride) {
        windows.emplace_back(start, std::min(total, start + maxModelSamples));
        // A configuration without a positive stride would never reach the end.
        if (start + maxModelSamples >= total || stride <= 0)
            break;
    }
    if (debugMode) {
        logger.debug("=== Chunked CTC Processing ===");
        logger.debug("Total samples: {} ({:.2f}s)", total,
                     static_cast<double>(total) / static_cast<double>(sampleRate));
        logger.debug("Chunk size: {}, overlap: {}, stride: {}", maxModelSamples,
                     chunkOverlapSamples, stride);
        logger.debug("Number of chunks: {}", windows.size());
    }
    std::vector<CtcLogProbResult> parts;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const auto [start, end] = windows[i];
        if (debugMode)
            logger.debug("  Chunk {}/{}: samples [{}-{}] = [{:.2f}-{:.2f}s]", i + 1, windows.size(),
                         start, end, static_cast<double>(start) / static_cast<double>(sampleRate),
                         static_cast<double>(end) / static_cast<double>(sampleRate));
        auto part = computeLogProbs(samples.subspan(static_cast<std::size_t>(start),
                                                    static_cast<std::size_t>(end - start)));
        if (!part)
            return fail(part.error());
        if (debugMode)
            logger.debug("    -> {} frames, frameDuration={:.4f}s", part->totalFrames,
                         part->frameDuration);
        parts.push_back(std::move(part).value());
    }
    if (!(parts.front().frameDuration > 0))
        return CtcLogProbResult{};
    const auto overlapFrames =
        static_cast<std::int64_t>(static_cast<double>(chunkOverlapSamples) /
                                  static_cast<double>(sampleRate) / parts.front().frameDuration);

    CtcDPAlgorithm::LogProbMatrix joined;
    for (auto& part : parts) {
        const auto frames = static_cast<std::int64_t>(part.logProbs.size());
        if (frames == 0)
            continue;
        const std::int64_t overlap =
            std::min(static_cast<std::int64_t>(joined.size()), overlapFrames);
        const std::int64_t shared = std::min(frames, overlap);
        const auto count = static_cast<std::int64_t>(joined.size());
        for (std::int64_t j = 0; j < shared; ++j) {
            auto& into = joined[static_cast<std::size_t>(count - shared + j)];
            const auto& from = part.logProbs[static_cast<std::size_t>(j)];
            const std::size_t width = std::min(into.size(), from.size());
            for (std::size_t v = 0; v < width; ++v)
                into[v] = ctcLogMeanExp(into[v], from[v]);
        }
        if (overlap < frames) {
            for (std::int64_t j = shared; j < frames; ++j)
                joined.push_back(std::move(part.logProbs[static_cast<std::size_t>(j)]));
        }
    }
    if (debugMode) {
        logger.debug("Concatenated: {} total frames", joined.size());
        logger.debug("Overlap frames averaged: {} per boundary", overlapFrames);
        logger.debug("==============================");
    }
    CtcLogProbResult result;
    result.totalFrames = static_cast<std::int64_t>(joined.size());
    result.audioSamplesUsed = total;
    result.frameDuration = parts.front().frameDuration;
    result.logProbs = std::move(joined);
    return result;
}

}  // namespace korvane::speech
