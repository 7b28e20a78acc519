#include "speech/asr/vocabulary/ctc_dp_algorithm.h"

#include <algorithm>

namespace korvane::speech::CtcDPAlgorithm {

namespace {

// A candidate at or below half of minus float-max counts as unreachable.
constexpr float ctcUnreachableBound = -1.7014117e38f;

enum class CtcSymbolKind { token, blank, wildcard };

struct CtcExpandedSymbol {
    CtcSymbolKind kind = CtcSymbolKind::blank;
    std::int64_t tokenId = 0;
};

std::vector<CtcExpandedSymbol> ctcExpanded(const std::vector<std::int64_t>& keywordTokens) {
    std::vector<CtcExpandedSymbol> symbols{{CtcSymbolKind::blank, 0}};
    for (const std::int64_t token : keywordTokens) {
        symbols.push_back(token == -1 ? CtcExpandedSymbol{CtcSymbolKind::wildcard, -1}
                                      : CtcExpandedSymbol{CtcSymbolKind::token, token});
        symbols.push_back({CtcSymbolKind::blank, 0});
    }
    return symbols;
}

// Whether state s may be entered from s - 2, skipping the blank between: only into a token or
// wildcard, and not between two equal tokens or two wildcards (CTC needs a blank to repeat).
bool ctcMaySkipInto(const std::vector<CtcExpandedSymbol>& symbols, std::size_t s) {
    if (s < 2)
        return false;
    const CtcExpandedSymbol& to = symbols[s];
    const CtcExpandedSymbol& from = symbols[s - 2];
    switch (to.kind) {
        case CtcSymbolKind::blank:
            return false;
        case CtcSymbolKind::token:
            return !(from.kind == CtcSymbolKind::token && from.tokenId == to.tokenId);
        case CtcSymbolKind::wildcard:
            return from.kind != CtcSymbolKind::wildcard;
    }
    return false;
}

}  // namespace

std::int64_t scoredTokenCount(const std::vector<std::int64_t>& keywordTokens) {
    const auto count = std::count_if(keywordTokens.begin(), keywordTokens.end(),
                                     [](std::int64_t token) { return token != -1; });
    return count == 0 ? 1 : static_cast<std::int64_t>(count);
}

AlignmentTables fillDPTable(const LogProbMatrix& logProbs,
                            const std::vector<std::int64_t>& keywordTokens, std::int64_t blankId) {
    const auto frames = static_cast<std::int64_t>(logProbs.size());
    const auto tokens = static_cast<std::int64_t>(keywordTokens.size());
    AlignmentTables tables;
    tables.rows = frames + 1;
    tables.columns = tokens + 1;
    const auto cells = static_cast<std::size_t>(tables.rows * tables.columns);
    tables.scores.assign(cells, unreachable);
    tables.startFrames.assign(cells, 0);
    tables.endFrames.assign(cells, 0);
    for (std::int64_t j = 0; j < tables.rows; ++j)
        tables.scores[static_cast<std::size_t>(j * tables.columns)] = 0;

    const std::vector<CtcExpandedSymbol> symbols = ctcExpanded(keywordTokens);
    const std::size_t states = symbols.size();
    // Only the previous row is needed to fill the next one.
    std::vector<float> previous(states, unreachable), current(states, unreachable);
    std::vector<std::int64_t> previousStart(states, 0), currentStart(states, 0);
    std::vector<std::int64_t> previousEnd(states, 0), currentEnd(states, 0);
    previous[0] = 0;

    auto collapse = [&](std::int64_t row, const std::vector<float>& score,
                        const std::vector<std::int64_t>& start,
                        const std::vector<std::int64_t>& end) {
        for (std::int64_t i = 1; i <= tokens; ++i) {
            const auto tokenState = static_cast<std::size_t>(2 * i - 1);
            const std::size_t winner =
                score[tokenState] >= score[tokenState + 1] ? tokenState : tokenState + 1;
            const auto cell = static_cast<std::size_t>(row * tables.columns + i);
            tables.scores[cell] = score[winner];
            tables.startFrames[cell] = start[winner];
            tables.endFrames[cell] = end[winner];
        }
    };
    collapse(0, previous, previousStart, previousEnd);

    for (std::int64_t j = 1; j <= frames; ++j) {
        const std::vector<float>& row = logProbs[static_cast<std::size_t>(j - 1)];
        const auto width = static_cast<std::int64_t>(row.size());
        std::fill(current.begin(), current.end(), unreachable);
        std::fill(currentStart.begin(), currentStart.end(), 0);
        std::fill(currentEnd.begin(), currentEnd.end(), 0);
        // State 0 costs nothing at any frame: the keyword may begin anywhere.
        current[0] = 0;
        currentStart[0] = j;
        for (std::size_t s = 1; s < states; ++s) {
            const CtcExpandedSymbol& symbol = symbols[s];
            float emission = 0;
            if (symbol.kind == CtcSymbolKind::blank) {
                emission =
                    blankId >= 0 && blankId < width ? row[static_cast<std::size_t>(blankId)] : 0.0f;
            } else if (symbol.kind == CtcSymbolKind::token) {
                emission = symbol.tokenId >= 0 && symbol.tokenId < width
                               ? row[static_cast<std::size_t>(symbol.tokenId)]
                               : unreachable;
            }
            const float stay = previous[s];
            const float advance = previous[s - 1];
            const float skip = ctcMaySkipInto(symbols, s) ? previous[s - 2] : unreachable;
            // Ties go to stay, then advance, then skip.
            std::size_t from = s;
            float chosen = stay;
            if (advance > stay) {
                from = skip > advance ? s - 2 : s - 1;
                chosen = skip > advance ? skip : advance;
            } else if (skip > stay) {
                from = s - 2;
                chosen = skip;
            }
            if (chosen <= ctcUnreachableBound)
                continue;
            current[s] = emission + chosen;
            currentStart[s] = previousStart[from];
            currentEnd[s] = symbol.kind == CtcSymbolKind::blank ? previousEnd[from] : j;
        }
        collapse(j, current, currentStart, currentEnd);
        std::swap(previous, current);
        std::swap(previousStart, currentStart);
        std::swap(previousEnd, currentEnd);
    }
    return tables;
}

std::vector<Detection> findKeywordAlignments(const LogProbMatrix& logProbs,
                                             const std::vector<std::int64_t>& keywordTokens,
                                             bool mergeOverlaps, std::int64_t blankId,
                                             float threshold) {
    const auto frames = static_cast<std::int64_t>(logProbs.size());
    const auto tokens = static_cast<std::int64_t>(keywordTokens.size());
    if (tokens == 0 || frames == 0 || frames < tokens)
        return {};
    const AlignmentTables tables = fillDPTable(logProbs, keywordTokens, blankId);
    const auto normaliser = static_cast<float>(scoredTokenCount(keywordTokens));
    auto normalised = [&](std::int64_t row) { return tables.score(row, tokens) / normaliser; };

    std::vector<Detection> peaks;
    for (std::int64_t j = tokens; j <= frames; ++j) {
        const float here = normalised(j);
        const float before = j > tokens ? normalised(j - 1) : unreachable;
        const float after = j < frames ? normalised(j + 1) : unreachable;
        // A plateau yields its last row.
        if (before <= here && after < here && here >= threshold)
            peaks.push_back({here, tables.start(j, tokens), tables.end(j, tokens)});
    }
    if (!mergeOverlaps)
        return peaks;

    std::stable_sort(peaks.begin(), peaks.end(), [](const Detection& a, const Detection& b) {
        return a.startFrame < b.startFrame;
    });
    std::vector<Detection> merged;
    for (const Detection& peak : peaks) {
        if (merged.empty() || merged.back().endFrame < peak.startFrame) {
            merged.push_back(peak);
            continue;
        }
        Detection& last = merged.back();
        const bool peakWins = peak.score > last.score;
        last = {std::max(last.score, peak.score), peakWins ? peak.startFrame : last.startFrame,
                std::max(last.endFrame, peak.endFrame)};
    }
    return merged;
}

}  // namespace korvane::speech::CtcDPAlgorithm
