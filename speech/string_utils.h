#pragma once

// StringUtils::editDistance: the Levenshtein distance with unit costs, used by the package's
// vocabulary rescoring. Texts are compared as user-perceived characters (grapheme clusters), two
// characters being equal when canonically equivalent (a precomposed "é" equals "e" + U+0301);
// lists of words or other elements are compared element by element. shortestDecimal writes a
// number the way the package's log lines show them. Pure functions.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::speech::StringUtils {

// The grapheme clusters of a UTF-8 text, each in canonical composed form (NFC).
std::vector<std::string> characters(std::string_view text);

template <class T>
std::size_t editDistance(const std::vector<T>& a, const std::vector<T>& b) {
    const std::size_t m = a.size();
    const std::size_t n = b.size();
    if (m == 0)
        return n;
    if (n == 0)
        return m;
    // One row of the table at a time: the row above is all each cell needs.
    std::vector<std::size_t> row(n + 1);
    for (std::size_t j = 0; j <= n; ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= m; ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= n; ++j) {
            const std::size_t above = row[j];
            const std::size_t substitution = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, substitution});
            diagonal = above;
        }
    }
    return row[n];
}

inline std::size_t editDistance(std::string_view a, std::string_view b) {
    return editDistance(characters(a), characters(b));
}

// The shortest text that reads back as the same float, with ".0" after a whole number: 2.5 is
// "2.5", 4 is "4.0", 1e20 is "1e+20", infinity "inf" and not-a-number "nan".
std::string shortestDecimal(float value);
// The same for a double: 0.1 is "0.1", 2 is "2.0".
std::string shortestDecimal(double value);

// The number a text reads as: an optional single "+" or "-", then one or more ASCII digits,
// without overflow; none otherwise (blanks included).
std::optional<std::int64_t> decimalInt64(std::string_view text);

// The float a whole text reads as in the C locale, whatever the process's locale: decimal or
// hexadecimal notation, exponents and the C library's "inf" and "nan" spellings; none when the
// text is empty, begins with a blank or a NUL, or has anything left over.
std::optional<float> cLocaleFloat(std::string_view text);

}  // namespace korvane::speech::StringUtils
