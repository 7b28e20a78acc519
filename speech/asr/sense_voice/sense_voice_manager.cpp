#include "speech/asr/sense_voice/sense_voice_manager.h"

#include <fmt/core.h>

#include <cstring>

#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/multi_array.h"
#include "speech/app_logger.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/single_shot/argmax_token_ids.h"
#include "speech/asr/single_shot/ctc_tokens_to_text.h"
#include "speech/asr/single_shot/single_shot_arrays.h"
#include "speech/asr/single_shot/single_shot_preprocessor.h"
#include "speech/audio/audio_converter.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

const AppLogger& senseVoiceManagerLogger() {
    static const AppLogger* logger = new AppLogger("SenseVoiceManager");
    return *logger;
}

Error senseVoiceFailure(std::string message) {
    return ASRError::processingFailed(std::move(message)).toError();
}

}  // namespace

SenseVoiceManager::SenseVoiceManager(SenseVoiceModels models, std::int32_t language,
                                     std::int32_t textNorm)
    : models_(std::move(models)), language_(language), textNorm_(textNorm) {}

Result<std::unique_ptr<SenseVoiceManager>> SenseVoiceManager::downloadAndLoad(
    const std::filesystem::path& modelsRoot, SenseVoiceEncoderPrecision precision,
    const DownloadProgressHandler& progressHandler, const HubContext& context) {
    auto models =
        SenseVoiceModels::downloadAndLoad(modelsRoot, precision, progressHandler, context);
    if (!models)
        return fail(models.error());
    return std::make_unique<SenseVoiceManager>(
        std::move(*models), SenseVoiceConfig::defaultLanguage, SenseVoiceConfig::defaultTextNorm);
}

Result<std::string> SenseVoiceManager::transcribe(const std::filesystem::path& url) {
    const AudioConverter converter;
    auto samples = converter.resampleAudioFile(url);
    if (!samples)
        return fail(samples.error().toError());
    return transcribe(*samples);
}

Result<std::string> SenseVoiceManager::transcribe(std::span<const float> samples) {
    auto result = run(samples);
    if (!result)
        return fail(result.error());
    return std::move(result->text);
}

Result<SenseVoiceTranscription> SenseVoiceManager::run(std::span<const float> samples) {
    std::lock_guard lock(executor_);
    return runLocked(samples);
}

Result<std::shared_ptr<ml::MultiArray>> SenseVoiceManager::runPreprocessor(
    std::span<const float> samples) {
    std::lock_guard lock(executor_);
    return preprocess(samples);
}

Result<SenseVoiceScores> SenseVoiceManager::runEncoder(const ml::MultiArray& features) {
    std::lock_guard lock(executor_);
    return encode(features);
}

Result<std::string> SenseVoiceManager::ctcGreedyDecode(const SenseVoiceScores& scores) {
    std::lock_guard lock(executor_);
    return decode(scores);
}

Result<SenseVoiceTranscription> SenseVoiceManager::runLocked(std::span<const float> samples) {
    auto features = preprocess(samples);
    if (!features)
        return fail(features.error());
    auto scores = encode(**features);
    if (!scores)
        return fail(scores.error());
    auto decoded = decode(*scores);
    if (!decoded)
        return fail(decoded.error());
    return SenseVoiceTranscription::fromDecodedText(*decoded);
}

Result<std::shared_ptr<ml::MultiArray>> SenseVoiceManager::preprocess(
    std::span<const float> samples) {
    return runSingleShotPreprocessor(*models_.preprocessor, samples,
                                     SenseVoiceConfig::waveformScale, "SenseVoice");
}

Result<SenseVoiceScores> SenseVoiceManager::encode(const ml::MultiArray& features) {
    auto frames = featureFrameCount(features, SenseVoiceConfig::featureDimension, "SenseVoice");
    if (!frames)
        return fail(frames.error());
    std::int64_t count = *frames;
    if (count > SenseVoiceConfig::maxFrames) {
        senseVoiceManagerLogger().warning("Audio exceeds max length; truncating {} → {} frames",
                                          count, SenseVoiceConfig::maxFrames);
        count = SenseVoiceConfig::maxFrames;
    }
    const std::int64_t padded = SenseVoiceConfig::bucket(count);
    auto speech = paddedFeatureArray(features, count, padded, SenseVoiceConfig::featureDimension);
    if (!speech)
        return fail(speech.error());
    auto lengths = int32ScalarArray(static_cast<std::int32_t>(count));
    auto language = int32ScalarArray(language_);
    auto textNorm = int32ScalarArray(textNorm_);
    if (!lengths)
        return fail(lengths.error());
    if (!language)
        return fail(language.error());
    if (!textNorm)
        return fail(textNorm.error());
    const ml::DictionaryFeatureProvider input({
        {"speech", ml::FeatureValue::fromMultiArray(std::move(*speech))},
        {"speech_lengths", ml::FeatureValue::fromMultiArray(std::move(*lengths))},
        {"language", ml::FeatureValue::fromMultiArray(std::move(*language))},
        {"textnorm", ml::FeatureValue::fromMultiArray(std::move(*textNorm))},
    });
    auto output = models_.encoder->prediction(input);
    if (!output)
        return fail(output.error());
    auto logits = multiArrayOutput(**output, "ctc_logits");
    if (!logits)
        return fail(senseVoiceFailure("SenseVoice encoder produced no `ctc_logits`"));
    return SenseVoiceScores{std::move(logits), count + SenseVoiceConfig::extraOutputFrames};
}

Result<std::string> SenseVoiceManager::decode(const SenseVoiceScores& scores) {
    if (!scores.logits || scores.logits->shape().size() != 3) {
        return fail(
            senseVoiceFailure(fmt::format("SenseVoice encoder scores have rank {}, expected 3",
                                          scores.logits ? scores.logits->shape().size() : 0)));
    }
    const std::int64_t frames =
        std::max<std::int64_t>(0, std::min(scores.logits->shape()[1], scores.validLength));
    auto ids = argmaxTokenIds(*scores.logits, frames);
    if (!ids)
        return fail(ids.error());
    std::vector<std::int32_t> kept;
    std::optional<std::int32_t> previous;
    for (const std::int32_t id : *ids) {
        if (id != SenseVoiceConfig::blankId && id != previous)
            kept.push_back(id);
        previous = id;
    }
    return ctcTokensToText(kept, models_.vocabulary);
}

}  // namespace korvane::speech
