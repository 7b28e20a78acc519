#pragma once

// LSEENDFeatureProvider: turns audio arriving in pieces of any length (and at any rate) into the
// LS-EEND model's inputs, one chunk at a time, so that the way the audio is split never changes
// the chunks. Audio is resampled to the model's rate and queued; every whole audio chunk (with
// the spectrogram's look-ahead) becomes log-mel frames (periodic Hann window of winLength in an
// nFFT-point DFT, no pre-emphasis, log10 of max(energy, 1e-10)) normalised by the running mean
// of all frames so far; the next input is cut from the mel queue with its context, with the mask
// of valid output frames and the warm-up to drop (the model's convolution delay after a reset).
// At the end of a stream, silence pushes the last real audio through. Snapshots of the whole
// position can be taken and restored (speaker enrolment needs them).
//
// Every public operation holds the provider's lock, so audio may be added on one thread while
// another takes inputs. nextModelInput() returns the one LSEENDInput the provider owns, filled;
// the caller uses it outside the lock and must be done with it before the next call.

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "core/result.h"
#include "speech/audio/audio_converter.h"
#include "speech/audio/audio_mel_spectrogram.h"
#include "speech/diarization/lseend/lseend_input.h"
#include "speech/diarization/lseend/lseend_metadata.h"
#include "speech/diarization/lseend/streaming_chunk_queue.h"

namespace korvane::speech {

class LSEENDFeatureProvider {
public:
    struct Snapshot {
        LSEENDState state;
        StreamingChunkQueue melQueue;
        StreamingChunkQueue audioQueue;
        std::vector<float> cmnMean;
        std::int64_t cmnCount = 0;
        std::int64_t decoderMaskEnd = 0;
    };

    // A fresh stream, or one at a snapshot's position; allocation failures pass through.
    static Result<std::unique_ptr<LSEENDFeatureProvider>> make(
        const LSEENDMetadata& metadata, std::optional<Snapshot> snapshot = std::nullopt);

    // Queues samples (resampled when a source rate other than the model's is given) and, with
    // processNow, converts the whole chunks queued. Resampling errors append nothing.
    Result<void> addAudio(std::span<const float> samples, std::optional<double> sourceSampleRate,
                          bool processNow);
    // The whole file converted to the model's rate, queued and processed; its sample count.
    Result<std::int64_t> addAudio(const std::filesystem::path& file);
    // The end-of-stream silence, rounded up to whole chunks.
    void flush(bool processNow);
    // The provider's input filled with the next chunk, or null when no whole chunk is ready.
    Result<LSEENDInput*> nextModelInput();
    std::int64_t readyChunkCount() const;

    Result<Snapshot> snapshot() const;
    // Back to a snapshot; the model state too unless keepingModelState.
    void restore(const Snapshot& snapshot, bool keepingModelState);
    // Back to the start of a stream (the model state zeroed).
    void reset();

    const AudioConverter& converter() const { return converter_; }
    const LSEENDMetadata& metadata() const { return metadata_; }

    LSEENDFeatureProvider(const LSEENDMetadata& metadata, std::unique_ptr<LSEENDInput> input);

private:
    void processPendingAudioLocked();

    const LSEENDMetadata metadata_;
    mutable std::mutex mutex_;
    std::unique_ptr<AudioMelSpectrogram> mel_;
    AudioConverter converter_;
    std::unique_ptr<LSEENDInput> input_;
    StreamingChunkQueue melQueue_;
    StreamingChunkQueue audioQueue_;
    std::vector<float> cmnMean_;
    std::int64_t cmnCount_ = 0;
    std::int64_t decoderMaskEnd_ = 0;
    std::vector<float> decoderMask_;
    std::int64_t flushSampleCount_;
};

// The provider's mel settings for a model's metadata.
AudioMelSpectrogram::Parameters lseendMelParameters(const LSEENDMetadata& metadata);

}  // namespace korvane::speech
