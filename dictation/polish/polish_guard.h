#pragma once

// PolishGuard: judges whether an engine's rewrite of a text can be trusted, so that a model that
// answered the text instead of correcting it, cut it short or translated it never replaces what
// the user wrote. Lengths count user-perceived characters.
//
// Rejected as longer: the output has more than input * 3 / 2 + 20 characters (integer division).
// Else rejected as shorter: the input has at least 40 characters and four times the output's count
// is below the input's. Else rejected as switched writing system: the input has a dominant writing
// system and more than two whitespace-separated words holding letters, the output's dominant
// system is another one, and four times the output's letters of the input's system are fewer than
// the input's. Letters are the alphabetic scalars, each put in one writing system by its Unicode
// block; the dominant system has the most letters (a tie goes to the first in WritingSystem's
// order).
//
// Pure functions, safe from any thread.

#include <optional>
#include <string_view>

namespace korvane {

enum class PolishVerdict { accepted, longer, shorter, switchedWritingSystem };

enum class WritingSystem {
    latin,
    cyrillic,
    greek,
    hebrew,
    arabic,
    devanagari,
    cjk,
    hangul,
    thai,
    other
};

namespace PolishGuard {

PolishVerdict verdict(std::string_view input, std::string_view output);

// The writing system of a letter's Unicode block.
WritingSystem writingSystemOf(char32_t letter);

}  // namespace PolishGuard

// The reason a pass logs for a rejection ("output far longer than the input"); none for accepted.
std::optional<std::string_view> rejectionReason(PolishVerdict verdict);

}  // namespace korvane
