#include "speech/diarization/nemotron3/nemotron3_frontend.h"

#include <algorithm>

namespace korvane::speech {

namespace {

constexpr std::int64_t kNemotronBands = Nemotron3Config::melFeatures;
constexpr std::int64_t kNemotronHop = 160;
constexpr std::int64_t kNemotronHalf = 256;
constexpr std::int64_t kNemotronWindow = 400;

// The chunk's frames [first, end) of `frames`, zero-padded to `capacity` frames.
std::vector<float> nemotronChunkFeatures(const std::vector<float>& frames, std::int64_t first,
                                         std::int64_t end, std::int64_t capacity) {
    std::vector<float> features(static_cast<std::size_t>(capacity * kNemotronBands), 0.0f);
    const std::int64_t count = std::min(end - first, capacity);
    if (count > 0)
        std::copy_n(frames.begin() + first * kNemotronBands, count * kNemotronBands, features.begin());
    return features;
}

}  // namespace

AudioMelSpectrogram::Parameters nemotron3MelParameters(float preemphasis) {
    AudioMelSpectrogram::Parameters parameters;
    parameters.sampleRate = Nemotron3Config::sampleRate;
    parameters.nMels = kNemotronBands;
    parameters.nFFT = 2 * kNemotronHalf;
    parameters.hopLength = kNemotronHop;
    parameters.winLength = kNemotronWindow;
    parameters.preemph = preemphasis;
    parameters.padTo = 1;
    parameters.logFloor = 0x1p-24f;
    parameters.logFloorMode = AudioMelSpectrogram::LogFloorMode::additive;
    parameters.windowPeriodic = false;
    return parameters;
}

Nemotron3StreamingFrontend::Nemotron3StreamingFrontend(const Nemotron3Config& config)
    : config_(config), mel_(std::make_unique<AudioMelSpectrogram>(nemotron3MelParameters(0.0f))) {}

void Nemotron3StreamingFrontend::append(std::span<const float> samples) {
    audio_.insert(audio_.end(), samples.begin(), samples.end());
    samplesReceived_ += static_cast<std::int64_t>(samples.size());
}

void Nemotron3StreamingFrontend::reset() {
    audio_.clear();
    melCache_.clear();
    audioStart_ = 0;
    samplesReceived_ = 0;
    melCacheStart_ = 0;
    melFramesComputed_ = 0;
    nextCoreMel_ = 0;
}

void Nemotron3StreamingFrontend::computeNewMelFrames(bool isFinal) {
    const std::int64_t n = samplesReceived_;
    const std::int64_t target =
        isFinal ? (n >= 1 ? (n + 2 * kNemotronHalf - kNemotronWindow) / kNemotronHop + 1 : 0)
                : (n >= kNemotronHalf ? (n - kNemotronHalf) / kNemotronHop + 1 : 0);
    const std::int64_t first = melFramesComputed_;
    if (first >= target)
        return;
    // Frames first ..< target read samples g ..< l of the stream.
    const std::int64_t g = kNemotronHop * first - kNemotronHalf;
    const std::int64_t l = kNemotronHalf + kNemotronHop * (target - 1);
    std::vector<float> buffer(static_cast<std::size_t>(l - g), 0.0f);
    const std::int64_t from = std::max<std::int64_t>(g, 0);
    const std::int64_t to = std::min(l, n);
    for (std::int64_t i = from; i < to; ++i) {
        const float x = audio_[static_cast<std::size_t>(i - audioStart_)];
        // The stream's first sample has no predecessor; every later one is still stored.
        const float previous = i == 0 ? 0.0f : audio_[static_cast<std::size_t>(i - 1 - audioStart_)];
        buffer[static_cast<std::size_t>(i - g)] = i == 0 ? x : x - preemph_ * previous;
    }
    MelFeatures features = mel_->computeFlat(buffer, 0.0f, AudioMelSpectrogram::PaddingMode::prePadded,
                                             target - first);
    features.values.resize(static_cast<std::size_t>((target - first) * kNemotronBands), 0.0f);
    melCache_.insert(melCache_.end(), features.values.begin(), features.values.end());
    melFramesComputed_ = target;
    // Keep one sample before the next frame's start, the predecessor of its pre-emphasis.
    const std::int64_t keep = std::min(n, std::max<std::int64_t>(kNemotronHop * target - kNemotronHalf - 1, 0));
    if (keep > audioStart_) {
        audio_.erase(audio_.begin(), audio_.begin() + (keep - audioStart_));
        audioStart_ = keep;
    }
}

std::optional<Nemotron3Chunk> Nemotron3StreamingFrontend::nextChunk(bool isFinal) {
    computeNewMelFrames(isFinal);
    const std::int64_t sub = Nemotron3Config::subsamplingFactor;
    const std::int64_t have = melFramesComputed_;
    const std::int64_t start = nextCoreMel_;
    std::int64_t end = start + config_.chunkLen * sub;
    if (!isFinal && have < end + config_.chunkRightContext * sub)
        return std::nullopt;
    if (isFinal && start >= have)
        return std::nullopt;
    end = std::min(end, have);
    const std::int64_t right = std::min(have - end, config_.chunkRightContext * sub);
    const std::int64_t left = std::min(start, config_.chunkLeftContext * sub);
    const std::int64_t first = start - left;
    Nemotron3Chunk chunk;
    chunk.features = nemotronChunkFeatures(melCache_, first - melCacheStart_, end + right - melCacheStart_,
                                           config_.chunkMelFrames());
    chunk.length = end + right - first;
    chunk.leftContext = left;
    chunk.rightContext = right;
    nextCoreMel_ = end;
    const std::int64_t needed = end - config_.chunkLeftContext * sub;
    if (needed > melCacheStart_) {
        melCache_.erase(melCache_.begin(), melCache_.begin() + (needed - melCacheStart_) * kNemotronBands);
        melCacheStart_ = needed;
    }
    return chunk;
}

Nemotron3FeatureLoader::Nemotron3FeatureLoader(const Nemotron3Config& config, std::vector<float> features,
                                               std::int64_t length, std::int64_t sequenceLength)
    : lcMel_(config.chunkLeftContext * Nemotron3Config::subsamplingFactor),
      rcMel_(config.chunkRightContext * Nemotron3Config::subsamplingFactor),
      coreMel_(config.chunkLen * Nemotron3Config::subsamplingFactor),
      capacityMel_(config.chunkMelFrames()),
      featSeq_(std::move(features)),
      featLength_(length),
      featSeqLength_(sequenceLength) {}

Nemotron3FeatureLoader Nemotron3FeatureLoader::forRecording(const Nemotron3Config& config,
                                                            std::span<const float> audio) {
    AudioMelSpectrogram mel(nemotron3MelParameters(0.97f));
    MelFeatures features = mel.computeFlat(audio, 0.0f, AudioMelSpectrogram::PaddingMode::center);
    features.values.resize(static_cast<std::size_t>(features.frames * kNemotronBands));
    return Nemotron3FeatureLoader(config, std::move(features.values), features.frames, features.frames);
}

std::optional<Nemotron3Chunk> Nemotron3FeatureLoader::next() {
    const std::int64_t a = startFeat_;
    if (a >= featLength_)
        return std::nullopt;
    const std::int64_t coreEnd = std::min(a + coreMel_, featLength_);
    const std::int64_t left = std::min(lcMel_, a);
    const std::int64_t first = a - left;
    const std::int64_t right = std::min(featLength_ - coreEnd, rcMel_);
    Nemotron3Chunk chunk;
    chunk.features = nemotronChunkFeatures(featSeq_, first, coreEnd + right, capacityMel_);
    chunk.length = std::max<std::int64_t>(0, std::min(coreEnd + right - first, featSeqLength_ - first));
    chunk.leftContext = left;
    chunk.rightContext = right;
    startFeat_ = coreEnd;
    return chunk;
}

}  // namespace korvane::speech
