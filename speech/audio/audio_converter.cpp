#include "speech/audio/audio_converter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

#include "speech/audio/audio_file_reader.h"
#include "speech/audio/soxr_resampler.h"

namespace korvane::speech {

namespace {

using Kind = AudioConverterError::Kind;

AudioConverterError errorOf(Kind kind, std::optional<std::string> underlying = std::nullopt) {
    return {kind, std::move(underlying), 0};
}

// Largest up-front reservation for a file's samples: a header may claim any length, so the
// claimed length is only a hint and the vector grows past this as real frames arrive.
constexpr std::int64_t kMaxReservedFrames = std::int64_t{1} << 24;

// Frames read from a file at a time: small enough that a block and its mono mix stay in the
// cache and add little to the process's memory, large enough that per-call costs vanish.
constexpr std::size_t kFileBlockFrames = 4096;

}  // namespace

std::string AudioConverterError::description() const {
    switch (kind) {
        case Kind::conversionFailed:
            return "Audio conversion failed: " + underlying.value_or("Unknown error");
        case Kind::sampleBufferCopyFailed:
            return "Failed to copy samples from CMSampleBuffer (status: " + std::to_string(status) +
                   ")";
        case Kind::failedToCreateConverter:
            return "Failed to create audio converter";
        case Kind::failedToCreateBuffer:
            return "Failed to create conversion buffer";
        case Kind::sampleBufferFormatMissing:
            return "Sample buffer is missing a valid audio format description.";
        case Kind::failedToCreateSourceFormat:
            return "Failed to create a source audio format description for CMSampleBuffer.";
        case Kind::fileError:
            return "Could not read the audio file: " + underlying.value_or("Unknown error");
    }
    return "Audio conversion failed: Unknown error";
}

Error AudioConverterError::toError() const {
    return Error{"audio-conversion", description()};
}

AudioConverter::AudioConverter(std::optional<AudioFormat> targetFormat, bool debug)
    : logger_("AudioConverter"),
      targetFormat_(targetFormat.value_or(AudioFormat::floatMono(16000.0))),
      debug_(debug) {}

AudioConverter AudioConverter::withSampleRate(double sampleRate, bool debug) {
    return AudioConverter(AudioFormat::floatMono(sampleRate), debug);
}

ConversionResult<Samples> AudioConverter::resampleBuffer(const PcmBuffer& buffer) const {
    if (matchesTargetFormat(buffer.format()))
        return floatSamples(buffer);
    return convert(buffer, targetFormat_);
}

ConversionResult<Samples> AudioConverter::resample(std::span<const float> samples,
                                                   double sourceRate) const {
    if (samples.empty())
        return Samples{};
    if (sourceRate == targetFormat_.sampleRate)
        return Samples(samples.begin(), samples.end());
    return resample(samples, sourceRate, targetFormat_.sampleRate);
}

ConversionResult<Samples> AudioConverter::resample(std::span<const float> samples,
                                                   double sourceRate,
                                                   double destinationRate) const {
    if (!AudioFormat::floatMono(sourceRate).isValid() ||
        !AudioFormat::floatMono(destinationRate).isValid()) {
        return fail(errorOf(Kind::failedToCreateSourceFormat));
    }
    if (samples.size() > UINT32_MAX)
        return fail(errorOf(Kind::failedToCreateBuffer));
    return resampleMono(samples, sourceRate, destinationRate);
}

ConversionResult<Samples> AudioConverter::convert(const PcmBuffer& buffer,
                                                  const AudioFormat& outputFormat) const {
    const AudioFormat& input = buffer.format();
    if (input.channelCount > 2)
        return convertManually(buffer, outputFormat.sampleRate);
    if (!outputFormat.isValid())
        return fail(errorOf(Kind::failedToCreateConverter));

    Samples mono;
    if (outputFormat.channelCount >= 2 || input.channelCount == 1) {
        mono = buffer.channelSamples(0);
    } else {
        mono.resize(buffer.frameLength());
        for (std::uint32_t i = 0; i < buffer.frameLength(); ++i) {
            mono[i] = (buffer.sample(0, i) + buffer.sample(1, i)) * 0.5f;
        }
    }
    return resampleMono(mono, input.sampleRate, outputFormat.sampleRate);
}

ConversionResult<Samples> AudioConverter::resampleMono(std::span<const float> mono,
                                                       double inputRate, double outputRate) const {
    // The output's frame count is a 32-bit field: an estimate beyond it is an error, not a
    // wrapped (and far too small) buffer.
    const double estimate = std::ceil(outputRate / inputRate * static_cast<double>(mono.size()));
    if (!(estimate <= static_cast<double>(UINT32_MAX))) {
        return fail(errorOf(Kind::failedToCreateBuffer));
    }
    Samples output;
    if (inputRate == outputRate) {
        output.assign(mono.begin(), mono.end());
    } else if (!mono.empty()) {
        auto resampler = SoxrResampler::create(inputRate, outputRate);
        if (!resampler)
            return fail(errorOf(Kind::failedToCreateConverter));
        output.reserve(static_cast<std::size_t>(estimate) + 4096);
        if (auto done = resampler->process(mono, output); !done) {
            return fail(errorOf(Kind::conversionFailed, done.error()));
        }
        if (auto done = resampler->flush(output); !done) {
            return fail(errorOf(Kind::conversionFailed, done.error()));
        }
    }
    if (debug_) {
        const double ratio =
            mono.empty() ? 0.0
                         : static_cast<double>(output.size()) / static_cast<double>(mono.size());
        logger_.debug("Audio conversion: {} samples → {} samples, ratio: {}", mono.size(),
                      output.size(), ratio);
    }
    return output;
}

ConversionResult<Samples> AudioConverter::convertManually(const PcmBuffer& buffer,
                                                          double outputRate) const {
    const AudioFormat& input = buffer.format();
    if (input.sampleFormat != SampleFormat::Float32) {
        return fail(errorOf(Kind::failedToCreateBuffer));
    }
    const std::uint32_t frames = buffer.frameLength();
    const int channels = input.channelCount;
    const float scale = 1.0f / static_cast<float>(channels);
    Samples mono(frames);
    for (std::uint32_t i = 0; i < frames; ++i) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c)
            sum += buffer.sample(c, i);
        mono[i] = scale * sum;
    }
    if (input.sampleRate == outputRate)
        return mono;
    if (!AudioFormat::floatMono(outputRate).isValid()) {
        return fail(errorOf(Kind::failedToCreateConverter));
    }

    const double ratio = input.sampleRate / outputRate;
    const double count = std::trunc(static_cast<double>(frames) / ratio);
    if (!(count <= static_cast<double>(UINT32_MAX))) {
        return fail(errorOf(Kind::failedToCreateBuffer));
    }
    Samples output(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < output.size(); ++i) {
        const double position = ratio * static_cast<double>(i);
        const auto k = static_cast<std::uint64_t>(position);
        const auto f = static_cast<float>(position - static_cast<double>(k));
        if (k + 1 < frames) {
            output[i] = (1.0f - f) * mono[k] + f * mono[k + 1];
        } else if (k < frames) {
            output[i] = mono[k];
        }
    }
    if (debug_) {
        logger_.debug("Manual resampling: {} channels → mono, {:.1f}Hz → {:.1f}Hz", channels,
                      input.sampleRate, outputRate);
    }
    return output;
}

