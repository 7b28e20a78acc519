#include "speech/asr/merge/window_seam_reconciliation.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/text/unicode_text.h"

namespace korvane::speech::WindowSeam {

namespace {

constexpr std::string_view kMarker = "\u2581";

// Blanks are the spaces and tabs, without line breaks.
bool isBlank(UChar32 c) {
    return c == '\t' || u_charType(c) == U_SPACE_SEPARATOR;
}

bool isPunctuation(UChar32 c) {
    return u_ispunct(c) != 0;
}

// Calls `visit(begin, end, scalar)` for each scalar; malformed bytes read as U+FFFD.
template <class Visit>
void forEachScalar(std::string_view text, Visit&& visit) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t offset = 0;
    while (offset < length) {
        const std::int32_t begin = offset;
        UChar32 c = 0;
        U8_NEXT(bytes, offset, length, c);
        if (c < 0)
            c = 0xFFFD;
        visit(static_cast<std::size_t>(begin), static_cast<std::size_t>(offset), c);
    }
}

// The text without the leading and trailing scalars for which `drop` holds.
template <class Drop>
std::string_view trimScalars(std::string_view text, Drop&& drop) {
    std::size_t first = text.size();
    std::size_t last = 0;
    forEachScalar(text, [&](std::size_t begin, std::size_t end, UChar32 c) {
        if (drop(c))
            return;
        first = std::min(first, begin);
        last = end;
    });
    if (first >= last)
        return {};
    return text.substr(first, last - first);
}

bool hasMarker(std::string_view piece) {
    return piece.starts_with(kMarker) || piece.starts_with(' ');
}

std::string_view bareText(std::string_view piece) {
    if (piece.starts_with(kMarker))
        piece.remove_prefix(kMarker.size());
    return trimScalars(piece, isBlank);
}

bool isJoiner(std::string_view text) {
    return text == "'" || text == "\u2019" || text == "-";
}

// An unmarked piece that carries on the word before it: a letter-bearing fragment, or a piece
// whose text is empty (an id the vocabulary does not know).
bool continuesWord(std::string_view piece) {
    if (hasMarker(piece))
        return false;
    const auto bare = bareText(piece);
    return bare.empty() || containsNonPunctuation(bare);
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::int64_t distance(std::int64_t a, std::int64_t b) {
    return a > b ? a - b : b - a;
}

std::optional<std::size_t> firstWordStartFrom(std::span<const std::string> pieces,
                                              std::size_t from) {
    for (std::size_t i = from; i < pieces.size(); ++i) {
        if (isWordStart(pieces, i))
            return i;
    }
    return std::nullopt;
}

// A stray punctuation piece before the previous last word's start frame, which the seam skips.
bool isSkippablePunctuation(const SeamInput& in, std::size_t index, std::int64_t wordStartFrame) {
    return isPunctuationOnlyPiece(in.currentPieces[index]) &&
           !isWordStart(in.currentPieces, index) && in.currentFrames[index] <= wordStartFrame;
}

}  // namespace

bool containsNonPunctuation(std::string_view text) {
    bool found = false;
    forEachScalar(text, [&](std::size_t, std::size_t, UChar32 c) {
        if (!isPunctuation(c))
            found = true;
    });
    return found;
}

bool isPunctuationOnlyPiece(std::string_view piece) {
    const auto bare = bareText(piece);
    return !bare.empty() && !containsNonPunctuation(bare);
}

std::optional<std::size_t> lastWordStartIndex(std::span<const std::string> pieces) {
    for (std::size_t i = pieces.size(); i-- > 0;) {
        if (hasMarker(pieces[i]))
            return i == 0 ? std::nullopt : std::optional<std::size_t>(i);
    }
    return std::nullopt;
}

bool isWordStart(std::span<const std::string> pieces, std::size_t index) {
    if (index >= pieces.size() || !hasMarker(pieces[index]))
        return false;
    const auto bare = bareText(pieces[index]);
    if (bare.empty() || containsNonPunctuation(bare))
        return true;
    const std::string unmarked = replaceAll(pieces[index], kMarker, "");
    if (!isJoiner(trimScalars(unmarked, isBlank)) || index + 1 >= pieces.size())
        return false;
    const auto& next = pieces[index + 1];
    return !hasMarker(next) && !isPunctuationOnlyPiece(next);
}

std::size_t wordEnd(std::span<const std::string> pieces, std::size_t start) {
    std::size_t i = start + 1;
    while (i < pieces.size()) {
        const auto& piece = pieces[i];
        if (continuesWord(piece)) {
            i += 1;
        } else if (hasMarker(piece)) {
            break;
        } else if (isJoiner(piece) && i + 1 < pieces.size() && continuesWord(pieces[i + 1])) {
            i += 2;
        } else {
            break;
        }
    }
    return i;
}

std::string normalizedWord(std::span<const std::string> pieces) {
    std::string joined;
    for (const auto& piece : pieces)
        joined += piece;
    joined = replaceAll(std::move(joined), kMarker, " ");
    joined = replaceAll(std::move(joined), "\u2019", "'");
    const std::string lowered = lowerCased(joined);
    return std::string(
        trimScalars(lowered, [](UChar32 c) { return isBlank(c) || isPunctuation(c); }));
}

std::vector<SeamWord> extractWords(std::span<const std::string> pieces,
                                   std::span<const std::int64_t> timestamps, int limit) {
    const auto count = std::min<long long>(
        {static_cast<long long>(pieces.size()), limit, static_cast<long long>(timestamps.size())});
    std::vector<SeamWord> words;
    std::size_t i = 0;
    while (static_cast<long long>(i) < count) {
        if (!isWordStart(pieces, i)) {
            ++i;
            continue;
        }
        const auto end = std::min<std::size_t>(wordEnd(pieces, i), static_cast<std::size_t>(count));
        words.push_back({normalizedWord(pieces.subspan(i, end - i)), timestamps[i]});
        i = end;
    }
    return words;
}

std::vector<std::string> firstWordPieces(std::span<const std::string> pieces) {
    const auto start = firstWordStartFrom(pieces, 0);
    if (!start)
        return {};
    const auto end = wordEnd(pieces, *start);
    return {pieces.begin() + static_cast<std::ptrdiff_t>(*start),
            pieces.begin() + static_cast<std::ptrdiff_t>(end)};
}

SeamDecision reconcileWindowSeam(const SeamInput& in) {
    const auto n = in.previousTokens.size();
    const auto m = in.currentTokens.size();
    const auto k = in.lastWordStart;
    if (k <= 0 || static_cast<std::size_t>(k) >= n || in.previousFrames.size() != n ||
        in.previousPieces.size() != n || m == 0 || in.currentFrames.size() != m ||
        in.currentPieces.size() != m) {
        return {};
    }
    const auto& CS = in.currentPieces;
    const auto& CT = in.currentFrames;
    const std::int64_t wordStartFrame = in.previousFrames[static_cast<std::size_t>(k)];
    const std::int64_t previousEnd = in.previousFrames[n - 1];
    const std::int64_t currentMax = *std::max_element(CT.begin(), CT.end());

    // A window that opens inside a word: its leading fragment belongs to a word begun earlier.
    std::size_t next = 0;
    while (next < m) {
        if (continuesWord(CS[next])) {
            next += 1;
        } else if (!hasMarker(CS[next]) && isJoiner(CS[next]) && next + 1 < m &&
                   continuesWord(CS[next + 1])) {
            next += 2;
        } else {
            break;
        }
    }
    const std::size_t leadingFragment = next;

    // Complete words of the previous context heard again at their own frames.
    const auto previousWords = extractWords(in.previousPieces, in.previousFrames, k);
    while (next < m) {
        if (isSkippablePunctuation(in, next, wordStartFrame)) {
            ++next;
            continue;
        }
        if (!isWordStart(CS, next))
            break;
        const auto end = wordEnd(CS, next);
        const auto word = normalizedWord(CS.subspan(next, end - next));
        const bool reheard =
            CT[next] <= wordStartFrame + in.margin && !word.empty() &&
            std::any_of(previousWords.begin(), previousWords.end(), [&](const SeamWord& w) {
                return w.text == word && distance(w.frame, CT[next]) <= in.tolerance;
            });
        if (!reheard)
            break;
        next = end;
    }

    const auto lastWord = normalizedWord(in.previousPieces.subspan(static_cast<std::size_t>(k)));
    const auto firstWord = normalizedWord(firstWordPieces(CS.subspan(next)));
    const auto firstStart = firstWordStartFrom(CS, next);

    const bool extends = currentMax > previousEnd + in.margin;
    const bool near = extends && firstStart && CT[*firstStart] <= previousEnd + in.margin;
    // The new copy replaces the previous last word when it starts right at the seam and differs
    // from it: a completion of a cut word, or a clean new start.
    const bool dropLastWord =
        near && !lastWord.empty() && !firstWord.empty() && lastWord != firstWord &&
        (firstWord.starts_with(lastWord) || leadingFragment == 0 || CT[0] < wordStartFrame);
    const int dropPrevious = dropLastWord ? static_cast<int>(n) - k : 0;
    const std::size_t kept = dropLastWord ? static_cast<std::size_t>(k) : n;

    // When the suppressed tokens already spell the last word at its place, the emitted copy is
    // not the duplicate.
    bool spelledInSuppressed = false;
    if (in.suppressedPieces.size() == in.suppressedFrames.size()) {
        const auto suppressedWords = extractWords(
            in.suppressedPieces, in.suppressedFrames,
            static_cast<int>(std::min<std::size_t>(in.suppressedPieces.size(), INT32_MAX)));
        spelledInSuppressed =
            std::any_of(suppressedWords.begin(), suppressedWords.end(), [&](const SeamWord& w) {
                return w.text == lastWord && distance(w.frame, wordStartFrame) <= in.tolerance;
            });
    }

    if (!spelledInSuppressed && !dropLastWord && firstStart && firstWord == lastWord &&
        distance(CT[*firstStart], wordStartFrame) <= in.tolerance) {
        next = wordEnd(CS, *firstStart);
        if (isPunctuationOnlyPiece(in.previousPieces[n - 1])) {
            while (next < m) {
                const auto bare = bareText(CS[next]);
                if (bare.empty() || containsNonPunctuation(bare) || isWordStart(CS, next))
                    break;
                ++next;
            }
        }
    }

    // Tokens the kept previous context already holds at about the same frames.
    const std::int64_t lastKeptFrame = kept == 0 ? -1 : in.previousFrames[kept - 1];
    while (next < m) {
        if (isSkippablePunctuation(in, next, wordStartFrame)) {
            ++next;
            continue;
        }
        if (CT[next] > lastKeptFrame + in.margin)
            break;
        const auto end = isWordStart(CS, next) ? wordEnd(CS, next) : next + 1;
        if (kept == 0)
            break;
        bool repeated = true;
        for (std::size_t j = next; j < end && repeated; ++j) {
            repeated = false;
            for (std::size_t e = 0; e < kept && !repeated; ++e) {
                repeated = in.previousTokens[e] == in.currentTokens[j] &&
                           distance(in.previousFrames[e], CT[j]) <= in.tolerance;
            }
        }
        if (!repeated)
            break;
        next = end;
    }

    return {dropPrevious, static_cast<int>(next)};
}

}  // namespace korvane::speech::WindowSeam
