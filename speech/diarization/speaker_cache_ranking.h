#pragma once

// How the streaming diarizers (Sortformer, Nemotron 3) choose what stays in an overflowing
// speaker cache. Each of the X cached frames is scored per speaker from its probabilities p
// (with theta the score threshold): ln max(p, theta) - ln max(1 - p, theta) + ln 2, plus the sum
// over the frame's speakers of ln max(1 - p, theta). A speaker's frames it is silent in
// (p <= 0.5) drop out, and so do its non-positive scores once it has minPos positive ones; the
// newest frames (from the cache length on) gain a small bonus; each speaker's best frames get a
// strong then a weak boost; and the cache length's best (frame, speaker) pairs are kept, ranked by
// score with ties to the smaller speaker-major position, together with reserved silence frames
// that always win. The kept frames come back sorted by that position, so the new cache holds
// speaker 0's frames in time order, then speaker 1's, each block ending in its silence entries,
// with disabled entries last.
//
// Pure functions over flat frame-major arrays. A probability that is not a number counts as no
// speech.

#include <cstdint>
#include <span>
#include <vector>

namespace korvane::speech {

struct SpeakerCacheRanking {
    std::int64_t numSpeakers = 4;
    // K, the cache length compression restores.
    std::int64_t cacheLength = 188;
    // m, silence entries reserved per speaker.
    std::int64_t silenceFramesPerSpeaker = 3;
    float predScoreThreshold = 0.25f;
    float scoresBoostLatest = 0.05f;
    float strongBoostRate = 0.75f;
    float weakBoostRate = 1.5f;
    float minPosScoresRate = 0.5f;
    std::int64_t maxIndex = 99999;

    // X x n scores of X frames' probabilities.
    std::vector<float> logPredScores(std::span<const float> predictions, std::int64_t frames) const;
    // Sets to -infinity what cannot represent its speaker.
    void disableLowScores(std::span<const float> predictions, std::vector<float>& scores,
                          std::int64_t frames, std::int64_t minPositive) const;
    // Adds scale x ln 2 to each speaker's min(frames, k) best scores that are not -infinity
    // (equal scores: the earlier frame first); all picks are made before any score changes.
    void boostTopkScores(std::vector<float>& scores, std::int64_t frames, std::int64_t k,
                         float scale) const;
    // For the K cache entries, the frame each keeps (sorted by speaker-major position), or -1
    // for a disabled entry: an unfilled or -infinity slot, or one of the reserved silence
    // frames (a frame at or past `frames`). `scores` covers frames + m rows.
    std::vector<std::int64_t> topkIndices(std::span<const float> scores,
                                          std::int64_t framesWithSilence,
                                          std::int64_t frames) const;
    // The whole choice for X > K frames: scores, disabling, the newest bonus, both boosts, the
    // reserved silence and the ranking.
    std::vector<std::int64_t> chooseFrames(std::span<const float> predictions,
                                           std::int64_t frames) const;

    // The per-speaker budget, K / n - m, and the counts drawn from it.
    std::int64_t strongCount() const;
    std::int64_t weakCount() const;
    std::int64_t minPositiveCount() const;

    // The ranking of a diarizer configuration holding the cache fields under their usual names
    // (spkcacheLen, spkcacheSilFramesPerSpk, predScoreThreshold, ..., maxIndex).
    template <class Config>
    static SpeakerCacheRanking of(const Config& config, std::int64_t numSpeakers) {
        return {numSpeakers,
                config.spkcacheLen,
                config.spkcacheSilFramesPerSpk,
                config.predScoreThreshold,
                config.scoresBoostLatest,
                config.strongBoostRate,
                config.weakBoostRate,
                config.minPosScoresRate,
                Config::maxIndex};
    }
};

}  // namespace korvane::speech
