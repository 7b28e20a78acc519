#pragma once

// Window-seam word reconciliation. The sliding-window step decodes each new window with a fresh
// decoder state from shortly before the last word of the accumulated text, so that word, which
// the previous window may have cut, is heard again in full. Two copies of the boundary word then
// exist; reconcileWindowSeam decides which one survives and how many tokens to drop at the end of
// the previous context and at the start of the new window. It works on vocabulary pieces: a piece
// that begins with U+2581 or a space opens a word. Words compare by normalized text and by their
// global encoder frames. Pure functions, safe from any thread; the recogniser's sliding-window
// step (sliding_window_step.h) uses them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::speech::WindowSeam {

// A word's normalized text and the frame of its first piece.
struct SeamWord {
    std::string text;
    std::int64_t frame = 0;

    bool operator==(const SeamWord&) const = default;
};

struct SeamInput {
    std::span<const std::int64_t> previousTokens;    // P
    std::span<const std::int64_t> previousFrames;    // PT, global frames
    int lastWordStart = 0;                           // k: where P's last word starts
    std::span<const std::int64_t> currentTokens;     // C
    std::span<const std::int64_t> currentFrames;     // CT, global frames
    std::span<const std::string> currentPieces;      // CS
    std::span<const std::string> previousPieces;     // PS
    std::span<const std::string> suppressedPieces;   // SS: decoded but not emitted
    std::span<const std::int64_t> suppressedFrames;  // ST, global frames
    std::int64_t margin = 5;
    std::int64_t tolerance = 10;
};

struct SeamDecision {
    int dropPrevious = 0;  // 0 or n - k, taken from the end of the previous tokens
    int dropCurrent = 0;   // taken from the start of the current tokens

    bool operator==(const SeamDecision&) const = default;
};

// (0, 0) unless 0 < k < n, every previous list has n entries and every current list has m > 0.
SeamDecision reconcileWindowSeam(const SeamInput& input);

// Index of the last piece with a word-start marker; nullopt when none has one or it is the first.
std::optional<std::size_t> lastWordStartIndex(std::span<const std::string> pieces);

// The piece at `index` opens a word: it has a marker and holds a letter or digit (or nothing but
// the marker), or it is a marked joiner ("'", "’", "-") glued to an unmarked non-punctuation
// piece after it. False past the end.
bool isWordStart(std::span<const std::string> pieces, std::size_t index);

// One past the last piece of the word that starts at `start`; unmarked pieces continue it, a
// joiner continues it only when an unmarked non-punctuation piece follows.
std::size_t wordEnd(std::span<const std::string> pieces, std::size_t start);

// The pieces joined, markers read as spaces, "’" as "'", lower-cased, with leading and trailing
// blanks and punctuation removed ("▁Don", "’", "t," gives "don't").
std::string normalizedWord(std::span<const std::string> pieces);

// The words among the first min(pieces, limit, frames) pieces, empty normalized texts included.
std::vector<SeamWord> extractWords(std::span<const std::string> pieces,
                                   std::span<const std::int64_t> timestamps, int limit);

// The pieces of the first word; empty when no piece opens a word.
std::vector<std::string> firstWordPieces(std::span<const std::string> pieces);

// The piece without one leading marker, trimmed of blanks, is not empty and all punctuation.
bool isPunctuationOnlyPiece(std::string_view piece);
// Some character of the text is not punctuation (false for the empty text).
bool containsNonPunctuation(std::string_view text);

}  // namespace korvane::speech::WindowSeam
