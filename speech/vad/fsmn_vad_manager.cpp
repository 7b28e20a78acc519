#include "speech/vad/fsmn_vad_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/ml/dictionary_feature_provider.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/streaming/streaming_arrays.h"
#include "speech/audio/audio_converter.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

constexpr std::array<std::int64_t, 4> kFrameBuckets{512, 1024, 2048, 3072};
constexpr std::int64_t kFrameSamples = 160;
// Frames the windows overlap by: a window after the first gives them again first.
constexpr std::size_t kOverlapFrames = 2;

Error fsmnProcessingError(std::string message) {
    return ASRError::processingFailed(std::move(message)).toError();
}

std::shared_ptr<ml::MultiArray> fsmnOutput(const ml::FeatureProvider& outputs,
                                           std::string_view name) {
    const auto value = outputs.featureValue(name);
    return value ? value->multiArrayValue() : nullptr;
}

}  // namespace

FsmnVadManager::FsmnVadManager(FsmnVadModels models) : models_(std::move(models)) {}

Result<std::unique_ptr<FsmnVadManager>> FsmnVadManager::load(
    const DownloadProgressHandler& progressHandler, const HubContext* hub) {
    auto models = FsmnVadModels::downloadAndLoad(progressHandler, hub);
    if (!models)
        return fail(models.error());
    return std::make_unique<FsmnVadManager>(std::move(*models));
}

Result<std::vector<FsmnVadSegment>> FsmnVadManager::detectSpeech(std::span<const float> samples) {
    auto scores = frameScores(samples);
    if (!scores)
        return fail(scores.error());
    return segments(*scores);
}

Result<std::vector<FsmnVadSegment>> FsmnVadManager::detectSpeech(const fs::path& file) {
    const AudioConverter converter;
    auto samples = converter.resampleAudioFile(file);
    if (!samples)
        return fail(samples.error().toError());
    return detectSpeech(*samples);
}

Result<std::vector<float>> FsmnVadManager::windowScores(std::span<const float> window) {
    std::lock_guard lock(mutex_);
    return windowScoresLocked(window);
}

Result<std::vector<float>> FsmnVadManager::frameScores(std::span<const float> samples) {
    std::lock_guard lock(mutex_);
    std::vector<float> scores;
    const auto count = static_cast<std::int64_t>(samples.size());
    std::int64_t start = 0;
    for (bool first = true; start < count; first = false) {
        const std::int64_t end = std::min(start + kWindowSamples, count);
        auto window = windowScoresLocked(samples.subspan(static_cast<std::size_t>(start),
                                                         static_cast<std::size_t>(end - start)));
        if (!window)
            return fail(window.error());
        const std::size_t skip = first ? 0 : kOverlapFrames;
        if (window->size() <= skip)
            break;
        scores.insert(scores.end(), window->begin() + static_cast<std::ptrdiff_t>(skip),
                      window->end());
        if (end >= count)
            break;
        const std::int64_t next =
            (static_cast<std::int64_t>(scores.size()) - static_cast<std::int64_t>(kOverlapFrames)) *
            kFrameSamples;
        // A window that moved the scores on by nothing would be read again and again.
        if (next <= start)
            break;
        start = next;
    }
    return scores;
}

Result<std::vector<float>> FsmnVadManager::windowScoresLocked(std::span<const float> window) {
    auto waveform = ml::MultiArray::create({1, static_cast<std::int64_t>(window.size())},
                                           ml::MultiArrayDataType::Float32);
    if (!waveform)
        return fail(waveform.error());
    float* wave = (*waveform)->dataAs<float>();
    for (std::size_t i = 0; i < window.size(); ++i)
        wave[i] = window[i] * 32768.0f;
    auto preprocessed = models_.preprocessor->prediction(
        ml::DictionaryFeatureProvider({{"waveform", ml::FeatureValue::fromMultiArray(*waveform)}}));
    if (!preprocessed)
        return fail(preprocessed.error());
    const auto features = fsmnOutput(**preprocessed, "features");
    if (!features)
        return fail(fsmnProcessingError("FSMN-VAD preprocessor produced no `features`"));
    const auto& shape = features->shape();
    if (shape.size() != 3 || shape[2] != kFeatureSize) {
        return fail(fsmnProcessingError(
            fmt::format("FSMN-VAD preprocessor produced `features` of shape {}, not [1, T, {}]",
                        shapeText(shape), kFeatureSize)));
    }
    const std::int64_t frames = shape[1];
    if (frames == 0)
        return std::vector<float>{};
    if (frames > kFrameBuckets.back()) {
        return fail(fsmnProcessingError(
            fmt::format("FSMN-VAD preprocessor produced {} frames, more than the scorer's {}",
                        frames, kFrameBuckets.back())));
    }
    const std::int64_t bucket = *std::find_if(kFrameBuckets.begin(), kFrameBuckets.end(),
                                              [&](std::int64_t size) { return size >= frames; });
    auto feats = ml::MultiArray::create({1, bucket, kFeatureSize}, ml::MultiArrayDataType::Float32);
    if (!feats)
        return fail(feats.error());
    float* into = (*feats)->dataAs<float>();
    std::fill_n(into, bucket * kFeatureSize, 0.0f);
    const std::int64_t values = frames * kFeatureSize;
    if (const float* from = features->dataAs<float>(); from && features->isDense()) {
        std::memcpy(into, from, static_cast<std::size_t>(values) * sizeof(float));
    } else {
        for (std::int64_t i = 0; i < values; ++i) {
            auto value = features->value(i);
            if (!value)
                return fail(value.error());
            into[i] = static_cast<float>(*value);
        }
    }
    auto scored = models_.scorer->prediction(
        ml::DictionaryFeatureProvider({{"feats", ml::FeatureValue::fromMultiArray(*feats)}}));
    if (!scored)
        return fail(scored.error());
    const auto scoreArray = fsmnOutput(**scored, "scores");
    if (!scoreArray)
        return fail(fsmnProcessingError("FSMN-VAD scorer produced no `scores`"));
    const auto& scoreShape = scoreArray->shape();
    if (scoreShape.size() != 3 || scoreShape[1] < frames || scoreShape[2] < 1) {
        return fail(fsmnProcessingError(
            fmt::format("FSMN-VAD scorer produced `scores` of shape {} for {} frames",
                        shapeText(scoreShape), frames)));
    }
    std::vector<float> scores(static_cast<std::size_t>(frames));
    const std::int64_t rowLength = scoreShape[2];
    const float* dense = scoreArray->isDense() ? scoreArray->dataAs<float>() : nullptr;
    for (std::int64_t i = 0; i < frames; ++i) {
        if (dense) {
            scores[static_cast<std::size_t>(i)] = dense[i * rowLength];
            continue;
        }
        const std::array<std::int64_t, 3> index{0, i, 0};
        auto value = scoreArray->value(index);
        if (!value)
            return fail(value.error());
        scores[static_cast<std::size_t>(i)] = static_cast<float>(*value);
    }
    return scores;
}

}  // namespace korvane::speech
