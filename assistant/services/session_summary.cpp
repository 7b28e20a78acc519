#include "assistant/services/session_summary.h"

#include "core/text/ascii_text.h"
#include "core/text/quote_marks.h"
#include "core/text/text_characters.h"
#include "core/text/text_search.h"
#include "core/text/unicode_text.h"
#include "settings/assistant/assistant_label.h"

namespace korvane {
namespace {

// A reply line longer than this is a sentence of the answer, not a title.
constexpr std::size_t kUnkeyedTitleLimit = 80;

constexpr std::string_view kTitleKey = "title:";
constexpr std::string_view kSummaryKey = "summary:";
constexpr std::string_view kSeriesKey = "series:";

// What a model wraps a line or a value in: white space, markdown emphasis and quotes.
bool isDecoration(char32_t character) {
    return isQuoteOrEmphasisMark(character) || isWhitespaceOrNewline(character);
}

std::string undecorated(std::string_view text) {
    return std::string(trimmedWhere(text, isDecoration));
}

// Where the key ends in the line, when the line holds it in any letter case. The keys are ASCII,
// so lower-casing only ASCII letters keeps every byte offset of the line.
std::optional<std::size_t> endOfKey(std::string_view line, std::string_view key) {
    const std::size_t at = asciiLowercased(line).find(key);
    if (at == std::string::npos)
        return std::nullopt;
    return at + key.size();
}

bool holdsAnyKey(std::string_view line) {
    return endOfKey(line, kTitleKey) || endOfKey(line, kSummaryKey) || endOfKey(line, kSeriesKey);
}

// The reply's non-empty pieces between line feeds, each undecorated.
std::vector<std::string> replyLines(std::string_view reply) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= reply.size()) {
        std::size_t end = reply.find('\n', start);
        if (end == std::string_view::npos)
            end = reply.size();
        if (end > start)
            lines.push_back(undecorated(reply.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

// The first value a key gets is kept, even an empty one.
bool takeValue(std::optional<std::string>& field, std::string_view line, std::string_view key) {
    if (field)
        return false;
    const std::optional<std::size_t> end = endOfKey(line, key);
    if (!end)
        return false;
    field = undecorated(line.substr(*end));
    return true;
}

}  // namespace

std::optional<SessionSummary> parseSessionSummary(std::string_view reply) {
    const std::vector<std::string> lines = replyLines(reply);
    std::optional<std::string> title;
    std::optional<std::string> summary;
    std::optional<std::string> series;
    for (const std::string& line : lines) {
        if (!takeValue(title, line, kTitleKey) && !takeValue(summary, line, kSummaryKey))
            takeValue(series, line, kSeriesKey);
    }

    // A model that wrote the title without its key: its first plain line, when short enough.
    if (!title || title->empty()) {
        for (const std::string& line : lines) {
            if (line.empty() || holdsAnyKey(line))
                continue;
            if (characterCount(line) <= kUnkeyedTitleLimit)
                title = line;
            break;
        }
    }
    if (!title || title->empty())
        return std::nullopt;
    if (summary && summary->empty())
        summary.reset();
    return SessionSummary{std::move(*title), std::move(summary), std::move(series)};
}

std::optional<std::string> matchSeries(const std::optional<std::string>& series,
                                       const std::vector<std::string>& candidates) {
    if (!series)
        return std::nullopt;
    const std::string named = collapsedWhitespace(*series);
    if (named.empty() || lowerCased(named) == "none")
        return std::nullopt;

    const std::string key = assistantLabelKey(named);
    for (const std::string& candidate : candidates) {
        const std::string candidateKey = assistantLabelKey(candidate);
        if (!candidateKey.empty() && candidateKey == key)
            return candidate;
    }

    // A reply that wraps the name in words of its own still names it, when it names only one.
    const std::string* contained = nullptr;
    for (const std::string& candidate : candidates) {
        if (!containsText(named, candidate, SearchOptions{.caseInsensitive = true}))
            continue;
        if (contained)
            return std::nullopt;
        contained = &candidate;
    }
    if (!contained)
        return std::nullopt;
    return *contained;
}

}  // namespace korvane
