#include "speech/asr/paraformer/paraformer_manager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstring>

#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/multi_array.h"
#include "speech/app_logger.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/paraformer/paraformer_config.h"
#include "speech/asr/paraformer/paraformer_integrate_and_fire.h"
#include "speech/asr/single_shot/argmax_token_ids.h"
#include "speech/asr/single_shot/ctc_tokens_to_text.h"
#include "speech/asr/single_shot/single_shot_arrays.h"
#include "speech/asr/single_shot/single_shot_preprocessor.h"
#include "speech/audio/audio_converter.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

const AppLogger& paraformerManagerLogger() {
    static const AppLogger* logger = new AppLogger("ParaformerManager");
    return *logger;
}

Error paraformerFailure(std::string message) {
    return ASRError::processingFailed(std::move(message)).toError();
}

}  // namespace

// What a pass has made before the decoder runs.
struct ParaformerManager::Pass {
    std::int64_t frames = 0;
    std::vector<float> alphas;
    std::vector<float> rows;
    std::vector<float> embeddings;
    std::int64_t tokenCount = 0;
};

// The decoder's four inputs, made once and kept with the rows the last call wrote.
struct ParaformerManager::DecoderInputs {
    std::shared_ptr<ml::MultiArray> enc;
    std::shared_ptr<ml::MultiArray> elen;
    std::shared_ptr<ml::MultiArray> ac;
    std::shared_ptr<ml::MultiArray> tn;
    std::unique_ptr<ml::DictionaryFeatureProvider> provider;
    // The decoder's "logits" written in place, when the model states their fixed shape and type.
    ml::PredictionOptions backing;
    std::int64_t writtenFrames = 0;
    std::int64_t writtenTokens = 0;

    static Result<std::unique_ptr<DecoderInputs>> make(const ml::Model& decoder) {
        auto inputs = std::make_unique<DecoderInputs>();
        constexpr auto width = ParaformerConfig::encoderDim;
        auto enc = ml::MultiArray::create({1, ParaformerConfig::maxFrames, width},
                                          ml::MultiArrayDataType::Float32);
        auto ac = ml::MultiArray::create({1, ParaformerConfig::maxTokens, width},
                                         ml::MultiArrayDataType::Float32);
        auto elen = int32ScalarArray(0);
        auto tn = int32ScalarArray(0);
        for (const auto* made : {&enc, &ac, &elen, &tn}) {
            if (!*made)
                return fail(made->error());
        }
        inputs->enc = std::move(*enc);
        inputs->ac = std::move(*ac);
        inputs->elen = std::move(*elen);
        inputs->tn = std::move(*tn);
        inputs->provider =
            std::make_unique<ml::DictionaryFeatureProvider>(ml::DictionaryFeatureProvider::Features{
                {"enc", ml::FeatureValue::fromMultiArray(inputs->enc)},
                {"elen", ml::FeatureValue::fromMultiArray(inputs->elen)},
                {"ac", ml::FeatureValue::fromMultiArray(inputs->ac)},
                {"tn", ml::FeatureValue::fromMultiArray(inputs->tn)},
            });
        const auto& outputs = decoder.modelDescription().outputs;
        const ml::FeatureDescription* logits = decoder.modelDescription().output("logits");
        if (logits && outputs.size() == 1 && logits->dataType && !logits->shape.empty() &&
            !logits->hasShapeFlexibility()) {
            auto array = ml::MultiArray::create(logits->shape, *logits->dataType);
            if (!array)
                return fail(array.error());
            inputs->backing.outputBackings.emplace("logits", std::move(*array));
        }
        return inputs;
    }

    // Zeroes what the last call wrote and writes this call's rows and counts.
    void fill(std::span<const float> rows, std::int64_t frames, std::span<const float> embeddings,
              std::int64_t tokens) {
        constexpr auto width = ParaformerConfig::encoderDim;
        float* encData = enc->dataAs<float>();
        float* acData = ac->dataAs<float>();
        // Rows this call writes are overwritten; only those past them are cleared.
        if (writtenFrames > frames)
            std::fill(encData + frames * width, encData + writtenFrames * width, 0.f);
        if (writtenTokens > tokens)
            std::fill(acData + tokens * width, acData + writtenTokens * width, 0.f);
        std::copy_n(rows.data(), frames * width, encData);
        std::copy_n(embeddings.data(), tokens * width, acData);
        elen->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(frames);
        tn->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(tokens);
        writtenFrames = frames;
        writtenTokens = tokens;
    }
};

