#pragma once

// The word-level steps of the Spanish front end: letters to phone segments, glide promotion and
// syllables, the stressed syllable and the writing of a nucleus around its stress mark. Pure
// functions.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvane::speech::SpanishG2P::syllables {

enum class SegmentKind { consonant, vowel, glide };

struct Segment {
    // One phone symbol, or empty (a silent h between vowels).
    std::string phone;
    SegmentKind kind = SegmentKind::consonant;
    // The letter carried an acute accent.
    bool accented = false;
};

struct Syllable {
    std::vector<std::size_t> onset;
    std::vector<std::size_t> nucleus;
    std::vector<std::size_t> coda;
};

// `letters`: the word's characters after normalizeLetters().
std::vector<Segment> segments(const std::vector<std::string>& letters);

// Promotes glides to vowels where they cannot glide, then cuts the syllables; none when the
// word has no vowel or glide.
std::optional<std::vector<Syllable>> syllabify(std::vector<Segment>& segments);

// `word`: the lower-cased word before letter normalisation.
std::size_t stressedSyllable(std::string_view word, const std::vector<Segment>& segments,
                             const std::vector<Syllable>& syllables);

// The nucleus written before and from its main vowel (a falling diphthong as one symbol).
std::pair<std::string, std::string> splitNucleus(const std::vector<std::size_t>& nucleus,
                                                 const std::vector<Segment>& segments);

}  // namespace korvane::speech::SpanishG2P::syllables
