#pragma once

// The pieces the LuxTTS converter works on: a token of the normalised text with its offsets in
// Unicode scalars, and an item of a clause run: a word as written, the parts of a hyphenated
// compound, or a finished pronunciation passed through. Plain values.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace korvane::speech {

struct LuxTtsRawToken {
    std::string text;
    std::int64_t start = 0;
    std::int64_t end = 0;  // exclusive
    bool operator==(const LuxTtsRawToken&) const = default;
};

struct LuxTtsItem {
    enum class Kind { word, hyph, literal };
    Kind kind = Kind::word;
    // The word, or the literal pronunciation.
    std::string text;
    // The parts of a compound, without the hyphens.
    std::vector<std::string> parts;

    static LuxTtsItem word(std::string text) { return {Kind::word, std::move(text), {}}; }
    static LuxTtsItem hyph(std::vector<std::string> parts) {
        return {Kind::hyph, {}, std::move(parts)};
    }
    static LuxTtsItem literal(std::string text) { return {Kind::literal, std::move(text), {}}; }
    bool operator==(const LuxTtsItem&) const = default;
};

}  // namespace korvane::speech
