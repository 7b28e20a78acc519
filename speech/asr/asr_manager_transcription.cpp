// The transcription entry points: samples, PCM buffers of any format, files held in memory and
// long files decoded from a temporary memory-mapped copy. Each brings its input to 16 kHz mono
// float samples and keeps the progress stream in step with transcriptions longer than one window.

#include <sndfile.h>

#include <cmath>

#include "speech/asr/asr_constants.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/asr_manager.h"
#include "speech/audio/audio_source_factory.h"

namespace korvane::speech {
namespace {

constexpr std::size_t kWindowSamples = 240000;

// Frames and rate of an audio file, or the reader's error as the converter reports it.
Result<SF_INFO> audioFileInfo(const std::filesystem::path& url) {
    SF_INFO info{};
    SNDFILE* file = sf_open(url.c_str(), SFM_READ, &info);
    if (!file) {
        return fail(AudioConverterError{AudioConverterError::Kind::fileError,
                                        std::string(sf_strerror(nullptr))}
                        .toError());
    }
    sf_close(file);
    return info;
}

}  // namespace

Result<ASRResult> AsrManager::transcribe(std::span<const float> samples,
                                         TdtDecoderState& decoderState,
                                         std::optional<Language> language,
                                         const CancellationToken& cancel) {
    const bool isLong = samples.size() > kWindowSamples;
    if (isLong)
        (void)progressEmitter_->makeStream();
    auto result = runTranscription(samples, decoderState, language, cancel);
    if (isLong) {
        if (result)
            progressEmitter_->finish();
        else
            progressEmitter_->fail(result.error());
    }
    return result;
}

Result<ASRResult> AsrManager::transcribe(const PcmBuffer& buffer, TdtDecoderState& decoderState,
                                         std::optional<Language> language,
                                         const CancellationToken& cancel) {
    if (audioConverter_.matchesTargetFormat(buffer.format())) {
        const Samples samples = AudioConverter::floatSamples(buffer);
        return transcribe(samples, decoderState, language, cancel);
    }
    auto converted = audioConverter_.convert(buffer, audioConverter_.targetFormat());
    if (!converted)
        return fail(converted.error().toError());
    return transcribe(*converted, decoderState, language, cancel);
}

Result<ASRResult> AsrManager::transcribe(const std::filesystem::path& url,
                                         TdtDecoderState& decoderState,
                                         std::optional<Language> language,
                                         const CancellationToken& cancel) {
    if (config_.streamingEnabled()) {
        auto info = audioFileInfo(url);
        if (!info)
            return fail(info.error());
        const double estimate =
            std::ceil(static_cast<double>(config_.sampleRate()) /
                      static_cast<double>(info->samplerate) * static_cast<double>(info->frames));
        if (estimate > static_cast<double>(config_.streamingThreshold()))
            return transcribeDiskBacked(url, language, cancel);
    }
    auto samples = audioConverter_.resampleAudioFile(url);
    if (!samples)
        return fail(samples.error().toError());
    return transcribe(*samples, decoderState, language, cancel);
}

Result<ASRResult> AsrManager::transcribeDiskBacked(const std::filesystem::path& url,
                                                   std::optional<Language> language,
                                                   const CancellationToken& cancel) {
    if (!isAvailable())
        return fail(ASRError::notInitialized().toError());
    const MonotonicTime start = clock().monotonicNow();

    const AudioSourceFactory factory("AudioSourceFactory");
    auto made = factory.makeDiskBackedSource(url, config_.sampleRate());
    if (!made)
        return fail(made.error().toError());
    const DiskBackedAudioSampleSource& source = made->source;
    if (source.sampleCount() < ASRConstants::minimumSamples(config_.sampleRate())) {
        (void)source.cleanup();
        return fail(ASRError::invalidAudioData().toError());
    }

    const bool isLong = source.sampleCount() > static_cast<std::int64_t>(kWindowSamples);
    if (isLong)
        (void)progressEmitter_->makeStream();
    auto result = runChunked(source, start, language, cancel);
    (void)source.cleanup();
    if (isLong) {
        if (result)
            progressEmitter_->finish();
        else
            progressEmitter_->fail(result.error());
    }
    return result;
}

}  // namespace korvane::speech
