#include "assistant/coordinator/capture/echoed_lines.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace korvane {

namespace {

constexpr std::size_t kShortestLine = 16;
constexpr double kSimilarEnough = 0.85;
constexpr auto kEchoWindow = std::chrono::seconds(8);

// One character break iterator per thread: making one costs more than the walk of a line.
icu::BreakIterator* characterBreaks() {
    thread_local const std::unique_ptr<icu::BreakIterator> breaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_FAILURE(status) ? nullptr : std::move(made);
    }();
    return breaks.get();
}

// The user-perceived characters of a text.
std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::BreakIterator* breaks = characterBreaks();
    if (!breaks) {
        for (char byte : text)
            result.emplace_back(1, byte);
        return result;
    }
    breaks->setText(unicode);
    for (int32_t start = breaks->first(), end = breaks->next(); end != icu::BreakIterator::DONE;
         start = end, end = breaks->next()) {
        std::string piece;
        unicode.tempSubStringBetween(start, end).toUTF8String(piece);
        result.push_back(std::move(piece));
    }
    return result;
}

std::size_t editDistance(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<std::size_t> previous(b.size() + 1), current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        std::swap(previous, current);
    }
    return previous[b.size()];
}

}  // namespace

std::string echoNormalizedText(std::string_view text) {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    unicode.toLower(icu::Locale::getRoot());
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* decompose = icu::Normalizer2::getNFDInstance(status);
    if (U_SUCCESS(status))
        unicode = decompose->normalize(unicode, status);

    // Keep letters and digits (dropping the accents decomposition split off); everything else
    // separates runs.
    icu::UnicodeString joined;
    bool inRun = false;
    for (int32_t i = 0; i < unicode.length();) {
        const UChar32 c = unicode.char32At(i);
        i += U16_LENGTH(c);
        if (u_charType(c) == U_NON_SPACING_MARK)
            continue;
        if (u_isalnum(c)) {
            if (!inRun && !joined.isEmpty())
                joined.append(static_cast<UChar>(' '));
            joined.append(c);
            inRun = true;
        } else {
            inRun = false;
        }
    }
    status = U_ZERO_ERROR;
    const icu::Normalizer2* compose = icu::Normalizer2::getNFCInstance(status);
    if (U_SUCCESS(status))
        joined = compose->normalize(joined, status);
    std::string result;
    joined.toUTF8String(result);
    return result;
}

double textSimilarity(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty())
        return 0.0;
    if (a == b)
        return 1.0;
    const auto left = characters(a);
    const auto right = characters(b);
    const double shorter = static_cast<double>(std::min(left.size(), right.size()));
    const double longer = static_cast<double>(std::max(left.size(), right.size()));
    const double ratio = shorter / longer;
    if (ratio < kSimilarEnough)
        return ratio;
    return 1.0 - static_cast<double>(editDistance(left, right)) / longer;
}

std::vector<std::size_t> echoMatches(std::string_view text,
                                                AssistantUtterance::Speaker speaker,
                                                std::span<const AssistantUtterance> lines,
                                                WallTime date) {
    const std::string key = echoNormalizedText(text);
    if (characters(key).size() < kShortestLine)
        return {};
    std::vector<std::size_t> found;
    for (std::size_t i = lines.size(); i-- > 0;) {
        const AssistantUtterance& line = lines[i];
        const auto apart = line.date > date ? line.date - date : date - line.date;
        if (apart > kEchoWindow)
            break;
        if (line.speaker != speaker || line.isPicture())
            continue;
        const std::string candidate = echoNormalizedText(line.text);
        if (characters(candidate).size() < kShortestLine)
            continue;
        if (textSimilarity(candidate, key) >= kSimilarEnough)
            found.push_back(i);
    }
    std::reverse(found.begin(), found.end());
    return found;
}

}  // namespace korvane
