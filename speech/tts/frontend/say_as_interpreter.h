#pragma once

// SayAsInterpreter: the content of an SSML say-as element written out as English words a
// synthesizer reads: numbers, ordinals, years, digit strings, dates, clock times and durations,
// telephone numbers, fractions and letter-by-letter spelling. The interpret-as value picks the
// reading (lower-cased, trimmed of blanks and tabs); the content is trimmed the same way.
//
// Nothing fails: a reading that cannot handle its content gives the trimmed content back (the
// untrimmed content for "year" and for an unknown interpret-as value), so the caller always has
// text. Numbers are read within the signed 64-bit range; one outside it does not parse. Cardinal
// words come from ICU's English spell-out rules ("forty-two", "one hundred one", "minus seven").
// Pure functions over tables made once; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::speech::SayAsInterpreter {

std::string interpret(std::string_view content, std::string_view interpretAs,
                      std::optional<std::string_view> format = std::nullopt);

// 1 to 19 from a table ("twelfth"), others from the cardinal words with the ending changed
// ("twenty-first", "fortieth", "one hundred twelfth", "zeroth").
std::string ordinalWord(std::int64_t number);

// The cardinal words of `number` ("forty-two"); its decimal digits should the rules give none.
std::string cardinalWords(std::int64_t number);

// 1984 "nineteen eighty-four", 1905 "nineteen oh five", 2005 "two thousand five", 2000 "two
// thousand", 1900 "nineteen hundred"; outside 1000 to 9999 the cardinal words.
std::string yearWords(std::int64_t year);

}  // namespace korvane::speech::SayAsInterpreter