ParaformerManager::ParaformerManager(ParaformerModels models) : models_(std::move(models)) {}

ParaformerManager::~ParaformerManager() = default;

Result<std::unique_ptr<ParaformerManager>> ParaformerManager::downloadAndLoad(
    const std::filesystem::path& modelsRoot, ParaformerPrecision precision,
    const DownloadProgressHandler& progressHandler, const HubContext& context) {
    auto models =
        ParaformerModels::downloadAndLoad(modelsRoot, precision, progressHandler, context);
    if (!models)
        return fail(models.error());
    return std::make_unique<ParaformerManager>(std::move(*models));
}

Result<std::string> ParaformerManager::transcribe(const std::filesystem::path& url) {
    const AudioConverter converter;
    auto samples = converter.resampleAudioFile(url);
    if (!samples)
        return fail(samples.error().toError());
    return transcribe(*samples);
}

Result<std::string> ParaformerManager::transcribe(std::span<const float> samples) {
    std::lock_guard lock(executor_);
    auto pass = encodeLocked(samples);
    if (!pass)
        return fail(pass.error());
    if (pass->tokenCount == 0)
        return std::string();
    auto logits = decodeLocked(pass->rows, pass->frames, pass->embeddings, pass->tokenCount);
    if (!logits)
        return fail(logits.error());
    return textLocked(**logits, pass->tokenCount);
}

Result<std::vector<TimestampedSegment>> ParaformerManager::transcribeWithTimestamps(
    const std::filesystem::path& url) {
    const AudioConverter converter;
    auto samples = converter.resampleAudioFile(url);
    if (!samples)
        return fail(samples.error().toError());
    return transcribeWithTimestamps(*samples);
}

Result<std::vector<TimestampedSegment>> ParaformerManager::transcribeWithTimestamps(
    std::span<const float> samples) {
    std::lock_guard lock(executor_);
    auto pass = encodeLocked(samples);
    if (!pass)
        return fail(pass.error());
    if (pass->tokenCount == 0)
        return std::vector<TimestampedSegment>{};
    auto logits = decodeLocked(pass->rows, pass->frames, pass->embeddings, pass->tokenCount);
    if (!logits)
        return fail(logits.error());
    return segmentsLocked(**logits, pass->tokenCount, pass->alphas, samples);
}

std::vector<TimestampedSegment> ParaformerManager::buildSegments(const ml::MultiArray& logits,
                                                                 std::int64_t tokenCount,
                                                                 std::span<const float> alphas,
                                                                 std::span<const float> samples) {
    std::lock_guard lock(executor_);
    return segmentsLocked(logits, tokenCount, alphas, samples);
}

std::vector<TimestampedSegment> ParaformerManager::segmentsLocked(const ml::MultiArray& logits,
                                                                  std::int64_t tokenCount,
                                                                  std::span<const float> alphas,
                                                                  std::span<const float> samples) {
    if (!argmaxTokenIdsInto(logits, tokenCount, ids_, scratch_))
        return {};
    return ParaformerTimestamps::buildSegments(ids_, models_.vocabulary, alphas, samples);
}

Result<std::shared_ptr<ml::MultiArray>> ParaformerManager::runPreprocessor(
    std::span<const float> samples) {
    std::lock_guard lock(executor_);
    return preprocessLocked(samples);
}

Result<std::shared_ptr<ml::MultiArray>> ParaformerManager::runEncoder(
    const ml::MultiArray& features, std::int64_t frames, std::int64_t paddedFrames) {
    std::lock_guard lock(executor_);
    return encodeFeaturesLocked(features, frames, paddedFrames);
}

Result<std::vector<float>> ParaformerManager::runCifAlphas(
    const std::shared_ptr<ml::MultiArray>& encoderOutput, std::int64_t frames) {
    std::lock_guard lock(executor_);
    return alphasLocked(encoderOutput, frames);
}

Result<std::shared_ptr<ml::MultiArray>> ParaformerManager::runDecoder(
    std::span<const float> encoderRows, std::int64_t frames,
    std::span<const float> acousticEmbeddings, std::int64_t tokenCount) {
    std::lock_guard lock(executor_);
    return decodeLocked(encoderRows, frames, acousticEmbeddings, tokenCount);
}

