#include "speech/diarization/camp_plus_embedder.h"

#include <cmath>

#include "platform/ml/dictionary_feature_provider.h"
#include "speech/asr/asr_error.h"
#include "speech/audio/audio_converter.h"

namespace korvane::speech {

namespace ml = platform::ml;

HubResult<std::unique_ptr<CampPlusEmbedder>> CampPlusEmbedder::downloadAndLoad(
    const std::filesystem::path& modelsRoot, const DownloadProgressHandler& progressHandler,
    const HubContext& context) {
    auto models = CampPlusModels::downloadAndLoad(modelsRoot, progressHandler, context);
    if (!models)
        return fail(models.error());
    return std::make_unique<CampPlusEmbedder>(std::move(models).value());
}

Result<std::vector<float>> CampPlusEmbedder::embed(std::span<const float> samples) {
    std::lock_guard serial(mutex_);
    const auto count = static_cast<std::int64_t>(samples.size());
    auto waveform = ml::MultiArray::create({1, count}, ml::MultiArrayDataType::Float32);
    if (!waveform)
        return fail(waveform.error());
    float* scaled = (*waveform)->dataAs<float>();
    for (std::size_t i = 0; i < samples.size(); ++i)
        scaled[i] = samples[i] * 32768.0f;

    const ml::DictionaryFeatureProvider preprocessorInput(
        {{"waveform", ml::FeatureValue::fromMultiArray(*waveform)}});
    auto preprocessed = models_.preprocessor->prediction(preprocessorInput);
    if (!preprocessed)
        return fail(preprocessed.error());
    const auto features = (*preprocessed)->featureValue("features");
    if (!features || !features->multiArrayValue()) {
        return fail(
            ASRError::processingFailed("CAM++ preprocessor produced no `features`").toError());
    }

    const ml::DictionaryFeatureProvider modelInput(
        {{"feats", ml::FeatureValue::fromMultiArray(features->multiArrayValue())}});
    auto output = models_.model->prediction(modelInput);
    if (!output)
        return fail(output.error());
    const auto embedding = (*output)->featureValue("embedding");
    if (!embedding || !embedding->multiArrayValue())
        return fail(ASRError::processingFailed("CAM++ produced no `embedding`").toError());

    const ml::MultiArray& array = *embedding->multiArrayValue();
    std::vector<float> values(static_cast<std::size_t>(array.count()));
    const float* block = array.isDense() ? array.dataAs<float>() : nullptr;
    for (std::int64_t i = 0; i < array.count(); ++i) {
        values[static_cast<std::size_t>(i)] =
            block ? block[i] : static_cast<float>(array.value(i).valueOr(0.0));
    }
    if (values.empty())
        return values;
    float sum = 0;
    for (const float v : values)
        sum += v * v;
    const float norm = std::sqrt(sum);
    const float divisor = norm <= 1e-9f ? 1e-9f : norm;
    for (float& v : values)
        v /= divisor;
    return values;
}

Result<std::vector<float>> CampPlusEmbedder::embed(const std::filesystem::path& audioFile) {
    const AudioConverter converter;  // 16 kHz, mono, 32-bit float
    auto samples = converter.resampleAudioFile(audioFile);
    if (!samples)
        return fail(samples.error().toError());
    return embed(std::span<const float>(*samples));
}

float CampPlusEmbedder::similarity(std::span<const float> a, std::span<const float> b) {
    const std::size_t length = std::min(a.size(), b.size());
    float sum = 0;
    for (std::size_t i = 0; i < length; ++i)
        sum += a[i] * b[i];
    return sum;
}

}  // namespace korvane::speech
