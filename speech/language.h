#pragma once

// Language and Script: the languages a recognition can be steered to, each with its two-letter code
// and writing system, and the character tests that decide whether a text stays inside a script.
// Pure values and functions, safe from any thread.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace korvane::speech {

enum class Script { latin, cyrillic, greek };

enum class Language {
    english,
    spanish,
    french,
    german,
    italian,
    portuguese,
    romanian,
    dutch,
    danish,
    swedish,
    finnish,
    hungarian,
    estonian,
    latvian,
    lithuanian,
    maltese,
    polish,
    czech,
    slovak,
    slovenian,
    croatian,
    bosnian,
    russian,
    ukrainian,
    belarusian,
    bulgarian,
    serbian,
    greek,
};

inline constexpr std::size_t languageCount = 28;

// Every language, in declaration order.
const std::array<Language, languageCount>& allLanguages();
// The two-letter code ("en", ..., "el").
std::string_view rawValue(Language language);
// Exact, case-sensitive match against the codes; anything else is none.
std::optional<Language> languageFromRawValue(std::string_view code);
Script script(Language language);

// True when any character of the UTF-8 text lies outside the script's ranges (false for an empty
// text). Latin allows U+0020-007F, U+00A0-024F, U+0300-036F, U+1E00-1EFF; Cyrillic allows
// U+0020-0040, U+005B-0060, U+007B-007F, U+0400-04FF (ASCII letters are outside); Greek allows the
// same ASCII ranges, U+0300-03FF and U+1F00-1FFF. Bytes that are not UTF-8 count as outside.
bool hasCharacterOutsideLatin(std::string_view text);
bool hasCharacterOutsideCyrillic(std::string_view text);
bool hasCharacterOutsideGreek(std::string_view text);
bool hasCharacterOutside(Script script, std::string_view text);

}  // namespace korvane::speech