Result<std::string> ParaformerManager::decodeText(const ml::MultiArray& logits,
                                                  std::int64_t tokenCount) {
    std::lock_guard lock(executor_);
    return textLocked(logits, tokenCount);
}

Result<ParaformerManager::Pass> ParaformerManager::encodeLocked(std::span<const float> samples) {
    auto features = preprocessLocked(samples);
    if (!features)
        return fail(features.error());
    auto frames = featureFrameCount(**features, ParaformerConfig::featureDim, "Paraformer");
    if (!frames)
        return fail(frames.error());
    Pass pass;
    pass.frames = *frames;
    if (pass.frames > ParaformerConfig::maxFrames) {
        paraformerManagerLogger().warning("audio too long ({} frames); truncating to {}",
                                          pass.frames, ParaformerConfig::maxFrames);
        pass.frames = ParaformerConfig::maxFrames;
    }
    const std::int64_t padded = ParaformerConfig::paddedFrameCount(pass.frames);
    auto encoded = encodeFeaturesLocked(**features, pass.frames, padded);
    if (!encoded)
        return fail(encoded.error());
    auto alphas = alphasLocked(*encoded, pass.frames);
    if (!alphas)
        return fail(alphas.error());
    pass.alphas = std::move(*alphas);
    auto rows = encoderRows(**encoded, pass.frames, ParaformerConfig::encoderDim);
    if (!rows)
        return fail(rows.error());
    pass.rows = std::move(*rows);
    pass.embeddings = integrateAndFire(pass.rows, pass.alphas, ParaformerConfig::encoderDim);
    pass.tokenCount = std::min<std::int64_t>(
        static_cast<std::int64_t>(pass.embeddings.size()) / ParaformerConfig::encoderDim,
        ParaformerConfig::maxTokens);
    return pass;
}

Result<std::shared_ptr<ml::MultiArray>> ParaformerManager::preprocessLocked(
    std::span<const float> samples) {
    return runSingleShotPreprocessor(*models_.preprocessor, samples,
                                     ParaformerConfig::waveformScale, "Paraformer");
}

Result<std::shared_ptr<ml::MultiArray>> ParaformerManager::encodeFeaturesLocked(
    const ml::MultiArray& features, std::int64_t frames, std::int64_t paddedFrames) {
    auto available = featureFrameCount(features, ParaformerConfig::featureDim, "Paraformer");
    if (!available)
        return fail(available.error());
    if (frames < 0 || frames > *available || frames > paddedFrames) {
        return fail(paraformerFailure(
            fmt::format("Paraformer features hold {} frames; {} of {} padded were asked for",
                        *available, frames, paddedFrames)));
    }
    auto speech = paddedFeatureArray(features, frames, paddedFrames, ParaformerConfig::featureDim);
    if (!speech)
        return fail(speech.error());
    auto lengths = int32ScalarArray(static_cast<std::int32_t>(frames));
    if (!lengths)
        return fail(lengths.error());
    const ml::DictionaryFeatureProvider input({
        {"speech", ml::FeatureValue::fromMultiArray(std::move(*speech))},
        {"speech_lengths", ml::FeatureValue::fromMultiArray(std::move(*lengths))},
    });
    auto output = models_.encoder->prediction(input);
    if (!output)
        return fail(output.error());
    auto encoded = multiArrayOutput(**output, "enc_out");
    if (!encoded)
        return fail(paraformerFailure("Paraformer encoder produced no `enc_out`"));
    const auto& shape = encoded->shape();
    if (shape.size() != 3 || shape[0] < 1 || shape[1] < frames ||
        shape[2] != ParaformerConfig::encoderDim) {
        return fail(paraformerFailure(
            fmt::format("Paraformer encoder output has shape [{}], expected [1, ≥{}, {}]",
                        fmt::join(shape, ", "), frames, ParaformerConfig::encoderDim)));
    }
    return encoded;
}

