#include "speech/tts/pockettts/pocket_tts_voice_cloner.h"

#include <cblas.h>
#include <fmt/core.h>

#include <cstring>

#include "core/files/atomic_file.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "speech/app_logger.h"
#include "speech/audio/audio_converter.h"
#include "speech/tts/pockettts/pocket_tts_error.h"
#include "speech/tts/pockettts/synthesis/pocket_tts_kv_cache.h"

namespace korvane::speech::PocketTtsVoiceCloner {

namespace {

using platform::ml::FeatureValue;
using platform::ml::MultiArray;

constexpr std::size_t kFrameWidth = 1024;
constexpr std::size_t kProjectionValues = 1024 * 32;

const AppLogger& clonerLogger() {
    static const AppLogger logger("PocketTtsVoiceCloner");
    return logger;
}

Unexpected<Error> cloneFailure(std::string message) {
    return fail(PocketTtsError::processingFailed(std::move(message)).toError());
}

// R x C values of a [1, G, D] array: one block when rows are contiguous, else element by element
// through the strides; half-precision values are widened.
std::vector<float> extractMatrix(const MultiArray& array, std::int64_t rows, std::int64_t columns) {
    std::vector<float> values(static_cast<std::size_t>(rows * columns));
    const auto& strides = array.strides();
    const std::int64_t rowStride = strides.size() >= 3 ? strides[1] : columns;
    const std::int64_t columnStride = strides.size() >= 3 ? strides[2] : 1;
    if (array.dataType() == platform::ml::MultiArrayDataType::Float32 && columnStride == 1 &&
        rowStride == columns) {
        std::memcpy(values.data(), array.data(), values.size() * sizeof(float));
        return values;
    }
    for (std::int64_t r = 0; r < rows; ++r) {
        for (std::int64_t c = 0; c < columns; ++c)
            values[static_cast<std::size_t>(r * columns + c)] =
                static_cast<float>(array.valueAtOffset(r * rowStride + c * columnStride));
    }
    return values;
}

}  // namespace

Result<std::vector<float>> loadAudioFile(const std::filesystem::path& file) {
    const AudioConverter converter(AudioFormat::floatMono(sampleRate));
    auto samples = converter.resampleAudioFile(file);
    if (!samples)
        return cloneFailure("Failed to load audio file: " + samples.error().description());
    if (samples->empty()) {
        return cloneFailure(
            "Failed to load audio file: " +
            PocketTtsError::processingFailed("Audio file contains no samples").description());
    }
    return std::move(samples).value();
}

Result<PocketTtsVoiceData> cloneVoice(std::span<const float> samples,
                                      const platform::ml::Model& mimiEncoder,
                                      const std::optional<SpeakerProjection>& projection) {
    const double duration = static_cast<double>(samples.size()) / sampleRate;
    if (duration < 1.0) {
        return cloneFailure(fmt::format(
            "Audio too short for voice cloning: {:.1f}s (minimum 1.0s required)", duration));
    }
    const std::size_t used = std::min<std::size_t>(samples.size(), maxSamples);
    auto audio = MultiArray::create({1, 1, maxSamples}, platform::ml::MultiArrayDataType::Float32);
    if (!audio)
        return fail(audio.error());
    std::memcpy((*audio)->data(), samples.data(), used * sizeof(float));
    clonerLogger().info("Encoding {} samples ({:.1f}s) padded/truncated to {}", used, duration,
                        maxSamples);
    platform::ml::DictionaryFeatureProvider::Features inputs;
    inputs.emplace("audio", FeatureValue::fromMultiArray(*audio));
    auto outputs =
        mimiEncoder.prediction(platform::ml::DictionaryFeatureProvider(std::move(inputs)));
    if (!outputs)
        return fail(outputs.error());
    const auto conditioning = PocketTtsSynthesizer::outputArray(**outputs, "conditioning");
    if (!conditioning || conditioning->shape().size() < 3)
        return cloneFailure("Failed to get conditioning output from encoder");
    const std::int64_t frames = conditioning->shape()[1];
    const std::int64_t width = conditioning->shape()[2];
    const std::int64_t kept =
        std::min<std::int64_t>((static_cast<std::int64_t>(used) + 1919) / 1920, frames);
    clonerLogger().info("Encoded to {} frames, using {}", frames, kept);
    std::vector<float> values = extractMatrix(*conditioning, kept, width);
    if (static_cast<std::int64_t>(values.size()) != kept * width) {
        return cloneFailure(fmt::format("Conditioning extraction mismatch: got {}, expected {}",
                                        values.size(), kept * width));
    }
    if (projection) {
        if (width != static_cast<std::int64_t>(kFrameWidth))
            return cloneFailure("Speaker projection needs 1024-value conditioning vectors");
        auto projected = applySpeakerProjection(values, static_cast<int>(kept), *projection);
        if (!projected)
            return fail(projected.error());
        values = std::move(projected).value();
    }
    return PocketTtsVoiceData{std::move(values), kept, std::nullopt};
}

Result<PocketTtsVoiceData> cloneVoice(const std::filesystem::path& audioFile,
                                      const platform::ml::Model& mimiEncoder,
                                      const std::optional<SpeakerProjection>& projection) {
    auto samples = loadAudioFile(audioFile);
    if (!samples)
        return fail(samples.error());
    return cloneVoice(*samples, mimiEncoder, projection);
}

Result<std::vector<float>> applySpeakerProjection(std::span<const float> conditioning, int frames,
                                                  const SpeakerProjection& projection) {
    if (frames < 0 || conditioning.size() != static_cast<std::size_t>(frames) * kFrameWidth ||
        projection.encoderRecoverPinv.size() != kProjectionValues ||
        projection.targetProj.size() != kProjectionValues)
        return cloneFailure("Speaker projection needs 1024-value frames and 1024 x 32 matrices");
    std::vector<float> result(conditioning.size());
    if (frames == 0)
        return result;
    std::vector<float> latent(static_cast<std::size_t>(frames) * 32);
    cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, frames, 32, 1024, 1.0f,
                conditioning.data(), 1024, projection.encoderRecoverPinv.data(), 32, 0.0f,
                latent.data(), 32);
    cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasTrans, frames, 1024, 32, 1.0f, latent.data(), 32,
                projection.targetProj.data(), 32, 0.0f, result.data(), 1024);
    return result;
}

