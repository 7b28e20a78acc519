#include "speech/diarization/offline/sortformer/offline_sortformer_stitcher.h"

#include <algorithm>
#include <limits>

namespace korvane::speech {

namespace {

// Visits the permutations of `order` from position `depth` on, swapping each later element into
// place in turn: the identity comes first.
template <class Visit>
void visitStitcherPermutations(std::vector<std::int64_t>& order, std::size_t depth, Visit& visit) {
    if (depth == order.size()) {
        visit(order);
        return;
    }
    for (std::size_t at = depth; at < order.size(); ++at) {
        std::swap(order[depth], order[at]);
        visitStitcherPermutations(order, depth + 1, visit);
        std::swap(order[depth], order[at]);
    }
}

}  // namespace

OfflineSortformerStitcher::OfflineSortformerStitcher(const OfflineSortformerConfig& config,
                                                     std::int64_t totalMelFrames)
    : outputFrames_(config.windowOutputFrames),
      subsampling_(config.subsamplingFactor),
      speakers_(config.numSpeakers),
      overlapRaw_(std::min(config.windowOutputFrames - 1, config.overlapOutputFrames)),
      overlap_(std::max<std::int64_t>(0, overlapRaw_)),
      frames_((std::max<std::int64_t>(totalMelFrames, 0) + subsampling_ - 1) / subsampling_),
      matrix_(static_cast<std::size_t>(frames_ * speakers_), 0.0f),
      filled_(static_cast<std::size_t>(frames_), false) {}

void OfflineSortformerStitcher::add(std::span<const float> predictions, std::int64_t startMelFrame,
                                    std::int64_t validMelFrames) {
    const std::int64_t valid = std::min((validMelFrames + subsampling_ - 1) / subsampling_, outputFrames_);
    const std::int64_t first = startMelFrame / subsampling_;
    std::vector<std::int64_t> slotOf(static_cast<std::size_t>(speakers_));
    for (std::int64_t s = 0; s < speakers_; ++s)
        slotOf[static_cast<std::size_t>(s)] = s;
    if (windows_ > 0 && overlapRaw_ > 0) {
        const std::int64_t shared = std::min({frames_ - first, valid, overlap_});
        if (shared > 0)
            slotOf = bestSpeakerPermutation(
                std::span<const float>(matrix_).subspan(static_cast<std::size_t>(first * speakers_),
                                                        static_cast<std::size_t>(shared * speakers_)),
                predictions, shared, speakers_);
    }
    for (std::int64_t i = 0; i < valid && first + i < frames_; ++i) {
        const auto row = static_cast<std::size_t>(first + i);
        for (std::int64_t s = 0; s < speakers_; ++s) {
            const auto at = static_cast<std::size_t>(i * speakers_ + s);
            const float value = at < predictions.size() ? predictions[at] : 0.0f;
            float& cell = matrix_[row * static_cast<std::size_t>(speakers_) +
                                  static_cast<std::size_t>(slotOf[static_cast<std::size_t>(s)])];
            cell = filled_[row] ? (cell + value) * 0.5f : value;
        }
        filled_[row] = true;
    }
    ++windows_;
}

std::vector<std::int64_t> OfflineSortformerStitcher::bestSpeakerPermutation(std::span<const float> previous,
                                                                            std::span<const float> current,
                                                                            std::int64_t frameCount,
                                                                            std::int64_t speakerCount) {
    std::vector<std::int64_t> identity(static_cast<std::size_t>(std::max<std::int64_t>(speakerCount, 0)));
    for (std::size_t s = 0; s < identity.size(); ++s)
        identity[s] = static_cast<std::int64_t>(s);
    if (frameCount <= 0 || speakerCount <= 0)
        return identity;
    const auto needed = static_cast<std::size_t>(frameCount * speakerCount);
    if (previous.size() < needed || current.size() < needed)
        return identity;

    const auto s = static_cast<std::size_t>(speakerCount);
    std::vector<float> similarity(s * s, 0.0f);
    for (std::size_t i = 0; i < static_cast<std::size_t>(frameCount); ++i) {
        for (std::size_t j = 0; j < s; ++j) {
            const float a = previous[i * s + j];
            if (a == 0.0f)
                continue;
            for (std::size_t k = 0; k < s; ++k)
                similarity[j * s + k] += a * current[i * s + k];
        }
    }
    std::vector<std::int64_t> best = identity;
    float bestScore = std::numeric_limits<float>::lowest();
    std::vector<std::int64_t> order = identity;
    auto visit = [&](const std::vector<std::int64_t>& permutation) {
        float score = 0;
        for (std::size_t j = 0; j < s; ++j)
            score += similarity[j * s + static_cast<std::size_t>(permutation[j])];
        if (score > bestScore) {
            bestScore = score;
            best = permutation;
        }
    };
    visitStitcherPermutations(order, 0, visit);
    // best maps stitched slot j to new speaker best[j]; the result is its inverse.
    std::vector<std::int64_t> slotOf(s);
    for (std::size_t j = 0; j < s; ++j)
        slotOf[static_cast<std::size_t>(best[j])] = static_cast<std::int64_t>(j);
    return slotOf;
}

}  // namespace korvane::speech
