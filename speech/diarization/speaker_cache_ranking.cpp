#include "speech/diarization/speaker_cache_ranking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace korvane::speech {

namespace {

constexpr float kRankingLn2 = 0.6931472f;
constexpr float kRankingNegativeInfinity = -std::numeric_limits<float>::infinity();

// A probability that is not a number ranks as silence.
float rankedProbability(float p) {
    return std::isnan(p) ? 0.0f : p;
}

}  // namespace

std::int64_t SpeakerCacheRanking::strongCount() const {
    const auto budget = static_cast<float>(cacheLength / numSpeakers - silenceFramesPerSpeaker);
    return static_cast<std::int64_t>(budget * strongBoostRate);
}

std::int64_t SpeakerCacheRanking::weakCount() const {
    const auto budget = static_cast<float>(cacheLength / numSpeakers - silenceFramesPerSpeaker);
    return static_cast<std::int64_t>(budget * weakBoostRate);
}

std::int64_t SpeakerCacheRanking::minPositiveCount() const {
    const auto budget = static_cast<float>(cacheLength / numSpeakers - silenceFramesPerSpeaker);
    return static_cast<std::int64_t>(budget * minPosScoresRate);
}

std::vector<float> SpeakerCacheRanking::logPredScores(std::span<const float> predictions,
                                                      std::int64_t frames) const {
    const std::int64_t n = numSpeakers;
    const float theta = predScoreThreshold;
    std::vector<float> scores(static_cast<std::size_t>(frames * n));
    std::vector<float> lq(static_cast<std::size_t>(n));
    for (std::int64_t t = 0; t < frames; ++t) {
        float sum = 0;
        for (std::int64_t k = 0; k < n; ++k) {
            const float p = rankedProbability(predictions[static_cast<std::size_t>(t * n + k)]);
            lq[static_cast<std::size_t>(k)] = std::log(1 - std::min(std::max(p, 0.0f), 1 - theta));
            sum += lq[static_cast<std::size_t>(k)];
        }
        for (std::int64_t k = 0; k < n; ++k) {
            const float p = rankedProbability(predictions[static_cast<std::size_t>(t * n + k)]);
            scores[static_cast<std::size_t>(t * n + k)] =
                std::log(std::max(p, theta)) - lq[static_cast<std::size_t>(k)] + kRankingLn2 + sum;
        }
    }
    return scores;
}

void SpeakerCacheRanking::disableLowScores(std::span<const float> predictions,
                                           std::vector<float>& scores, std::int64_t frames,
                                           std::int64_t minPositive) const {
    const std::int64_t n = numSpeakers;
    std::vector<std::int64_t> positive(static_cast<std::size_t>(n), 0);
    for (std::int64_t t = 0; t < frames; ++t) {
        for (std::int64_t k = 0; k < n; ++k) {
            const auto at = static_cast<std::size_t>(t * n + k);
            if (rankedProbability(predictions[at]) > 0.5f && scores[at] > 0)
                ++positive[static_cast<std::size_t>(k)];
        }
    }
    for (std::int64_t t = 0; t < frames; ++t) {
        for (std::int64_t k = 0; k < n; ++k) {
            const auto at = static_cast<std::size_t>(t * n + k);
            if (!(rankedProbability(predictions[at]) > 0.5f))
                scores[at] = kRankingNegativeInfinity;
            else if (scores[at] <= 0 && positive[static_cast<std::size_t>(k)] >= minPositive)
                scores[at] = kRankingNegativeInfinity;
        }
    }
}

void SpeakerCacheRanking::boostTopkScores(std::vector<float>& scores, std::int64_t frames,
                                          std::int64_t k, float scale) const {
    if (k <= 0 || frames <= 0)
        return;
    const std::int64_t n = numSpeakers;
    std::vector<std::int64_t> order;
    for (std::int64_t speaker = 0; speaker < n; ++speaker) {
        order.clear();
        for (std::int64_t t = 0; t < frames; ++t) {
            if (scores[static_cast<std::size_t>(t * n + speaker)] != kRankingNegativeInfinity)
                order.push_back(t);
        }
        const auto picks = static_cast<std::size_t>(std::min<std::int64_t>(k, static_cast<std::int64_t>(order.size())));
        std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(picks), order.end(),
                          [&](std::int64_t a, std::int64_t b) {
                              const float sa = scores[static_cast<std::size_t>(a * n + speaker)];
                              const float sb = scores[static_cast<std::size_t>(b * n + speaker)];
                              return sa > sb || (sa == sb && a < b);
                          });
        for (std::size_t i = 0; i < picks; ++i)
            scores[static_cast<std::size_t>(order[i] * n + speaker)] += scale * kRankingLn2;
    }
}

std::vector<std::int64_t> SpeakerCacheRanking::topkIndices(std::span<const float> scores,
                                                           std::int64_t framesWithSilence,
                                                           std::int64_t frames) const {
    const std::int64_t n = numSpeakers;
    const std::int64_t k = cacheLength;
    if (k < 1)
        return {};
    const std::int64_t candidates = framesWithSilence * n;
    // Positions are speaker-major: frame i of speaker s sits at s x frames' + i.
    const auto scoreAt = [&](std::int64_t position) {
        const std::int64_t speaker = position / framesWithSilence;
        const std::int64_t frame = position % framesWithSilence;
        return scores[static_cast<std::size_t>(frame * n + speaker)];
    };
    std::vector<std::int64_t> positions(static_cast<std::size_t>(candidates));
    std::iota(positions.begin(), positions.end(), 0);
    const auto kept = static_cast<std::size_t>(std::min(candidates, k));
    std::partial_sort(positions.begin(), positions.begin() + static_cast<std::ptrdiff_t>(kept),
                      positions.end(), [&](std::int64_t a, std::int64_t b) {
                          const float sa = scoreAt(a), sb = scoreAt(b);
                          return sa > sb || (sa == sb && a < b);
                      });
    std::vector<std::int64_t> slots(static_cast<std::size_t>(k), maxIndex);
    for (std::size_t i = 0; i < kept; ++i) {
        if (scoreAt(positions[i]) != kRankingNegativeInfinity)
            slots[i] = positions[i];
    }
    std::sort(slots.begin(), slots.end());
    for (auto& slot : slots) {
        if (slot == maxIndex) {
            slot = -1;
            continue;
        }
        slot %= framesWithSilence;
        if (slot >= frames)
            slot = -1;
    }
    return slots;
}

std::vector<std::int64_t> SpeakerCacheRanking::chooseFrames(std::span<const float> predictions,
                                                            std::int64_t frames) const {
    const std::int64_t n = numSpeakers;
    std::vector<float> scores = logPredScores(predictions, frames);
    disableLowScores(predictions, scores, frames, minPositiveCount());
    for (std::int64_t t = cacheLength; t < frames; ++t) {
        for (std::int64_t k = 0; k < n; ++k) {
            auto& score = scores[static_cast<std::size_t>(t * n + k)];
            if (score != kRankingNegativeInfinity)
                score += scoresBoostLatest;
        }
    }
    boostTopkScores(scores, frames, strongCount(), 2);
    boostTopkScores(scores, frames, weakCount(), 1);
    const std::int64_t withSilence = frames + silenceFramesPerSpeaker;
    scores.resize(static_cast<std::size_t>(withSilence * n), std::numeric_limits<float>::infinity());
    return topkIndices(scores, withSilence, frames);
}

}  // namespace korvane::speech
