// Joining the token lists of neighbouring chunks across their overlap, so that speech heard by
// both chunks appears once.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/text/unicode_text.h"
#include "speech/asr/chunking/chunk_processor.h"
#include "speech/asr/merge/internal/piece_text.h"

namespace korvane::speech {
namespace {

constexpr double secondsPerFrame = 0.08;

double startOf(const TokenRecord& token) {
    return static_cast<double>(token.frame) * secondsPerFrame;
}
double endOf(const TokenRecord& token) {
    return startOf(token) + secondsPerFrame;
}

bool isBoundary(const TokenRecord& token, const ChunkProcessor::WordBoundarySet& ids) {
    return ids.contains(token.token);
}

// Appends tokens[from ..< to] (nothing when the bounds do not increase).
void appendRange(std::vector<TokenRecord>& out, const std::vector<TokenRecord>& tokens,
                 std::size_t from, std::size_t to) {
    to = std::min(to, tokens.size());
    if (from < to) {
        out.insert(out.end(), tokens.begin() + static_cast<std::ptrdiff_t>(from),
                   tokens.begin() + static_cast<std::ptrdiff_t>(to));
    }
}

// The first position >= from holding a word-boundary token.
std::optional<std::size_t> firstBoundaryFrom(const std::vector<TokenRecord>& tokens,
                                             std::size_t from,
                                             const ChunkProcessor::WordBoundarySet& ids) {
    for (std::size_t i = from; i < tokens.size(); ++i) {
        if (isBoundary(tokens[i], ids)) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace

bool ChunkProcessor::hasWordContent(std::string_view text) {
    return internal::hasWordContent(text);
}

std::optional<ChunkProcessor::WordBoundarySet> ChunkProcessor::wordBoundaryTokenIds(
    const TokenVocabulary& vocabulary) {
    if (vocabulary.empty()) {
        return std::nullopt;
    }
    WordBoundarySet ids;
    for (const auto& [id, piece] : vocabulary) {
        if (piece.empty()) {
            continue;
        }
        if (internal::hasWordStartMarker(piece) || !hasWordContent(piece)) {
            ids.insert(id);
        }
    }
    return ids;
}

std::optional<ChunkProcessor::CaseFoldMap> ChunkProcessor::caseFoldMap(
    const TokenVocabulary& vocabulary) {
    if (vocabulary.empty()) {
        return std::nullopt;
    }
    std::map<std::string, std::vector<std::int64_t>> groups;
    for (const auto& [id, piece] : vocabulary) {
        groups[lowerCased(piece)].push_back(id);
    }
    CaseFoldMap map;
    for (const auto& [key, ids] : groups) {
        if (ids.size() < 2) {
            continue;
        }
        // The vocabulary is ordered by id, so ids.front() is the smallest.
        std::int64_t representative = ids.front();
        for (const std::int64_t id : ids) {
            if (vocabulary.at(id) == key) {
                representative = id;
                break;
            }
        }
        for (const std::int64_t id : ids) {
            map[id] = representative;
        }
    }
    if (map.empty()) {
        return std::nullopt;
    }
    return map;
}

bool ChunkProcessor::tokensMatch(const IndexedToken& a, const IndexedToken& b, double tolerance,
                                 const std::optional<CaseFoldMap>& caseFoldMap) {
    bool sameToken = a.token.token == b.token.token;
    if (!sameToken && caseFoldMap) {
        const auto left = caseFoldMap->find(a.token.token);
        const auto right = caseFoldMap->find(b.token.token);
        sameToken = left != caseFoldMap->end() && right != caseFoldMap->end() &&
                    left->second == right->second;
    }
    return sameToken && std::abs(a.start - b.start) < tolerance;
}

std::optional<std::size_t> ChunkProcessor::lastWordStart(
    const std::vector<TokenRecord>& tokens, std::size_t atOrBefore,
    const std::optional<WordBoundarySet>& ids) {
    if (!ids || tokens.empty()) {
        return std::nullopt;
    }
    for (std::size_t i = std::min(atOrBefore, tokens.size() - 1) + 1; i-- > 0;) {
        if (isBoundary(tokens[i], *ids)) {
            return i;
        }
    }
    return std::nullopt;
}

bool ChunkProcessor::dropTrailingPartialWord(std::vector<TokenRecord>& tokens,
                                             const std::optional<WordBoundarySet>& ids) {
    if (tokens.empty()) {
        return false;
    }
    const auto start = lastWordStart(tokens, tokens.size() - 1, ids);
    if (!start) {
        return false;
    }
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(*start), tokens.end());
    return true;
}

std::vector<TokenRecord> ChunkProcessor::mergeAtAnchors(
    const std::vector<std::pair<std::size_t, std::size_t>>& anchors,
    const std::vector<IndexedToken>& leftOverlap, const std::vector<IndexedToken>& rightOverlap,
    const std::vector<TokenRecord>& left, const std::vector<TokenRecord>& right,
    const std::optional<WordBoundarySet>& wordBoundaryIds) {
    if (anchors.empty()) {
        std::vector<TokenRecord> out = left;
        out.insert(out.end(), right.begin(), right.end());
        return out;
    }
    std::vector<std::pair<std::size_t, std::size_t>> positions;
    positions.reserve(anchors.size());
    for (const auto& [l, r] : anchors) {
        positions.emplace_back(leftOverlap.at(l).index, rightOverlap.at(r).index);
    }

    std::vector<TokenRecord> out;
    appendRange(out, left, 0, positions.front().first);
    for (std::size_t k = 0; k < positions.size(); ++k) {
        const auto [a, b] = positions[k];
        out.push_back(left[a]);
        if (k + 1 < positions.size()) {
            const auto [nextA, nextB] = positions[k + 1];
            const std::size_t gapLeft = nextA > a + 1 ? nextA - a - 1 : 0;
            const std::size_t gapRight = nextB > b + 1 ? nextB - b - 1 : 0;
            if (gapRight > gapLeft) {
                appendRange(out, right, b + 1, nextB);
            } else {
                appendRange(out, left, a + 1, nextA);
            }
        }
    }

    const auto [a, b] = positions.back();
    const std::size_t c = b + 1;
    if (c >= right.size()) {
        return out;
    }
    if (!wordBoundaryIds || isBoundary(right[c], *wordBoundaryIds)) {
        appendRange(out, right, c, right.size());
        return out;
    }
    // The stitch falls inside a word: take the whole word from the next chunk when the output
    // has a word start to cut back to, else finish the word from the accumulated side.
    const auto wordStart = lastWordStart(right, b, wordBoundaryIds);
    if (wordStart && dropTrailingPartialWord(out, wordBoundaryIds)) {
        appendRange(out, right, *wordStart, right.size());
        return out;
    }
    for (std::size_t i = a + 1; i < left.size() && !isBoundary(left[i], *wordBoundaryIds); ++i) {
        out.push_back(left[i]);
    }
    const auto rightFrom = firstBoundaryFrom(right, c, *wordBoundaryIds).value_or(c);
    appendRange(out, right, rightFrom, right.size());
    return out;
}

std::vector<TokenRecord> ChunkProcessor::mergeChunks(
    const std::vector<TokenRecord>& left, const std::vector<TokenRecord>& right,
    const std::optional<WordBoundarySet>& wordBoundaryIds,
    const std::optional<CaseFoldMap>& caseFoldMap) const {
    if (left.empty()) {
        return right;
    }
    if (right.empty()) {
        return left;
    }
    const double leftEnd = endOf(left.back());
    const double rightStart = startOf(right.front());
    if (leftEnd <= rightStart) {
        std::vector<TokenRecord> out = left;
        out.insert(out.end(), right.begin(), right.end());
        return out;
    }

    const double overlap = overlapSeconds_;
    std::vector<IndexedToken> leftOverlap;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (endOf(left[i]) > rightStart - overlap) {
            leftOverlap.push_back({i, left[i], startOf(left[i]), endOf(left[i])});
        }
    }
    std::vector<IndexedToken> rightOverlap;
    for (std::size_t j = 0; j < right.size(); ++j) {
        if (startOf(right[j]) < leftEnd + overlap) {
            rightOverlap.push_back({j, right[j], startOf(right[j]), endOf(right[j])});
        }
    }

    if (leftOverlap.size() > 1 && rightOverlap.size() > 1) {
        const double tolerance = overlap * 0.5;
        const auto matches = [&](std::size_t i, std::size_t j) {
            return tokensMatch(leftOverlap[i], rightOverlap[j], tolerance, caseFoldMap);
        };
        std::size_t bestI = 0;
        std::size_t bestJ = 0;
        std::size_t bestLength = 0;
        for (std::size_t i = 0; i < leftOverlap.size(); ++i) {
            for (std::size_t j = 0; j < rightOverlap.size(); ++j) {
                std::size_t length = 0;
                while (i + length < leftOverlap.size() && j + length < rightOverlap.size() &&
                       matches(i + length, j + length)) {
                    ++length;
                }
                if (length > bestLength) {
                    bestI = i;
                    bestJ = j;
                    bestLength = length;
                }
            }
        }
        const std::size_t threshold = std::max<std::size_t>(leftOverlap.size(), 3) / 2;
        std::vector<std::pair<std::size_t, std::size_t>> anchors;
        if (bestLength > 0 && bestLength >= threshold) {
            for (std::size_t k = 0; k < bestLength; ++k) {
                anchors.emplace_back(bestI + k, bestJ + k);
            }
        } else {
            const auto aligned = alignLongestCommonSubsequence(
                leftOverlap, rightOverlap, [&](const IndexedToken& l, const IndexedToken& r) {
                    return tokensMatch(l, r, tolerance, caseFoldMap);
                });
            for (const SequenceMatch& match : aligned) {
                anchors.emplace_back(match.leftStartIndex, match.rightStartIndex);
            }
        }
        if (!anchors.empty()) {
            return mergeAtAnchors(anchors, leftOverlap, rightOverlap, left, right, wordBoundaryIds);
        }
    }

    // No alignment: cut both lists in the middle of the overlap, at word boundaries.
    const double middle = (leftEnd + rightStart) / 2;
    const auto firstAtOrAfter = [middle](const std::vector<TokenRecord>& tokens) {
        const auto it = std::find_if(tokens.begin(), tokens.end(), [middle](const TokenRecord& t) {
            return startOf(t) >= middle;
        });
        return static_cast<std::size_t>(it - tokens.begin());
    };
    std::size_t cutLeft = firstAtOrAfter(left);
    std::size_t cutRight = firstAtOrAfter(right);
    if (wordBoundaryIds) {
        if (cutLeft > 0 && cutLeft < left.size()) {
            cutLeft = firstBoundaryFrom(left, cutLeft, *wordBoundaryIds).value_or(left.size());
        }
        if (cutRight < right.size()) {
            cutRight = firstBoundaryFrom(right, cutRight, *wordBoundaryIds).value_or(cutRight);
        }
    }
    std::vector<TokenRecord> out;
    appendRange(out, left, 0, cutLeft);
    appendRange(out, right, cutRight, right.size());
    return out;
}

}  // namespace korvane::speech
