#pragma once

// The Nemotron 3 front end: 16 kHz audio becomes log-mel frames (512-point DFT, 400-sample
// symmetric Hann window centred in the frame, 128 bands to 8 kHz, pre-emphasis 0.97,
// ln(energy + 2^-24)); mel frame k is centred on sample 160 k, samples outside the stream reading as
// zero. The frames are cut into chunks of a core of chunkLen model frames (x 8 mel frames) with up
// to chunkLeftContext frames of left context and chunkRightContext of right context, each chunk's
// features zero-padded to the full chunk size.
//
// Nemotron3StreamingFrontend takes audio in pieces, pre-emphasises and transforms only the new
// samples, hands out a chunk once its right context has arrived and flushes the rest at the end,
// keeping just the samples and frames later chunks need. Nemotron3FeatureLoader cuts the same
// chunks from the features of a whole recording. Both give the same chunks for the same audio.
// Plain values; one caller at a time.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "speech/audio/audio_mel_spectrogram.h"
#include "speech/diarization/nemotron3/nemotron3_config.h"

namespace korvane::speech {

struct Nemotron3Chunk {
    // chunk mel frames x 128 values, the valid frames first.
    std::vector<float> features;
    // Valid mel frames, left context included.
    std::int64_t length = 0;
    std::int64_t leftContext = 0;
    std::int64_t rightContext = 0;
};

// The mel settings, with the given pre-emphasis.
AudioMelSpectrogram::Parameters nemotron3MelParameters(float preemphasis);

class Nemotron3StreamingFrontend {
public:
    explicit Nemotron3StreamingFrontend(const Nemotron3Config& config);

    void append(std::span<const float> samples);
    // Computes every mel frame that has become computable: those whose whole 512-sample frame
    // has arrived, or at the end of the stream all of them.
    void computeNewMelFrames(bool isFinal);
    std::optional<Nemotron3Chunk> nextChunk(bool isFinal);
    void reset();

    std::int64_t samplesReceived() const { return samplesReceived_; }
    std::int64_t melFramesComputed() const { return melFramesComputed_; }
    // What the front end holds, for the bound on its buffers.
    std::size_t storedSamples() const { return audio_.size(); }
    std::size_t storedMelValues() const { return melCache_.size(); }

private:
    Nemotron3Config config_;
    std::unique_ptr<AudioMelSpectrogram> mel_;
    float preemph_ = 0.97f;
    std::vector<float> audio_;
    std::int64_t audioStart_ = 0;
    std::int64_t samplesReceived_ = 0;
    std::vector<float> melCache_;
    std::int64_t melCacheStart_ = 0;
    std::int64_t melFramesComputed_ = 0;
    std::int64_t nextCoreMel_ = 0;
};

class Nemotron3FeatureLoader {
public:
    // Over precomputed features (frame-major, 128 per frame).
    Nemotron3FeatureLoader(const Nemotron3Config& config, std::vector<float> features,
                           std::int64_t length, std::int64_t sequenceLength);
    // The features of a whole recording, centre-padded with pre-emphasis 0.97: (N + 112) / 160 + 1
    // frames for N >= 1 samples, none for none.
    static Nemotron3FeatureLoader forRecording(const Nemotron3Config& config, std::span<const float> audio);

    std::optional<Nemotron3Chunk> next();
    std::int64_t featureLength() const { return featLength_; }
    // The core of the next chunk starts here.
    std::int64_t coreStart() const { return startFeat_; }

private:
    std::int64_t lcMel_;
    std::int64_t rcMel_;
    std::int64_t coreMel_;
    std::int64_t capacityMel_;
    std::vector<float> featSeq_;
    std::int64_t featLength_;
    std::int64_t featSeqLength_;
    std::int64_t startFeat_ = 0;
};

}  // namespace korvane::speech
