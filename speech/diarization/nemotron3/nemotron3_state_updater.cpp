#include "speech/diarization/nemotron3/nemotron3_state_updater.h"

#include <fmt/core.h>

#include <algorithm>

#include "speech/diarization/nemotron3/nemotron3_error.h"
#include "speech/diarization/speaker_cache_ranking.h"

namespace korvane::speech {

namespace {

constexpr std::int64_t kNemotronD = Nemotron3Config::preEncoderDims;
constexpr std::int64_t kNemotronN = Nemotron3Config::numSpeakers;
constexpr std::int64_t kNemotronU = Nemotron3Config::upsampleFactor;

std::span<const float> nemotronRows(std::span<const float> values, std::int64_t first, std::int64_t count,
                                    std::int64_t width) {
    return values.subspan(static_cast<std::size_t>(first * width), static_cast<std::size_t>(count * width));
}

}  // namespace

Nemotron3StreamingState Nemotron3StreamingState::initial(const Nemotron3Config& config) {
    Nemotron3StreamingState state;
    state.spkcache.assign(static_cast<std::size_t>(config.spkcacheLen * kNemotronD), 0.0f);
    state.spkcachePreds.assign(static_cast<std::size_t>(config.spkcacheLen * kNemotronN), 0.0f);
    state.fifo.assign(static_cast<std::size_t>(config.fifoLen * kNemotronD), 0.0f);
    state.fifoPreds.assign(static_cast<std::size_t>(config.fifoLen * kNemotronN), 0.0f);
    return state;
}

Nemotron3StateUpdater::Nemotron3StateUpdater(Nemotron3Config config, std::vector<float> silenceEmbedding)
    : config_(std::move(config)), silenceEmbedding_(std::move(silenceEmbedding)) {
    silenceEmbedding_.resize(static_cast<std::size_t>(kNemotronD), 0.0f);
}

Result<Nemotron3ChunkResult> Nemotron3StateUpdater::update(
    Nemotron3StreamingState& state, std::span<const float> chunkEmbeddings, std::int64_t chunkLength,
    std::span<const float> predictions, std::span<const float> highResPredictions,
    std::int64_t leftContext, std::int64_t rightContext) const {
    const std::int64_t ls = state.spkcacheLength;
    const std::int64_t lf = state.fifoLength;
    const std::int64_t maxCore = config_.chunkFrames() - leftContext - rightContext;
    const std::int64_t a = std::min(std::max<std::int64_t>(chunkLength - leftContext, 0), maxCore);
    const std::int64_t rows = ls + lf + leftContext + std::max<std::int64_t>(a, 0);
    if (a < 0 || leftContext < 0 ||
        static_cast<std::int64_t>(predictions.size()) < rows * kNemotronN ||
        static_cast<std::int64_t>(highResPredictions.size()) < rows * kNemotronU * kNemotronN ||
        static_cast<std::int64_t>(chunkEmbeddings.size()) < (leftContext + a) * kNemotronD) {
        return fail(Nemotron3Error::inferenceFailed(
                        fmt::format("outputs too short for a cache of {}, a FIFO of {} and {} chunk frames",
                                    ls, lf, leftContext + std::max<std::int64_t>(a, 0)))
                        .toError());
    }
    const auto cachePreds = nemotronRows(predictions, 0, ls, kNemotronN);
    const auto fifoPreds = nemotronRows(predictions, ls, lf, kNemotronN);
    const auto chunkPreds = nemotronRows(predictions, ls + lf + leftContext, a, kNemotronN);
    Nemotron3ChunkResult result;
    const auto highRes = nemotronRows(highResPredictions, kNemotronU * (ls + lf + leftContext), kNemotronU * a, kNemotronN);
    result.probabilities.assign(highRes.begin(), highRes.end());
    result.frameCount = a * kNemotronU;

    // The FIFO extended by the chunk's core, with the model's fresh predictions for both.
    const std::int64_t k = lf + a;
    std::vector<float> embeddings(state.fifo.begin(), state.fifo.begin() + lf * kNemotronD);
    const auto core = nemotronRows(chunkEmbeddings, leftContext, a, kNemotronD);
    embeddings.insert(embeddings.end(), core.begin(), core.end());
    std::vector<float> preds(fifoPreds.begin(), fifoPreds.end());
    preds.insert(preds.end(), chunkPreds.begin(), chunkPreds.end());

    std::int64_t pop = 0;
    if (a == 0)
        pop = lf;
    else if (k > config_.fifoLen)
        pop = std::min(std::max(config_.spkcacheUpdatePeriod, k - config_.fifoLen), k);
    std::fill(state.fifo.begin(), state.fifo.end(), 0.0f);
    std::fill(state.fifoPreds.begin(), state.fifoPreds.end(), 0.0f);
    std::copy(embeddings.begin() + pop * kNemotronD, embeddings.end(), state.fifo.begin());
    std::copy(preds.begin() + pop * kNemotronN, preds.end(), state.fifoPreds.begin());
    state.fifoLength = k - pop;

    const std::int64_t x = ls + pop;
    if (x > config_.spkcacheLen) {
        std::vector<float> frames(state.spkcache.begin(), state.spkcache.begin() + ls * kNemotronD);
        frames.insert(frames.end(), embeddings.begin(), embeddings.begin() + pop * kNemotronD);
        std::vector<float> framePreds;
        if (state.spkcacheCompressed)
            framePreds.assign(state.spkcachePreds.begin(), state.spkcachePreds.begin() + ls * kNemotronN);
        else
            framePreds.assign(cachePreds.begin(), cachePreds.end());
        framePreds.insert(framePreds.end(), preds.begin(), preds.begin() + pop * kNemotronN);
        compressSpkcache(frames, framePreds, x, state.spkcache, state.spkcachePreds);
        state.spkcacheLength = config_.spkcacheLen;
        state.spkcacheCompressed = true;
    } else if (pop >= 1) {
        std::copy_n(embeddings.begin(), pop * kNemotronD, state.spkcache.begin() + ls * kNemotronD);
        std::copy_n(preds.begin(), pop * kNemotronN, state.spkcachePreds.begin() + ls * kNemotronN);
        state.spkcacheLength = x;
    }
    return result;
}

void Nemotron3StateUpdater::compressSpkcache(std::span<const float> embeddings,
                                             std::span<const float> predictions, std::int64_t frameCount,
                                             std::vector<float>& cache,
                                             std::vector<float>& cachePredictions) const {
    const auto ranking = SpeakerCacheRanking::of(config_, kNemotronN);
    const std::vector<std::int64_t> chosen = ranking.chooseFrames(predictions, frameCount);
    cache.assign(static_cast<std::size_t>(config_.spkcacheLen * kNemotronD), 0.0f);
    cachePredictions.assign(static_cast<std::size_t>(config_.spkcacheLen * kNemotronN), 0.0f);
    for (std::size_t slot = 0; slot < chosen.size(); ++slot) {
        auto embedding = cache.begin() + static_cast<std::ptrdiff_t>(slot * kNemotronD);
        if (chosen[slot] < 0) {
            std::copy(silenceEmbedding_.begin(), silenceEmbedding_.end(), embedding);
            continue;
        }
        const auto frame = static_cast<std::size_t>(chosen[slot]);
        std::copy_n(embeddings.begin() + static_cast<std::ptrdiff_t>(frame * kNemotronD), kNemotronD, embedding);
        std::copy_n(predictions.begin() + static_cast<std::ptrdiff_t>(frame * kNemotronN), kNemotronN,
                    cachePredictions.begin() + static_cast<std::ptrdiff_t>(slot * kNemotronN));
    }
}

}  // namespace korvane::speech