ConversionResult<Samples> AudioConverter::resampleAudioFile(
    const std::filesystem::path& path) const {
    Samples output;
    bool reserved = false;
    auto converted = streamAudioFile(
        path,
        [&](std::span<const float> samples, const StreamFacts& facts) -> Result<void, std::string> {
            if (!reserved) {
                // A header may claim any length, so its claim only sizes the first reservation.
                const auto claimed =
                    static_cast<double>(std::min(facts.claimedFrames, kMaxReservedFrames));
                output.reserve(static_cast<std::size_t>(std::ceil(claimed * facts.ratio) + 4096));
                reserved = true;
            }
            output.insert(output.end(), samples.begin(), samples.end());
            return {};
        });
    if (!converted)
        return fail(converted.error());
    return output;
}

ConversionResult<std::uint64_t> AudioConverter::streamAudioFile(const std::filesystem::path& path,
                                                                const SampleSink& sink) const {
    auto file = AudioFileReader::open(path);
    if (!file)
        return fail(errorOf(Kind::fileError, file.error()));
    const AudioFileFacts& info = file->facts();
    const std::int64_t totalFrames = std::max<std::int64_t>(info.frames, 0);
    const double fileRate = info.sampleRate;
    const double targetRate = targetFormat_.sampleRate;
    const bool resampling = fileRate != targetRate;
    const StreamFacts facts{totalFrames, resampling ? targetRate / fileRate : 1.0};

    // Each block is mixed to mono and, when the rates differ, fed straight to one resampler
    // stream, whose output goes to the sink as it comes: only one block is ever held. The
    // stream's output does not depend on how its input is cut, so the result equals resampling
    // the whole file at once.
    std::optional<SoxrResampler> resampler;
    const auto channels = static_cast<std::size_t>(info.channels);
    std::vector<float> block(kFileBlockFrames * channels);
    // The mono mix is made in place, at the block's start.
    float* const mono = block.data();
    Samples converted;
    std::uint64_t framesRead = 0;
    std::uint64_t handedOver = 0;
    auto hand = [&](std::span<const float> samples) -> Result<void, AudioConverterError> {
        if (samples.empty())
            return {};
        if (auto taken = sink(samples, facts); !taken)
            return fail(errorOf(Kind::conversionFailed, taken.error()));
        handedOver += samples.size();
        return {};
    };
    std::int64_t position = 0;
    while (position < totalFrames) {
        const auto wanted = static_cast<std::size_t>(
            std::min(totalFrames - position, static_cast<std::int64_t>(kFileBlockFrames)));
        const auto read = file->read({block.data(), wanted * channels});
        if (!read) {
            if (framesRead == 0)
                return fail(errorOf(Kind::fileError, read.error()));
            break;  // keeps what was read before the error
        }
        if (*read == 0)
            break;
        const std::size_t frames = *read;
        position += static_cast<std::int64_t>(frames);
        framesRead += frames;
        mixInterleavedToMono({block.data(), frames * channels}, info.channels, mono);
        if (!resampling) {
            if (auto handed = hand({mono, frames}); !handed)
                return fail(handed.error());
            continue;
        }
        if (!resampler) {
            if (!AudioFormat::floatMono(targetRate).isValid())
                return fail(errorOf(Kind::failedToCreateSourceFormat));
            auto created = SoxrResampler::create(fileRate, targetRate);
            if (!created)
                return fail(errorOf(Kind::failedToCreateConverter));
            resampler.emplace(std::move(*created));
        }
        // The output's frame count is a 32-bit field: a file beyond it is an error, found as
        // soon as the frames read pass it.
        if (framesRead > UINT32_MAX ||
            !(std::ceil(facts.ratio * static_cast<double>(framesRead)) <= double{UINT32_MAX})) {
            return fail(errorOf(Kind::failedToCreateBuffer));
        }
        converted.clear();
        if (auto done = resampler->process({mono, frames}, converted); !done)
            return fail(errorOf(Kind::conversionFailed, done.error()));
        if (auto handed = hand(converted); !handed)
            return fail(handed.error());
    }
    if (resampler) {
        converted.clear();
        if (auto done = resampler->flush(converted); !done)
            return fail(errorOf(Kind::conversionFailed, done.error()));
        if (auto handed = hand(converted); !handed)
            return fail(handed.error());
        if (debug_) {
            logger_.debug("Audio conversion: {} samples → {} samples, ratio: {}", framesRead,
                          handedOver,
                          static_cast<double>(handedOver) / static_cast<double>(framesRead));
        }
    }
    return handedOver;
}

