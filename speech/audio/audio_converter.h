#pragma once

// AudioConverter: turns audio the speech package is handed (a PCM buffer of any format, an audio
// file, a captured sample buffer or plain mono samples at some rate) into one flat sequence of
// 32-bit float mono samples at the converter's target rate (16 kHz unless told otherwise).
//
// One- and two-channel input is resampled by libsoxr at its high-quality setting; two channels are
// reduced to one by averaging them (when the target keeps two or more channels, the first input
// channel is taken instead). Input with more than two channels goes through a small built-in mixer
// (channel average) and a linear-interpolation resampler. Files are read with AudioFileReader.
//
// Holds no mutable state after construction, so one instance may serve concurrent calls. Every
// operation is synchronous and reports failures as AudioConverterError values; frame counts that do
// not fit the 32-bit frame fields are refused with `failedToCreateBuffer`, never wrapped.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/audio/audio_format.h"
#include "speech/audio/audio_sample_buffer.h"
#include "speech/audio/pcm_buffer.h"

namespace korvane::speech {

struct AudioConverterError {
    enum class Kind {
        conversionFailed,
        sampleBufferCopyFailed,
        failedToCreateConverter,
        failedToCreateBuffer,
        sampleBufferFormatMissing,
        failedToCreateSourceFormat,
        // Opening or reading an audio file failed; `underlying` holds the reader's text.
        fileError,
    };

    Kind kind;
    // The underlying error's text (conversionFailed, fileError), when there is one.
    std::optional<std::string> underlying;
    // The copy status (sampleBufferCopyFailed).
    std::int32_t status = 0;

    bool operator==(const AudioConverterError&) const = default;
    // The text a user may be shown, e.g. "Failed to create audio converter".
    std::string description() const;
    // The same failure as the project's general error (code "audio-conversion").
    Error toError() const;
};

using Samples = std::vector<float>;
template <class T>
using ConversionResult = Result<T, AudioConverterError>;

class AudioConverter {
public:
    // Status reported when a sample buffer holds fewer bytes than its frame count needs.
    static constexpr std::int32_t kShortSampleDataStatus = -1;

    // Absent target: 32-bit float, 16 000 Hz, one channel, not interleaved.
    explicit AudioConverter(std::optional<AudioFormat> targetFormat = std::nullopt,
                            bool debug = false);
    // Target: 32-bit float, one channel, not interleaved, at `sampleRate` (positive).
    static AudioConverter withSampleRate(double sampleRate, bool debug = false);

    const AudioFormat& targetFormat() const { return targetFormat_; }

    // The buffer's first channel as is when its format is the target, else convert().
    ConversionResult<Samples> resampleBuffer(const PcmBuffer& buffer) const;
    // Empty input gives empty output; the target rate gives the input unchanged.
    ConversionResult<Samples> resample(std::span<const float> samples, double sourceRate) const;
    ConversionResult<Samples> resample(std::span<const float> samples, double sourceRate,
                                       double destinationRate) const;
    // The whole file converted into memory (see streamAudioFile()).
    ConversionResult<Samples> resampleAudioFile(const std::filesystem::path& path) const;

    // What a streamed file's header says: its frame count (a claim that only sizes buffers) and
    // output samples per input frame.
    struct StreamFacts {
        std::int64_t claimedFrames = 0;
        double ratio = 1.0;
    };
    // Takes the converted samples a block at a time as they are ready; an error text stops the
    // conversion, which then fails with conversionFailed and that text.
    using SampleSink =
        std::function<Result<void, std::string>(std::span<const float>, const StreamFacts&)>;
    // Reads the file in blocks of 4096 frames, mixes each block to mono and streams it through
    // one resampler into `sink`, so memory holds one block whatever the file's length; the
    // samples handed over equal resampling the whole mono mix at once. Returns their count. A
    // read error after the first block keeps what was read; one on the first block is returned.
    ConversionResult<std::uint64_t> streamAudioFile(const std::filesystem::path& path,
                                                    const SampleSink& sink) const;
    // Always goes through convert(), even when the format already matches.
    ConversionResult<Samples> resampleSampleBuffer(const AudioSampleBuffer& sampleBuffer) const;

    // A PCM buffer in the sample buffer's own format holding its frames.
    static ConversionResult<PcmBuffer> makePCMBuffer(const AudioSampleBuffer& sampleBuffer);
    bool matchesTargetFormat(const AudioFormat& format) const { return format == targetFormat_; }
    // The first channel's float samples; empty for int16 buffers or no frames.
    static Samples floatSamples(const PcmBuffer& buffer);
    // Converts to mono float at `outputFormat`'s rate (see the class comment for channels).
    ConversionResult<Samples> convert(const PcmBuffer& buffer,
                                      const AudioFormat& outputFormat) const;

private:
    ConversionResult<Samples> convertManually(const PcmBuffer& buffer, double outputRate) const;
    ConversionResult<Samples> resampleMono(std::span<const float> mono, double inputRate,
                                           double outputRate) const;

    AppLogger logger_;
    AudioFormat targetFormat_;
    bool debug_;
};

}  // namespace korvane::speech
