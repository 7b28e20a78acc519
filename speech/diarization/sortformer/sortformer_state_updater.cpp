#include "speech/diarization/sortformer/sortformer_state_updater.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "speech/diarization/sortformer/sortformer_error.h"
#include "speech/diarization/speaker_cache_ranking.h"

namespace korvane::speech {

namespace {

constexpr std::int64_t kSpeakers = SortformerConfig::numSpeakers;
constexpr std::int64_t kDims = SortformerConfig::preEncoderDims;

Unexpected<Error> shortPredictions(const std::string& what, std::int64_t needed,
                                   std::size_t have) {
    return fail(SortformerError::make(SortformerError::Kind::insufficientPredsLength,
                                      fmt::format("{}{} > {}", what, needed, have))
                    .toError());
}

std::span<const float> framesOf(std::span<const float> values, std::int64_t first,
                                std::int64_t count, std::int64_t width) {
    return values.subspan(static_cast<std::size_t>(first * width),
                          static_cast<std::size_t>(count * width));
}

}  // namespace

SortformerStreamingState SortformerStreamingState::initial(const SortformerConfig& config) {
    SortformerStreamingState state;
    state.spkcache.reserve(static_cast<std::size_t>((config.spkcacheLen + config.spkcacheUpdatePeriod) * kDims));
    state.fifo.reserve(static_cast<std::size_t>((config.fifoLen + config.chunkLen) * kDims));
    state.meanSilenceEmbedding.assign(static_cast<std::size_t>(kDims), 0.0f);
    return state;
}

SortformerStreamingState SortformerStreamingState::cleared() {
    return {};
}

void elementwiseLog(std::span<const float> values, std::span<float> out) {
    for (std::size_t i = 0; i < values.size() && i < out.size(); ++i)
        out[i] = std::log(values[i]);
}

std::vector<float> sigmoid(std::span<const float> values) {
    std::vector<float> out(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        out[i] = 1.0f / (1.0f + std::exp(-values[i]));
    return out;
}

Result<StreamingUpdateResult> SortformerStateUpdater::streamingUpdate(
    SortformerStreamingState& state, std::span<const float> chunkEmbeddings,
    std::span<const float> predictions, std::int64_t leftContext,
    std::int64_t rightContext) const {
    const std::int64_t cached = state.spkcacheLength;
    const std::int64_t queued = state.fifoLength;
    const std::int64_t n = kSpeakers;
    if (queued > 0) {
        const std::int64_t needed = (cached + queued) * n;
        if (static_cast<std::int64_t>(predictions.size()) < needed) {
            return shortPredictions("Not enough predictions for FIFO in streaming update: ",
                                    needed, predictions.size());
        }
        // The model has re-estimated the FIFO's frames.
        const auto fresh = framesOf(predictions, cached, queued, n);
        state.fifoPreds = std::vector<float>(fresh.begin(), fresh.end());
    }
    const auto chunkFrames = static_cast<std::int64_t>(chunkEmbeddings.size()) / kDims;
    const std::int64_t core = chunkFrames - leftContext - rightContext;
    if (core < 0 || leftContext < 0 || rightContext < 0 ||
        static_cast<std::int64_t>(chunkEmbeddings.size()) < (leftContext + core) * kDims) {
        return fail(SortformerError::make(
                        SortformerError::Kind::insufficientChunkLength,
                        fmt::format("Not enough chunk embeddings for streaming update: {} > {}",
                                    (leftContext + std::max<std::int64_t>(core, 0)) * kDims,
                                    chunkEmbeddings.size()))
                        .toError());
    }
    const std::int64_t begin = cached + queued + leftContext;
    const std::int64_t end = begin + core;
    const std::int64_t tail = end + rightContext;
    if (static_cast<std::int64_t>(predictions.size()) < tail * n) {
        if (static_cast<std::int64_t>(predictions.size()) < end * n) {
            return shortPredictions("Not enough predictions for chunk in streaming update: ",
                                    end * n, predictions.size());
        }
        return shortPredictions("Not enough predictions for tentative predictions in streaming "
                                "update: ",
                                tail * n, predictions.size());
    }
    StreamingUpdateResult result;
    const auto confirmed = framesOf(predictions, begin, core, n);
    const auto tentative = framesOf(predictions, end, rightContext, n);
    result.confirmed.assign(confirmed.begin(), confirmed.end());
    result.tentative.assign(tentative.begin(), tentative.end());

    const auto coreEmbeddings = framesOf(chunkEmbeddings, leftContext, core, kDims);
    state.fifo.insert(state.fifo.end(), coreEmbeddings.begin(), coreEmbeddings.end());
    state.fifoLength += core;
    if (!state.fifoPreds)
        state.fifoPreds.emplace();
    state.fifoPreds->insert(state.fifoPreds->end(), confirmed.begin(), confirmed.end());

    if (state.fifoLength <= config_.fifoLen)
        return result;
    const std::int64_t pop = std::min(
        std::max(state.fifoLength - config_.fifoLen, config_.spkcacheUpdatePeriod), state.fifoLength);
    const std::vector<float> poppedEmbeddings(state.fifo.begin(), state.fifo.begin() + pop * kDims);
    const std::vector<float> poppedPredictions(state.fifoPreds->begin(),
                                               state.fifoPreds->begin() + pop * n);
    updateSilenceProfile(state, poppedEmbeddings, poppedPredictions, pop);
    state.fifo.erase(state.fifo.begin(), state.fifo.begin() + pop * kDims);
    state.fifoPreds->erase(state.fifoPreds->begin(), state.fifoPreds->begin() + pop * n);
    state.fifoLength -= pop;
    state.spkcache.insert(state.spkcache.end(), poppedEmbeddings.begin(), poppedEmbeddings.end());
    state.spkcacheLength += pop;
    if (state.spkcachePreds)
        state.spkcachePreds->insert(state.spkcachePreds->end(), poppedPredictions.begin(),
                                    poppedPredictions.end());
    if (state.spkcacheLength > config_.spkcacheLen) {
        if (!state.spkcachePreds) {
            // This step's predictions for the frames that were in the cache come first.
            std::vector<float> preds(predictions.begin(), predictions.begin() + cached * n);
            preds.insert(preds.end(), poppedPredictions.begin(), poppedPredictions.end());
            state.spkcachePreds = std::move(preds);
        }
        compressSpeakerCache(state);
    }
    return result;
}

void SortformerStateUpdater::updateSilenceProfile(SortformerStreamingState& state,
                                                  std::span<const float> embeddings,
                                                  std::span<const float> predictions,
                                                  std::int64_t frames) const {
    for (std::int64_t i = 0; i < frames; ++i) {
        float sum = 0;
        for (std::int64_t k = 0; k < kSpeakers; ++k) {
            const auto at = static_cast<std::size_t>(i * kSpeakers + k);
            if (at < predictions.size())
                sum += predictions[at];
        }
        // A sum equal to the threshold is not silence (and NaN never is).
        if (!(sum < config_.silenceThreshold))
            continue;
        const auto count = static_cast<float>(state.silenceFrameCount);
        for (std::int64_t j = 0; j < kDims; ++j) {
            const auto at = static_cast<std::size_t>(i * kDims + j);
            if (at >= embeddings.size() || static_cast<std::size_t>(j) >= state.meanSilenceEmbedding.size())
                break;
            auto& mean = state.meanSilenceEmbedding[static_cast<std::size_t>(j)];
            mean = (mean * count + embeddings[at]) / (count + 1);
        }
        ++state.silenceFrameCount;
    }
}

void SortformerStateUpdater::compressSpeakerCache(SortformerStreamingState& state) const {
    if (!state.spkcachePreds)
        return;
    const auto ranking = SpeakerCacheRanking::of(config_, kSpeakers);
    const std::vector<std::int64_t> chosen =
        ranking.chooseFrames(*state.spkcachePreds, state.spkcacheLength);
    const std::int64_t k = config_.spkcacheLen;
    std::vector<float> cache(static_cast<std::size_t>(k * kDims), 0.0f);
    // Room for the next move into the cache, so that ordinary updates do not reallocate.
    cache.reserve(static_cast<std::size_t>((k + config_.spkcacheUpdatePeriod) * kDims));
    std::vector<float> preds(static_cast<std::size_t>(k * kSpeakers), 0.0f);
    for (std::size_t slot = 0; slot < chosen.size(); ++slot) {
        float* embedding = cache.data() + slot * kDims;
        if (chosen[slot] < 0) {
            std::copy(state.meanSilenceEmbedding.begin(), state.meanSilenceEmbedding.end(), embedding);
            continue;
        }
        const auto frame = static_cast<std::size_t>(chosen[slot]);
        std::copy_n(state.spkcache.begin() + static_cast<std::ptrdiff_t>(frame * kDims), kDims, embedding);
        std::copy_n(state.spkcachePreds->begin() + static_cast<std::ptrdiff_t>(frame * kSpeakers),
                    kSpeakers, preds.begin() + static_cast<std::ptrdiff_t>(slot * kSpeakers));
    }
    state.spkcache = std::move(cache);
    state.spkcacheLength = k;
    state.spkcachePreds = std::move(preds);
}

}  // namespace korvane::speech
