#include "speech/diarization/lseend/lseend_feature_provider.h"

#include <algorithm>

namespace korvane::speech {

namespace {

constexpr float kLog10Scale = 0.43429446f;

StreamingChunkQueue lseendAudioQueue(const LSEENDMetadata& m) {
    const std::int64_t half = m.nFFT() / 2;
    return StreamingChunkQueue(m.subsampling * m.chunkSize * m.hopLength, half, half - m.hopLength, 1);
}

StreamingChunkQueue lseendMelQueue(const LSEENDMetadata& m) {
    return StreamingChunkQueue(m.subsampling * m.chunkSize, m.contextSize,
                               m.contextSize - m.subsampling + 1, m.nMels);
}

}  // namespace

AudioMelSpectrogram::Parameters lseendMelParameters(const LSEENDMetadata& m) {
    AudioMelSpectrogram::Parameters parameters;
    parameters.sampleRate = m.sampleRate;
    parameters.nMels = m.nMels;
    parameters.nFFT = m.nFFT();
    parameters.hopLength = m.hopLength;
    parameters.winLength = m.winLength;
    parameters.preemph = 0;
    parameters.padTo = 1;
    parameters.logFloor = 1e-10f;
    parameters.logFloorMode = AudioMelSpectrogram::LogFloorMode::clamped;
    parameters.windowPeriodic = true;
    return parameters;
}

LSEENDFeatureProvider::LSEENDFeatureProvider(const LSEENDMetadata& metadata,
                                             std::unique_ptr<LSEENDInput> input)
    : metadata_(metadata),
      mel_(std::make_unique<AudioMelSpectrogram>(lseendMelParameters(metadata))),
      converter_(AudioConverter::withSampleRate(static_cast<double>(metadata.sampleRate))),
      input_(std::move(input)),
      melQueue_(lseendMelQueue(metadata)),
      audioQueue_(lseendAudioQueue(metadata)),
      cmnMean_(static_cast<std::size_t>(metadata.nMels), 0.0f),
      flushSampleCount_(metadata.hopLength * (metadata.contextSize + metadata.convDelay * metadata.subsampling) +
                        metadata.nFFT() / 2) {
    decoderMask_.assign(static_cast<std::size_t>(metadata.convDelay), 0.0f);
    decoderMask_.insert(decoderMask_.end(), static_cast<std::size_t>(metadata.chunkSize), 1.0f);
}

Result<std::unique_ptr<LSEENDFeatureProvider>> LSEENDFeatureProvider::make(
    const LSEENDMetadata& metadata, std::optional<Snapshot> snapshot) {
    auto input = LSEENDInput::make(metadata, snapshot ? std::optional(snapshot->state) : std::nullopt);
    if (!input)
        return fail(input.error());
    auto provider = std::make_unique<LSEENDFeatureProvider>(metadata, std::move(*input));
    if (snapshot) {
        provider->melQueue_ = snapshot->melQueue;
        provider->audioQueue_ = snapshot->audioQueue;
        provider->cmnMean_ = snapshot->cmnMean;
        provider->cmnCount_ = snapshot->cmnCount;
        provider->decoderMaskEnd_ = snapshot->decoderMaskEnd;
    }
    return provider;
}

Result<void> LSEENDFeatureProvider::addAudio(std::span<const float> samples,
                                             std::optional<double> sourceSampleRate, bool processNow) {
    std::lock_guard guard(mutex_);
    if (sourceSampleRate && !samples.empty() &&
        *sourceSampleRate != static_cast<double>(metadata_.sampleRate)) {
        auto converted = converter_.resample(samples, *sourceSampleRate);
        if (!converted)
            return fail(converted.error().toError());
        audioQueue_.append(*converted);
    } else {
        audioQueue_.append(samples);
    }
    if (processNow)
        processPendingAudioLocked();
    return {};
}

Result<std::int64_t> LSEENDFeatureProvider::addAudio(const std::filesystem::path& file) {
    auto samples = converter_.resampleAudioFile(file);
    if (!samples)
        return fail(samples.error().toError());
    std::lock_guard guard(mutex_);
    audioQueue_.append(*samples);
    processPendingAudioLocked();
    return static_cast<std::int64_t>(samples->size());
}

void LSEENDFeatureProvider::processPendingAudioLocked() {
    const auto slice = audioQueue_.popAvailable();
    if (!slice)
        return;
    MelFeatures features = mel_->computeFlat(*slice, 0.0f, AudioMelSpectrogram::PaddingMode::prePadded);
    const std::int64_t bands = metadata_.nMels;
    const std::int64_t frames = features.frames;
    features.values.resize(static_cast<std::size_t>(frames * bands));
    for (std::int64_t f = 0; f < frames; ++f) {
        float* frame = features.values.data() + f * bands;
        ++cmnCount_;
        const float weight = 1.0f / static_cast<float>(cmnCount_);
        for (std::int64_t m = 0; m < bands; ++m) {
            frame[m] *= kLog10Scale;
            auto& mean = cmnMean_[static_cast<std::size_t>(m)];
            mean = mean + weight * (frame[m] - mean);
            frame[m] -= mean;
        }
    }
    melQueue_.append(features.values);
}

Result<LSEENDInput*> LSEENDFeatureProvider::nextModelInput() {
    std::lock_guard guard(mutex_);
    processPendingAudioLocked();
    const auto chunk = melQueue_.popChunk();
    if (!chunk)
        return static_cast<LSEENDInput*>(nullptr);
    const std::int64_t frames = metadata_.chunkSize;
    const auto maskLength = static_cast<std::int64_t>(decoderMask_.size());
    const std::int64_t newEnd = std::min(maskLength, decoderMaskEnd_ + frames);
    decoderMaskEnd_ = newEnd;
    const std::int64_t start = newEnd - frames;
    const std::span<const float> mask =
        std::span<const float>(decoderMask_).subspan(static_cast<std::size_t>(std::max<std::int64_t>(start, 0)),
                                                     static_cast<std::size_t>(std::min(frames, maskLength)));
    if (auto updated = input_->update(*chunk, mask, std::min(frames, maskLength - newEnd)); !updated)
        return fail(updated.error());
    return input_.get();
}

std::int64_t LSEENDFeatureProvider::readyChunkCount() const {
    std::lock_guard guard(mutex_);
    return melQueue_.readyChunkCount();
}

void LSEENDFeatureProvider::flush(bool processNow) {
    std::lock_guard guard(mutex_);
    audioQueue_.appendRepeating(0.0f, flushSampleCount_);
    const std::int64_t chunk = audioQueue_.chunkFloats();
    const std::int64_t pending =
        std::max<std::int64_t>(0, audioQueue_.pendingCount() - audioQueue_.contextFloats()) % chunk;
    audioQueue_.appendRepeating(0.0f, (chunk - pending) % chunk);
    if (processNow)
        processPendingAudioLocked();
}

Result<LSEENDFeatureProvider::Snapshot> LSEENDFeatureProvider::snapshot() const {
    std::lock_guard guard(mutex_);
    auto state = input_->state().copy();
    if (!state)
        return fail(state.error());
    return Snapshot{std::move(*state), melQueue_, audioQueue_, cmnMean_, cmnCount_, decoderMaskEnd_};
}

void LSEENDFeatureProvider::restore(const Snapshot& snapshot, bool keepingModelState) {
    std::lock_guard guard(mutex_);
    // The snapshot keeps its own arrays, so that it can be restored again.
    if (!keepingModelState) {
        auto state = snapshot.state.copy();
        input_->setState(state ? std::move(*state) : snapshot.state);
    }
    melQueue_ = snapshot.melQueue;
    audioQueue_ = snapshot.audioQueue;
    cmnMean_ = snapshot.cmnMean;
    cmnCount_ = snapshot.cmnCount;
    decoderMaskEnd_ = snapshot.decoderMaskEnd;
}

void LSEENDFeatureProvider::reset() {
    std::lock_guard guard(mutex_);
    std::fill(cmnMean_.begin(), cmnMean_.end(), 0.0f);
    cmnCount_ = 0;
    decoderMaskEnd_ = 0;
    melQueue_.reset();
    audioQueue_.reset();
    input_->resetState();
}

}  // namespace korvane::speech
