#include "speech/tts/chatterbox/chatterbox_alignment_analyzer.h"

#include <algorithm>
#include <array>

namespace korvane::speech {

ChatterboxAlignmentAnalyzer::ChatterboxAlignmentAnalyzer(std::int64_t textStart,
                                                         std::int64_t textEnd,
                                                         std::int64_t eosIndex)
    : textStart_(textStart), textEnd_(std::max(textEnd, textStart)), eosIndex_(eosIndex) {}

void ChatterboxAlignmentAnalyzer::step(std::span<float> logits,
                                       std::span<const std::vector<float>> attention,
                                       std::optional<std::int64_t> lastToken) {
    const std::int64_t columns = textColumns();
    for (const auto& source : attention) {
        std::vector<float> row(static_cast<std::size_t>(columns), 0.0f);
        const auto available = static_cast<std::int64_t>(source.size());
        for (std::int64_t p = textStart_; p < std::min(textEnd_, available); ++p)
            row[static_cast<std::size_t>(p - textStart_)] = source[static_cast<std::size_t>(p)];
        // At step k only text columns 0 to k may carry attention.
        for (std::int64_t c = currFramePos_ + 1; c < columns; ++c)
            row[static_cast<std::size_t>(c)] = 0.0f;
        alignment_.push_back(std::move(row));
    }

    std::int64_t cur = 0;
    if (!attention.empty() && !alignment_.empty()) {
        const auto& last = alignment_.back();
        for (std::size_t c = 1; c < last.size(); ++c) {
            if (last[c] > last[static_cast<std::size_t>(cur)])
                cur = static_cast<std::int64_t>(c);
        }
    }
    if (const std::int64_t jump = cur - textPosition_; jump >= -3 && jump <= 6)
        textPosition_ = cur;

    if (!started_) {
        float tail = 0.0f;
        for (std::size_t r = alignment_.size() >= 2 ? alignment_.size() - 2 : 0;
             r < alignment_.size(); ++r) {
            const auto& row = alignment_[r];
            for (std::size_t c = row.size() >= 2 ? row.size() - 2 : 0; c < row.size(); ++c)
                tail = std::max(tail, row[c]);
        }
        float head = 0.0f;
        for (const auto& row : alignment_) {
            for (std::size_t c = 0; c < std::min<std::size_t>(4, row.size()); ++c)
                head = std::max(head, row[c]);
        }
        started_ = !(tail > 0.1f || head < 0.5f);
    }

    if (!complete_)
        complete_ = textPosition_ >= columns - 3;

    bool longTail = false;
    bool alignmentRepetition = false;
    if (complete_) {
        if (!completedAt_)
            completedAt_ = alignment_.size();
        std::array<float, 3> sums{0.0f, 0.0f, 0.0f};
        float repetition = 0.0f;
        for (std::size_t r = *completedAt_; r < alignment_.size(); ++r) {
            const auto& row = alignment_[r];
            const std::size_t tailStart = row.size() >= 3 ? row.size() - 3 : 0;
            for (std::size_t c = tailStart; c < row.size(); ++c)
                sums[c - tailStart] += row[c];
            if (columns >= 6) {
                float best = 0.0f;
                const auto head =
                    std::min<std::size_t>(row.size(), static_cast<std::size_t>(columns - 5));
                for (std::size_t c = 0; c < head; ++c)
                    best = std::max(best, row[c]);
                repetition += best;
            }
        }
        longTail = *std::max_element(sums.begin(), sums.end()) >= 5.0f;
        alignmentRepetition = columns >= 6 && repetition > 5.0f;
    }

    if (lastToken) {
        generatedTokens_.push_back(*lastToken);
        if (generatedTokens_.size() > 8)
            generatedTokens_.erase(generatedTokens_.begin(), generatedTokens_.end() - 8);
    }
    const bool tokenRepetition =
        generatedTokens_.size() >= 3 && generatedTokens_[generatedTokens_.size() - 1] ==
                                            generatedTokens_[generatedTokens_.size() - 2];

    const bool eosInRange = eosIndex_ >= 0 && eosIndex_ < static_cast<std::int64_t>(logits.size());
    if (eosInRange && columns >= 6 && cur < columns - 3)
        logits[static_cast<std::size_t>(eosIndex_)] = -kForcedLogit;
    if (longTail || alignmentRepetition || tokenRepetition) {
        std::fill(logits.begin(), logits.end(), -kForcedLogit);
        if (eosInRange)
            logits[static_cast<std::size_t>(eosIndex_)] = kForcedLogit;
    }
    ++currFramePos_;
}

}  // namespace korvane::speech
