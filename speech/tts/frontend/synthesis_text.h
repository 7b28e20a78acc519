#pragma once

// The character tests and small text steps the synthesis front ends share: user-perceived
// characters (grapheme clusters) as views into the text, Unicode scalars, the letter and number
// tests of a character (by its first scalar: the Alphabetic property, a numeric type), and the
// strict decimal reading of a 64-bit integer. UTF-8 in and out; invalid bytes read as U+FFFD.
// Pure functions; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::speech::synthesis_text {

// The user-perceived characters of `text`, in order, as views into it.
std::vector<std::string_view> characters(std::string_view text);

// The Unicode scalars of `text`, in order.
std::vector<char32_t> scalars(std::string_view text);
std::string utf8(char32_t scalar);
char32_t firstScalar(std::string_view text);

// The scalar has the Unicode Alphabetic property.
bool isAlphabeticScalar(char32_t scalar);
// The scalar has a numeric type (decimal digits, letter numbers, other numbers such as "½").
bool isNumericScalar(char32_t scalar);
// Tests of a character by its first scalar (false for an empty text).
bool isLetter(std::string_view character);
bool isNumber(std::string_view character);
// True when any character of `text` is a number.
bool containsNumber(std::string_view text);

// An optional "+" or "-" followed by one or more ASCII digits, within the signed 64-bit range;
// anything else (blanks included) gives none.
std::optional<std::int64_t> parseInt64(std::string_view text);

// `text` without space separators and tabs at either end (line breaks stay).
std::string trimmedBlanks(std::string_view text);

// Every occurrence of `from` (not empty) replaced by `to` in one left-to-right pass; what is
// inserted is not searched again.
std::string replacedEvery(std::string_view text, std::string_view from, std::string_view to);

// The pieces of `text` between occurrences of `separator`, empty pieces dropped.
std::vector<std::string_view> splitDroppingEmpty(std::string_view text, char separator);

}  // namespace korvane::speech::synthesis_text
