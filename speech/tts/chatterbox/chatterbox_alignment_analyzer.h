#pragma once

// ChatterboxAlignmentAnalyzer: watches the multilingual language model's alignment attention
// (how strongly each new speech position attends to each text position) and acts on the guided
// logits before every sampling. While the speech is short of the end of the text the stop token
// is suppressed (set to -32768); once the speech has reached the last text columns and lingers
// there (a long tail) or returns to earlier text, or when the same token comes twice in a row,
// every logit is set to -32768 and the stop token to 32768. Both values decide the draw at a
// temperature of 1 or less.
//
// One per synthesis call: stepped once before each sampling, first with the prefill's two rows,
// then with one decode row per step. Rows shorter than textEnd are padded with zeros; a row
// shorter than textStart reads as zeros. A value owned by its call; never shared.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace korvane::speech {

class ChatterboxAlignmentAnalyzer {
public:
    static constexpr float kForcedLogit = 32768.0f;

    ChatterboxAlignmentAnalyzer(std::int64_t textStart, std::int64_t textEnd,
                                std::int64_t eosIndex);

    // `attention`: the rows of this step, each over key positions 0, 1, 2, ...
    void step(std::span<float> logits, std::span<const std::vector<float>> attention,
              std::optional<std::int64_t> lastToken);

    std::int64_t textPosition() const { return textPosition_; }
    bool started() const { return started_; }
    bool complete() const { return complete_; }
    std::size_t rows() const { return alignment_.size(); }

private:
    std::int64_t textColumns() const { return textEnd_ - textStart_; }

    const std::int64_t textStart_;
    const std::int64_t textEnd_;
    const std::int64_t eosIndex_;
    std::vector<std::vector<float>> alignment_;
    std::int64_t currFramePos_ = 0;
    std::int64_t textPosition_ = 0;
    // Whether the alignment passed the false-start test; kept for its diagnostics, it decides
    // nothing.
    bool started_ = false;
    bool complete_ = false;
    std::optional<std::size_t> completedAt_;
    std::vector<std::int64_t> generatedTokens_;
};

}  // namespace korvane::speech
