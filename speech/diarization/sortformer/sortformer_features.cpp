#include "speech/diarization/sortformer/sortformer_features.h"

#include <algorithm>
#include <cmath>

namespace korvane::speech {

namespace {

constexpr std::int64_t kSortformerBands = SortformerConfig::melFeatures;
constexpr std::int64_t kSortformerHop = SortformerConfig::melStride;
constexpr std::int64_t kSortformerHalfFft = 256;

}  // namespace

AudioMelSpectrogram::Parameters sortformerMelParameters() {
    AudioMelSpectrogram::Parameters parameters;
    parameters.sampleRate = SortformerConfig::sampleRate;
    parameters.nMels = kSortformerBands;
    parameters.nFFT = 2 * kSortformerHalfFft;
    parameters.hopLength = kSortformerHop;
    parameters.winLength = SortformerConfig::melWindow;
    parameters.preemph = 0.97f;
    parameters.padTo = 1;
    parameters.logFloor = 0x1p-24f;
    parameters.logFloorMode = AudioMelSpectrogram::LogFloorMode::additive;
    parameters.windowPeriodic = false;
    return parameters;
}

SortformerFeatureStream::SortformerFeatureStream(const SortformerConfig& config)
    : config_(config), mel_(std::make_unique<AudioMelSpectrogram>(sortformerMelParameters())) {
    reset();
}

void SortformerFeatureStream::reset() {
    featureBuffer_.clear();
    startFeat_ = 0;
    lastAudioSample_ = 0;
    melFramesEmitted_ = 0;
    inputExhausted_ = false;
    realSamplesReceived_ = 0;
    audioBuffer_.assign(static_cast<std::size_t>(kSortformerHalfFft), 0.0f);
}

void SortformerFeatureStream::reserve() {
    featureBuffer_.reserve(static_cast<std::size_t>(
        (2 * config_.chunkLen + config_.chunkLeftContext + config_.chunkRightContext) *
        SortformerConfig::subsamplingFactor * kSortformerBands));
}

std::int64_t SortformerFeatureStream::bufferedFrames() const {
    return static_cast<std::int64_t>(featureBuffer_.size()) / kSortformerBands;
}

bool SortformerFeatureStream::append(std::span<const float> samples) {
    if (inputExhausted_)
        return false;
    audioBuffer_.insert(audioBuffer_.end(), samples.begin(), samples.end());
    realSamplesReceived_ += static_cast<std::int64_t>(samples.size());
    emitAvailableFrames();
    return true;
}

void SortformerFeatureStream::emitAvailableFrames() {
    const std::int64_t halfWindow = SortformerConfig::melWindow / 2;
    if (inputExhausted_ || realSamplesReceived_ < halfWindow)
        return;
    const std::int64_t available = (realSamplesReceived_ - halfWindow) / kSortformerHop + 1;
    if (available > melFramesEmitted_)
        computeFrames(available - melFramesEmitted_);
}

void SortformerFeatureStream::computeFrames(std::int64_t count) {
    MelFeatures features = mel_->computeFlat(audioBuffer_, lastAudioSample_,
                                             AudioMelSpectrogram::PaddingMode::prePadded, count);
    features.values.resize(static_cast<std::size_t>(count * kSortformerBands), 0.0f);
    featureBuffer_.insert(featureBuffer_.end(), features.values.begin(),
                          features.values.begin() + count * kSortformerBands);
    const auto consumed = static_cast<std::size_t>(std::min<std::int64_t>(
        count * kSortformerHop, static_cast<std::int64_t>(audioBuffer_.size())));
    if (consumed > 0)
        lastAudioSample_ = audioBuffer_[consumed - 1];
    audioBuffer_.erase(audioBuffer_.begin(), audioBuffer_.begin() + static_cast<std::ptrdiff_t>(consumed));
    melFramesEmitted_ += count;
}

void SortformerFeatureStream::close() {
    if (inputExhausted_)
        return;
    inputExhausted_ = true;
    if (realSamplesReceived_ == 0)
        return;
    const std::int64_t total =
        (realSamplesReceived_ + 2 * kSortformerHalfFft - SortformerConfig::melWindow) / kSortformerHop + 1;
    const std::int64_t missing = total - melFramesEmitted_;
    if (missing < 1)
        return;
    // x 0.97^(i+1) after the last sample x pre-emphasises to silence.
    const float last = audioBuffer_.empty() ? lastAudioSample_ : audioBuffer_.back();
    float pad = last;
    for (std::int64_t i = 0; i < kSortformerHalfFft; ++i) {
        pad *= 0.97f;
        audioBuffer_.push_back(pad);
    }
    computeFrames(missing);
}

std::optional<SortformerFeatureChunk> SortformerFeatureStream::nextChunk() {
    const std::int64_t sub = SortformerConfig::subsamplingFactor;
    const std::int64_t lcMel = config_.chunkLeftContext * sub;
    const std::int64_t rcMel = config_.chunkRightContext * sub;
    const std::int64_t chunkMel = config_.chunkLen * sub;
    const std::int64_t frames = bufferedFrames();
    const std::int64_t end = std::min(frames, startFeat_ + chunkMel);
    if (startFeat_ >= end || frames < end + rcMel)
        return std::nullopt;
    const std::int64_t left = std::min(startFeat_, lcMel);
    const std::int64_t first = startFeat_ - left;
    SortformerFeatureChunk chunk;
    chunk.features.assign(featureBuffer_.begin() + first * kSortformerBands,
                          featureBuffer_.begin() + (end + rcMel) * kSortformerBands);
    chunk.frameCount = end + rcMel - first;
    chunk.leftOffset = left;
    chunk.rightOffset = rcMel;
    startFeat_ = end;
    const std::int64_t dropped = end - lcMel;
    if (dropped >= 1) {
        featureBuffer_.erase(featureBuffer_.begin(), featureBuffer_.begin() + dropped * kSortformerBands);
        startFeat_ -= dropped;
    }
    return chunk;
}

SortformerFeatureLoader::SortformerFeatureLoader(const SortformerConfig& config,
                                                 std::span<const float> audio)
    : lc_(config.chunkLeftContext * SortformerConfig::subsamplingFactor),
      rc_(config.chunkRightContext * SortformerConfig::subsamplingFactor),
      chunkLen_(config.chunkLen * SortformerConfig::subsamplingFactor) {
    AudioMelSpectrogram mel(sortformerMelParameters());
    MelFeatures features = mel.computeFlat(audio, 0.0f, AudioMelSpectrogram::PaddingMode::center);
    featLength_ = features.frames;
    featSeqLength_ = features.frames;
    features.values.resize(static_cast<std::size_t>(featLength_ * kSortformerBands));
    featSeq_ = std::move(features.values);
    numChunks_ = std::max<std::int64_t>(0, (featLength_ - rc_) / chunkLen_);
}

std::optional<SortformerFeatureChunk> SortformerFeatureLoader::next() {
    const std::int64_t end = std::min(featLength_, startFeat_ + chunkLen_);
    endFeat_ = end;
    if (startFeat_ >= end || featLength_ < end + rc_)
        return std::nullopt;
    const std::int64_t left = std::min(startFeat_, lc_);
    const std::int64_t first = startFeat_ - left;
    SortformerFeatureChunk chunk;
    chunk.features.assign(featSeq_.begin() + first * kSortformerBands,
                          featSeq_.begin() + (end + rc_) * kSortformerBands);
    chunk.frameCount =
        std::max<std::int64_t>(0, std::min(end + rc_ - first, featSeqLength_ - startFeat_ + left));
    chunk.leftOffset = left;
    chunk.rightOffset = rc_;
    startFeat_ = end;
    return chunk;
}

}  // namespace korvane::speech
