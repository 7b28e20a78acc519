#include "speech/asr/vocabulary/string_similarity.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/text/unicode_text.h"
#include "speech/string_utils.h"

namespace korvane::speech {

namespace {

// ASCII without a carriage return: every byte is a character of its own and its own composed
// form, and lower-casing stays within ASCII, so the bytes can be compared directly. (A carriage
// return and a line feed would be one character.)
bool similarityIsPlainAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80 && c != '\r'; });
}

char similarityLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The Levenshtein distance of the lower-cased bytes, one row of the table kept.
std::size_t similarityAsciiDistance(std::string_view a, std::string_view b) {
    thread_local std::vector<std::size_t> row;
    row.resize(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i + 1;
        const char left = similarityLower(a[i]);
        for (std::size_t j = 0; j < b.size(); ++j) {
            const std::size_t above = row[j + 1];
            const std::size_t cost = left == similarityLower(b[j]) ? 0 : 1;
            row[j + 1] = std::min({above + 1, row[j] + 1, diagonal + cost});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

double stringSimilarity(std::string_view a, std::string_view b) {
    // Most recognised words and terms are plain ASCII; they skip the Unicode segmentation, which
    // costs far more than the comparison itself.
    if (similarityIsPlainAscii(a) && similarityIsPlainAscii(b)) {
        const std::size_t longer = std::max(a.size(), b.size());
        if (longer == 0)
            return 1.0;
        return 1.0 -
               static_cast<double>(similarityAsciiDistance(a, b)) / static_cast<double>(longer);
    }
    const auto left = StringUtils::characters(lowerCased(a));
    const auto right = StringUtils::characters(lowerCased(b));
    const std::size_t longer = std::max(left.size(), right.size());
    if (longer == 0)
        return 1.0;
    return 1.0 - static_cast<double>(StringUtils::editDistance(left, right)) /
                     static_cast<double>(longer);
}

}  // namespace korvane::speech
