#pragma once

// CtcDPAlgorithm: where a keyword, given as CTC token ids, was spoken in a matrix of per-frame
// CTC log-probabilities, and how well it matches there. A dynamic programme over the keyword's
// CTC expansion (blank, token, blank, ..., token, blank) in which the keyword may begin and end
// at any frame, so it spots a keyword inside a longer utterance. The id -1 is a wildcard that
// matches any frame with emission score 0. Scores are normalised by the number of keyword tokens
// that are not wildcards (1 when all are). Stateless pure functions; any thread.

#include <cstdint>
#include <vector>

namespace korvane::speech::CtcDPAlgorithm {

using LogProbMatrix = std::vector<std::vector<float>>;

// The most negative finite float: a cell never reached.
inline constexpr float unreachable = -3.4028235e38f;

// T + 1 rows (row j: frames 0 .. j - 1 consumed) by N + 1 columns (column i: the first i
// keyword tokens matched); row-major, cell (j, i) at j * (N + 1) + i.
struct AlignmentTables {
    std::int64_t rows = 0;
    std::int64_t columns = 0;
    std::vector<float> scores;
    std::vector<std::int64_t> startFrames;
    std::vector<std::int64_t> endFrames;

    float score(std::int64_t row, std::int64_t column) const {
        return scores[static_cast<std::size_t>(row * columns + column)];
    }
    std::int64_t start(std::int64_t row, std::int64_t column) const {
        return startFrames[static_cast<std::size_t>(row * columns + column)];
    }
    std::int64_t end(std::int64_t row, std::int64_t column) const {
        return endFrames[static_cast<std::size_t>(row * columns + column)];
    }
};

// A detection: the normalised score, the frame in which the keyword's first symbol was emitted
// (inclusive) and one past the last frame in which one of its tokens was emitted.
struct Detection {
    float score = 0;
    std::int64_t startFrame = 0;
    std::int64_t endFrame = 0;
    bool operator==(const Detection&) const = default;
};

// The alignment tables of `keywordTokens` over `logProbs`. Needs at least one frame and one
// token (the callers check). A token id outside the rows is unmatchable; a blank id outside them
// makes blank frames free.
AlignmentTables fillDPTable(const LogProbMatrix& logProbs,
                            const std::vector<std::int64_t>& keywordTokens, std::int64_t blankId);

// The score peaks at or above `threshold` in row order, merged (when asked) where their spans
// overlap or touch. Empty for an empty matrix or keyword and for a keyword longer than the
// matrix.
std::vector<Detection> findKeywordAlignments(const LogProbMatrix& logProbs,
                                             const std::vector<std::int64_t>& keywordTokens,
                                             bool mergeOverlaps, std::int64_t blankId,
                                             float threshold);

// The number of keyword tokens that are not wildcards, or 1 when there are none.
std::int64_t scoredTokenCount(const std::vector<std::int64_t>& keywordTokens);

}  // namespace korvane::speech::CtcDPAlgorithm