Result<std::vector<float>> ParaformerManager::alphasLocked(
    const std::shared_ptr<ml::MultiArray>& encoderOutput, std::int64_t frames) {
    const ml::DictionaryFeatureProvider input(
        {{"enc_out", ml::FeatureValue::fromMultiArray(encoderOutput)}});
    auto output = models_.cifAlphas->prediction(input);
    if (!output)
        return fail(output.error());
    auto alphas = multiArrayOutput(**output, "alphas");
    if (!alphas)
        return fail(paraformerFailure("Paraformer CifAlphas produced no `alphas`"));
    const auto& shape = alphas->shape();
    if (shape.size() < 2 || shape[0] < 1 || shape[1] < frames) {
        return fail(
            paraformerFailure(fmt::format("Paraformer CifAlphas weights have shape [{}], expected "
                                          "[1, ≥{}]",
                                          fmt::join(shape, ", "), frames)));
    }
    std::vector<float> weights(static_cast<std::size_t>(frames));
    const std::int64_t stride = alphas->strides()[1];
    const float* dense = alphas->dataAs<float>();
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        weights[static_cast<std::size_t>(frame)] =
            dense ? dense[frame * stride]
                  : static_cast<float>(alphas->valueAtOffset(frame * stride));
    }
    return weights;
}

Result<std::vector<float>> ParaformerManager::encoderRows(const ml::MultiArray& encoderOutput,
                                                          std::int64_t frames, std::int64_t width) {
    const auto& shape = encoderOutput.shape();
    if (shape.size() != 3 || shape[0] < 1 || shape[1] < frames || shape[2] < width || frames < 0) {
        return fail(paraformerFailure(
            fmt::format("Paraformer encoder output has shape [{}], expected [1, ≥{}, {}]",
                        fmt::join(shape, ", "), frames, width)));
    }
    std::vector<float> rows(static_cast<std::size_t>(frames * width));
    copyRowsAsFloat32(encoderOutput, frames, width, rows);
    return rows;
}

Result<std::shared_ptr<ml::MultiArray>> ParaformerManager::decodeLocked(
    std::span<const float> encoderRows, std::int64_t frames,
    std::span<const float> acousticEmbeddings, std::int64_t tokenCount) {
    constexpr auto width = ParaformerConfig::encoderDim;
    if (frames < 0 || frames > ParaformerConfig::maxFrames ||
        static_cast<std::int64_t>(encoderRows.size()) < frames * width || tokenCount < 0 ||
        tokenCount > ParaformerConfig::maxTokens ||
        static_cast<std::int64_t>(acousticEmbeddings.size()) < tokenCount * width) {
        return fail(paraformerFailure(
            fmt::format("Paraformer decoder inputs of {} frames and {} tokens do not fit", frames,
                        tokenCount)));
    }
    if (!decoderInputs_) {
        auto made = DecoderInputs::make(*models_.decoder);
        if (!made)
            return fail(made.error());
        decoderInputs_ = std::move(*made);
    }
    decoderInputs_->fill(encoderRows, frames, acousticEmbeddings, tokenCount);
    if (!decoderInputs_->backing.outputBackings.empty()) {
        auto written =
            models_.decoder->predictInto(*decoderInputs_->provider, decoderInputs_->backing);
        if (!written)
            return fail(written.error());
        return decoderInputs_->backing.outputBackings.begin()->second;
    }
    auto output = models_.decoder->prediction(*decoderInputs_->provider);
    if (!output)
        return fail(output.error());
    auto logits = multiArrayOutput(**output, "logits");
    if (!logits)
        return fail(paraformerFailure("Paraformer decoder produced no `logits`"));
    return logits;
}

Result<std::string> ParaformerManager::textLocked(const ml::MultiArray& logits,
                                                  std::int64_t tokenCount) {
    auto read = argmaxTokenIdsInto(logits, tokenCount, ids_, scratch_);
    if (!read)
        return fail(read.error());
    // The pieces are looked up twice so that the text is allocated once.
    const auto piece = [&](std::int32_t id) -> const std::string* {
        if (id == ParaformerConfig::blankId || id == ParaformerConfig::sosId ||
            id == ParaformerConfig::eosId) {
            return nullptr;
        }
        const auto found = models_.vocabulary.find(id);
        return found == models_.vocabulary.end() ? nullptr : &found->second;
    };
    std::size_t length = 0;
    for (const std::int32_t id : ids_) {
        if (const std::string* text = piece(id))
            length += text->size();
    }
    std::string joined;
    joined.reserve(length);
    for (const std::int32_t id : ids_) {
        if (const std::string* text = piece(id))
            joined += *text;
    }
    return trimmedHorizontalWhitespace(withWordMarksAsSpaces(joined));
}

}  // namespace korvane::speech
