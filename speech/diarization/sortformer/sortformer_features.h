#pragma once

// The Sortformer's feature front end: 16 kHz audio becomes log-mel frames (512-point DFT, 400-sample
// symmetric Hann window, 160-sample hop, 128 Slaney bands to 8 kHz, pre-emphasis 0.97, ln(energy +
// 2^-24)); frame k is centred on sample 160 k, samples before the start reading as zero. The
// frames are cut into chunks of a core of chunkLen diarizer frames (x 8 mel frames) with up to
// chunkLeftContext frames of left context and exactly chunkRightContext of right context.
//
// SortformerFeatureStream does it for audio arriving in pieces: each mel frame is computed once,
// as soon as its window is complete; a chunk is cut as soon as its whole right context is there;
// closing the input pads the audio so that the last frames can be computed, and audio after that
// is refused until a reset. SortformerFeatureLoader walks the features of a whole recording
// computed at once. Both give the same frames and chunks for the same audio. Neither locks; the
// diarizer serialises them.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "speech/audio/audio_mel_spectrogram.h"
#include "speech/diarization/sortformer/sortformer_config.h"

namespace korvane::speech {

// The Sortformer's mel settings.
AudioMelSpectrogram::Parameters sortformerMelParameters();

struct SortformerFeatureChunk {
    // Frame-major, 128 per frame.
    std::vector<float> features;
    // Valid mel frames.
    std::int64_t frameCount = 0;
    // Mel frames of context before the core and after it.
    std::int64_t leftOffset = 0;
    std::int64_t rightOffset = 0;
};

class SortformerFeatureStream {
public:
    explicit SortformerFeatureStream(const SortformerConfig& config);

    // An empty stream: the audio buffer holds half a DFT of zeros, nothing emitted or received.
    void reset();
    // Appends samples and computes the mel frames that became complete. False (nothing taken)
    // once the input is closed.
    bool append(std::span<const float> samples);
    // Ends the input: pads the audio (so that the pre-emphasised pad is silence) and computes
    // the remaining frames. Later appends are refused until reset().
    void close();
    // The next chunk once its right context is there; the buffer then keeps only the next
    // chunk's left context and what follows.
    std::optional<SortformerFeatureChunk> nextChunk();
    // Reserves the feature buffer for two chunks with their context.
    void reserve();

    bool isClosed() const { return inputExhausted_; }
    std::int64_t realSamplesReceived() const { return realSamplesReceived_; }
    std::int64_t melFramesEmitted() const { return melFramesEmitted_; }
    // Frames waiting in the feature buffer.
    std::int64_t bufferedFrames() const;

private:
    void emitAvailableFrames();
    void computeFrames(std::int64_t count);

    SortformerConfig config_;
    std::unique_ptr<AudioMelSpectrogram> mel_;
    std::vector<float> audioBuffer_;
    float lastAudioSample_ = 0;
    std::int64_t melFramesEmitted_ = 0;
    bool inputExhausted_ = false;
    std::vector<float> featureBuffer_;
    std::int64_t startFeat_ = 0;
    std::int64_t realSamplesReceived_ = 0;
};

class SortformerFeatureLoader {
public:
    // The features of the complete 16 kHz audio, centre-padded: (n + 112) / 160 + 1 frames.
    SortformerFeatureLoader(const SortformerConfig& config, std::span<const float> audio);

    // The next chunk (its valid length, left and right offsets in mel frames), or none once the
    // remaining frames cannot be followed by a full right context.
    std::optional<SortformerFeatureChunk> next();

    std::int64_t featureLength() const { return featLength_; }
    std::int64_t chunkCount() const { return numChunks_; }

private:
    std::int64_t lc_;
    std::int64_t rc_;
    std::int64_t chunkLen_;
    std::vector<float> featSeq_;
    std::int64_t featLength_ = 0;
    std::int64_t featSeqLength_ = 0;
    std::int64_t startFeat_ = 0;
    std::int64_t endFeat_ = 0;
    std::int64_t numChunks_ = 0;
};

}  // namespace korvane::speech
