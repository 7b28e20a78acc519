#include "speech/diarization/nemotron3/nemotron3_diarizer.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/time/clock.h"
#include "speech/diarization/nemotron3/nemotron3_error.h"

namespace korvane::speech {

namespace {

// Left context rounded half up, right context rounded up, in model frames.
std::int64_t nemotron3ContextFrames(std::int64_t melFrames, bool roundUp) {
    const std::int64_t sub = Nemotron3Config::subsamplingFactor;
    return roundUp ? (melFrames + sub - 1) / sub : (melFrames + sub / 2) / sub;
}

double nemotron3Elapsed(MonotonicTime start) {
    return std::chrono::duration<double>(systemClock().monotonicNow() - start).count();
}

std::int64_t nemotron3PendingFrames(const std::vector<Nemotron3ChunkResult>& results) {
    std::int64_t frames = 0;
    for (const auto& result : results)
        frames += result.frameCount;
    return frames;
}

}  // namespace

Nemotron3Diarizer::Nemotron3Diarizer(const Nemotron3Config& config, std::shared_ptr<Nemotron3Models> models)
    : config_(config),
      models_(std::move(models)),
      updater_(config, models_->silenceEmbedding()),
      state_(Nemotron3StreamingState::initial(config)),
      frontend_(config) {}

void Nemotron3Diarizer::reset() {
    state_ = Nemotron3StreamingState::initial(config_);
    frontend_.reset();
    streamFinished_ = false;
    streamedFrameCount_ = 0;
    pending_.clear();
}

Result<void> Nemotron3Diarizer::addAudio(std::span<const float> samples) {
    if (streamFinished_)
        return fail(Nemotron3Error::invalidState("audio added after finish(); call reset() first").toError());
    frontend_.append(samples);
    return {};
}

Result<Nemotron3ChunkResult> Nemotron3Diarizer::runChunk(const Nemotron3Chunk& chunk, PipelineProfile* profile) {
    MonotonicTime start = systemClock().monotonicNow();
    auto output = config_.splitGraph ? models_->runSplit(chunk.features, chunk.length, state_)
                                     : models_->run(chunk.features, chunk.length, state_);
    if (!output)
        return fail(output.error());
    if (profile) {
        profile->inferenceSeconds += nemotron3Elapsed(start);
        profile->inputPrepSeconds += output->inputPrepSeconds;
        profile->predictSeconds += output->predictSeconds;
        profile->readbackSeconds += output->readbackSeconds;
    }
    start = systemClock().monotonicNow();
    auto result = updater_.update(state_, output->chunkEmbeddings, output->chunkLength, output->predictions,
                                  output->highResPredictions, nemotron3ContextFrames(chunk.leftContext, false),
                                  nemotron3ContextFrames(chunk.rightContext, true));
    if (profile)
        profile->stateUpdateSeconds += nemotron3Elapsed(start);
    return result;
}

Result<std::vector<Nemotron3ChunkResult>> Nemotron3Diarizer::drain(bool isFinal) {
    std::vector<Nemotron3ChunkResult> results = std::move(pending_);
    pending_.clear();
    while (auto chunk = frontend_.nextChunk(isFinal)) {
        auto result = runChunk(*chunk, nullptr);
        if (!result) {
            // What the earlier chunks made is handed out by the next call.
            pending_ = std::move(results);
            return fail(result.error());
        }
        if (isFinal) {
            const std::int64_t left =
                frontend_.melFramesComputed() - streamedFrameCount_ - nemotron3PendingFrames(results);
            if (left < result->frameCount) {
                result->frameCount = std::max<std::int64_t>(left, 0);
                result->probabilities.resize(static_cast<std::size_t>(result->frameCount * result->numSpeakers));
            }
        }
        results.push_back(std::move(result).value());
    }
    streamedFrameCount_ += nemotron3PendingFrames(results);
    return results;
}

Result<std::vector<Nemotron3ChunkResult>> Nemotron3Diarizer::process() {
    return drain(false);
}

Result<std::vector<Nemotron3ChunkResult>> Nemotron3Diarizer::finish() {
    if (streamFinished_ && pending_.empty())
        return std::vector<Nemotron3ChunkResult>();
    streamFinished_ = true;
    return drain(true);
}

Result<Nemotron3ChunkResult> Nemotron3Diarizer::processChunk(std::span<const float> features, std::int64_t length,
                                                             std::int64_t leftContext, std::int64_t rightContext) {
    Nemotron3Chunk chunk;
    chunk.features.assign(features.begin(), features.end());
    chunk.length = length;
    chunk.leftContext = leftContext;
    chunk.rightContext = rightContext;
    return runChunk(chunk, nullptr);
}

Result<Nemotron3Diarizer::Probabilities> Nemotron3Diarizer::processComplete(
    std::span<const float> samples, const std::optional<std::vector<bool>>& speechMask) {
    reset();
    const MonotonicTime total = systemClock().monotonicNow();
    PipelineProfile profile;
    MonotonicTime stage = systemClock().monotonicNow();
    auto loader = Nemotron3FeatureLoader::forRecording(config_, samples);
    profile.melSeconds = nemotron3Elapsed(stage);
    const std::int64_t n = Nemotron3Config::numSpeakers;
    const std::int64_t frames = loader.featureLength();
    Probabilities result;
    result.values.reserve(static_cast<std::size_t>(frames * n));
    for (;;) {
        stage = systemClock().monotonicNow();
        const std::int64_t coreStart = loader.coreStart();
        auto chunk = loader.next();
        profile.chunkSliceSeconds += nemotron3Elapsed(stage);
        if (!chunk)
            break;
        if (speechMask) {
            const std::int64_t coreEnd =
                std::min({coreStart + config_.chunkLen * Nemotron3Config::subsamplingFactor, frames,
                          static_cast<std::int64_t>(speechMask->size())});
            bool speech = false;
            for (std::int64_t f = coreStart; f < coreEnd && !speech; ++f)
                speech = (*speechMask)[static_cast<std::size_t>(f)];
            if (!speech) {
                // As many zero frames as the chunk's core would have given.
                const std::int64_t left = nemotron3ContextFrames(chunk->leftContext, false);
                const std::int64_t right = nemotron3ContextFrames(chunk->rightContext, true);
                const std::int64_t valid = (chunk->length + Nemotron3Config::subsamplingFactor - 1) /
                                           Nemotron3Config::subsamplingFactor;
                const std::int64_t core =
                    std::min(std::max<std::int64_t>(valid - left, 0), config_.chunkFrames() - left - right);
                result.values.resize(result.values.size() +
                                         static_cast<std::size_t>(Nemotron3Config::upsampleFactor * core * n),
                                     0.0f);
                ++profile.skippedChunks;
                continue;
            }
        }
        auto chunkResult = runChunk(*chunk, &profile);
        if (!chunkResult)
            return fail(chunkResult.error());
        stage = systemClock().monotonicNow();
        result.values.insert(result.values.end(), chunkResult->probabilities.begin(),
                             chunkResult->probabilities.end());
        profile.outputAppendSeconds += nemotron3Elapsed(stage);
        ++profile.chunkCount;
    }
    profile.totalSeconds = nemotron3Elapsed(total);
    lastProfile_ = profile;
    result.frameCount = std::min(static_cast<std::int64_t>(result.values.size()) / n, frames);
    result.values.resize(static_cast<std::size_t>(result.frameCount * n));
    return result;
}

Result<std::vector<Nemotron3Segment>> Nemotron3Diarizer::segments(std::span<const float> probabilities,
                                                                  std::int64_t frameCount,
                                                                  std::int64_t numSpeakers, float threshold,
                                                                  float frameDuration, float minDuration) {
    if (frameCount < 0 || numSpeakers < 0 ||
        static_cast<__int128>(frameCount) * numSpeakers > static_cast<__int128>(probabilities.size())) {
        return fail(Nemotron3Error::invalidState(
                        fmt::format("{} frames of {} speakers from {} probabilities", frameCount,
                                    numSpeakers, probabilities.size()))
                        .toError());
    }
    std::vector<Nemotron3Segment> found;
    for (std::int64_t s = 0; s < numSpeakers; ++s) {
        std::int64_t start = -1;
        for (std::int64_t t = 0; t <= frameCount; ++t) {
            const bool active = t < frameCount &&
                                probabilities[static_cast<std::size_t>(t * numSpeakers + s)] > threshold;
            if (active && start < 0) {
                start = t;
            } else if (!active && start >= 0) {
                if (frameDuration * static_cast<float>(t - start) >= minDuration) {
                    found.push_back({s, frameDuration * static_cast<float>(start),
                                     frameDuration * static_cast<float>(t)});
                }
                start = -1;
            }
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Nemotron3Segment& a, const Nemotron3Segment& b) {
        return a.startSeconds < b.startSeconds;
    });
    return found;
}

}  // namespace korvane::speech
