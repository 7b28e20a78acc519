#pragma once

// PolishGuard: judges whether an engine's rewrite of a text can be trusted, so that a model that
// answered the text instead of correcting it, cut it short or translated it never replaces what
// the user wrote. Lengths count user-perceived characters; letters count Unicode scalars.
//
// The checks, first that fires decides, with I and O the input's and output's lengths:
//   tooLong        O > I * 3 / 2 + 20 (integer division);
//   tooShort       I >= 40 and I > 4 * O;
//   scriptChanged  the input has a dominant script and at least 3 whitespace-separated words
//                  holding letters, the output's dominant script is another one (or none: an
//                  output without letters), and 4 * the output's letters of the input's script are
//                  below the input's.
// The dominant script has the most letters; a tie goes to the script whose name comes first in
// plain character order (arabic, cjk, cyrillic, ... thai).
//
// Pure functions, safe from any thread.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace korvane {

namespace PolishGuard {

enum class Script { latin, cyrillic, greek, hebrew, arabic, devanagari, cjk, hangul, thai, other };
inline constexpr std::size_t kScriptCount = static_cast<std::size_t>(Script::other) + 1;

enum class Rejection { scriptChanged, tooLong, tooShort };

// Letters per script, and the number of whitespace-separated words holding any.
struct ScriptCounts {
    std::array<std::size_t, kScriptCount> letters{};
    std::size_t wordsWithLetters = 0;

    std::size_t count(Script script) const { return letters[static_cast<std::size_t>(script)]; }
};

// None: accepted.
std::optional<Rejection> verdict(std::string_view input, std::string_view output);

// The script of an alphabetic scalar by its code point range; none for a scalar that is not
// alphabetic.
std::optional<Script> script(char32_t scalar);
ScriptCounts scriptCounts(std::string_view text);
std::optional<Script> dominantScript(const ScriptCounts& counts);

std::string_view rawValue(Script script);

}  // namespace PolishGuard

// The reason a pass logs for a rejection ("output far longer than the input").
std::string_view rejectionReason(PolishGuard::Rejection rejection);

}  // namespace korvane