ConversionResult<PcmBuffer> AudioConverter::makePCMBuffer(const AudioSampleBuffer& sampleBuffer) {
    if (!sampleBuffer.format)
        return fail(errorOf(Kind::sampleBufferFormatMissing));
    const AudioFormat& format = *sampleBuffer.format;
    if (!format.isValid())
        return fail(errorOf(Kind::failedToCreateSourceFormat));
    // The frame count must fit a signed 32-bit field; larger counts are refused, not wrapped.
    if (sampleBuffer.sampleCount < 0 || sampleBuffer.sampleCount > INT32_MAX) {
        return fail(errorOf(Kind::failedToCreateBuffer));
    }
    const auto frames = static_cast<std::uint32_t>(sampleBuffer.sampleCount);
    auto buffer = PcmBuffer::make(format, frames);
    if (!buffer)
        return fail(errorOf(Kind::failedToCreateBuffer));
    buffer->setFrameLength(frames);
    if (frames == 0)
        return std::move(*buffer);

    const std::size_t needed = static_cast<std::size_t>(frames) *
                               static_cast<std::size_t>(format.channelCount) *
                               static_cast<std::size_t>(format.bytesPerSample());
    if (sampleBuffer.bytes.size() < needed) {
        return fail(AudioConverterError{Kind::sampleBufferCopyFailed, std::nullopt,
                                        kShortSampleDataStatus});
    }
    void* destination = format.sampleFormat == SampleFormat::Float32
                            ? static_cast<void*>(buffer->floatData().data())
                            : static_cast<void*>(buffer->int16Data().data());
    std::memcpy(destination, sampleBuffer.bytes.data(), needed);
    return std::move(*buffer);
}

ConversionResult<Samples> AudioConverter::resampleSampleBuffer(
    const AudioSampleBuffer& sampleBuffer) const {
    auto buffer = makePCMBuffer(sampleBuffer);
    if (!buffer)
        return fail(buffer.error());
    return convert(*buffer, targetFormat_);
}

Samples AudioConverter::floatSamples(const PcmBuffer& buffer) {
    if (buffer.format().sampleFormat != SampleFormat::Float32 || buffer.frameLength() == 0) {
        return {};
    }
    return buffer.channelSamples(0);
}

}  // namespace korvane::speech
