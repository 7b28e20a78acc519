#include "dictation/engines/model_output.h"

#include <array>
#include <utility>
#include <vector>

#include "core/text/ascii_text.h"
#include "core/text/unicode_text.h"

namespace korvane {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kFence = "```";

struct TagPair {
    std::string_view open;
    std::string_view close;
};

constexpr std::array<TagPair, 3> kThinkingTags{{
    {"<think>", "</think>"},
    {"<thinking>", "</thinking>"},
    {"<reasoning>", "</reasoning>"},
}};

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        result.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return result;
        start = end + 1;
    }
}

// The first and last user-perceived characters of a text, when it has at least two.
struct Ends {
    std::string first;
    std::string last;
    std::string inside;
};

std::optional<Ends> endsOf(std::string_view text) {
    auto clusters = graphemeClusters(text);
    if (clusters.size() < 2)
        return std::nullopt;
    Ends ends{clusters.front(), clusters.back(), {}};
    for (std::size_t index = 1; index + 1 < clusters.size(); ++index)
        ends.inside += clusters[index];
    return ends;
}

}  // namespace

std::optional<std::string> cleanModelOutput(std::string_view answer) {
    std::string text = stripThinking(answer);
    text = stripCodeFence(text);
    text = stripPreamble(text);
    text = stripWrappingQuotes(text);
    text = trimmedWhitespace(text);
    if (text.empty())
        return std::nullopt;
    return text;
}

std::string stripThinking(std::string_view input) {
    std::string text(input);
    for (const auto& tags : kThinkingTags) {
        while (true) {
            // Tags are ASCII, so lower-casing keeps every byte offset.
            const std::string lower = asciiLowercased(text);
            const auto open = lower.find(tags.open);
            if (open == std::string::npos)
                break;
            const auto close = lower.find(tags.close, open + tags.open.size());
            if (close == std::string::npos)
                text.erase(0, open + tags.open.size());
            else
                text.erase(open, close + tags.close.size() - open);
        }
    }
    return trimmedWhitespace(text);
}

std::string stripCodeFence(std::string_view input) {
    const std::string text = trimmedWhitespace(input);
    if (!text.starts_with(kFence) || !text.ends_with(kFence) || graphemeClusters(text).size() <= 6)
        return std::string(input);
    auto parts = lines(text);
    if (parts.size() <= 1)
        return std::string(input);
    parts.erase(parts.begin());
    if (trimmedAscii(parts.back(), kBlanks) == kFence)
        parts.pop_back();
    std::string joined;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (index > 0)
            joined += '\n';
        joined += parts[index];
    }
    return joined;
}

std::string stripPreamble(std::string_view input) {
    constexpr std::array<std::string_view, 6> labels{
        "output:", "translation:", "translated:", "corrected:", "result:", "answer:"};
    const std::string_view text = trimmedAscii(input, kBlanks);
    const std::string lower = asciiLowercased(text);
    for (const auto label : labels) {
        if (lower.starts_with(label))
            return std::string(trimmedAscii(text.substr(label.size()), kBlanks));
    }
    return std::string(input);
}

std::string stripWrappingQuotes(std::string_view input) {
    const std::string_view text = trimmedAscii(input, kBlanks);
    if (text.find('\n') != std::string_view::npos)
        return std::string(input);
    const auto ends = endsOf(text);
    if (!ends)
        return std::string(input);
    constexpr std::array<std::pair<std::string_view, std::string_view>, 4> pairs{{
        {"\"", "\""},
        {"'", "'"},
        {"\u201C", "\u201D"},
        {"\u00AB", "\u00BB"},
    }};
    for (const auto& [open, close] : pairs) {
        if (ends->first != open || ends->last != close)
            continue;
        if (ends->inside.find(open) == std::string::npos &&
            ends->inside.find(close) == std::string::npos)
            return ends->inside;
    }
    return std::string(input);
}

}  // namespace korvane