Result<void> saveVoice(const PocketTtsVoiceData& voice, const std::filesystem::path& file) {
    const std::string_view bytes(reinterpret_cast<const char*>(voice.audioPrompt.data()),
                                 voice.audioPrompt.size() * sizeof(float));
    if (auto written = writeFileAtomically(file, bytes); !written)
        return written;
    clonerLogger().info("Saved voice to {} ({} KB)", privateValue(file.filename().string()),
                        bytes.size() / 1024);
    return {};
}

Result<PocketTtsVoiceData> loadVoice(const std::filesystem::path& file) {
    auto bytes = readFile(file);
    if (!bytes)
        return fail(bytes.error());
    const std::size_t values = bytes->size() / 4;
    if (values == 0 || values % kFrameWidth != 0) {
        return cloneFailure(
            fmt::format("Invalid voice file size: {} bytes (not divisible by embedding dim 1024)",
                        bytes->size()));
    }
    const std::size_t frames = values / kFrameWidth;
    if (frames > maxFrames)
        return cloneFailure(fmt::format("Voice file too large: {} frames (max 125)", frames));
    std::vector<float> prompt(values);
    std::memcpy(prompt.data(), bytes->data(), values * sizeof(float));
    clonerLogger().info("Loaded voice from {}: {} frames ({} KB)",
                        privateValue(file.filename().string()), frames, bytes->size() / 1024);
    return PocketTtsVoiceData{std::move(prompt), static_cast<std::int64_t>(frames), std::nullopt};
}

}  // namespace korvane::speech::PocketTtsVoiceCloner
