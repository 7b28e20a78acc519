#pragma once

// LuxTtsG2p's English normaliser: rewrites a text so that the LuxTTS grapheme-to-phoneme
// converter never sees digits, currency signs or the listed abbreviations. normalize() folds
// typographic and East Asian punctuation to ASCII (three dots to U+2026), expands twenty
// abbreviations standing alone in any case ("Mr" to "mister", "St" to "saint"), and then spells
// out numbers in eight passes: thousands separators dropped, pounds and dollar amounts, fractions,
// decimals, percentages, ordinals and every remaining digit run (1001 to 2999 read as years:
// "nineteen eighty-four"). Readings bring their own blanks, which are left in the text. Digit runs
// too long for 64 bits read as zero. Pure functions over patterns compiled once; never fail; any
// thread.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane::speech {

class LuxTtsG2p {
public:
    static std::string normalize(std::string_view text);
    // The eight number passes alone (normalize()'s last step).
    static std::string normalizeNumbers(std::string_view text);

    // "minus " for negatives; "twenty-one", "one hundred five", "one million, two hundred
    // thirty-four thousand, five hundred sixty-seven".
    static std::string cardinalWords(std::int64_t number);
    // The last word (after the last blank or "-") made ordinal: "twenty-first", "twentieth".
    static std::string ordinalWords(std::string_view words);
    // A blank, the reading of the digits (years for 1001 to 2999), a blank.
    static std::string numberReading(std::string_view digits);
    // A blank, "one half", "three quarters", "two third" ..., a blank.
    static std::string fractionReading(std::string_view numerator, std::string_view denominator);
    // The dollar reading of an amount such as "12.50", its counts still in digits.
    static std::string dollarReading(std::string_view amount);
};

}  // namespace korvane::speech
