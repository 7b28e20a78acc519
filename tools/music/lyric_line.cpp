#include "tools/music/lyric_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/text/ascii_text.h"

namespace korvane {
namespace {

// LRC trims spaces and tabs only.
std::string_view trimSpacesAndTabs(std::string_view text) {
    return trimmedAscii(text, " \t");
}

// A decimal number read in full: digits with an optional fraction and exponent after an optional
// sign, as LRC files write them. Empty on anything else (spaces included).
std::optional<double> readWholeNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == ' ' || text.front() == '\t')
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A whole number of minutes: an optional sign and digits, at most a count whose seconds still fit
// a signed 64-bit integer.
std::optional<std::int64_t> readMinutes(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::int64_t minutes = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), minutes);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (negative && minutes != 0)
        return std::nullopt;
    if (minutes > INT64_MAX / 60)
        return std::nullopt;
    return minutes;
}

// Calls `line` with each non-empty line of `text`, split at LF, VT, FF, CR (CR LF once), U+0085,
// U+2028 and U+2029.
template <class Line>
void forEachLine(std::string_view text, Line&& line) {
    std::size_t start = 0;
    std::size_t i = 0;
    auto emit = [&](std::size_t end, std::size_t next) {
        if (end > start)
            line(text.substr(start, end - start));
        start = next;
        i = next;
    };
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n' || c == '\v' || c == '\f') {
            emit(i, i + 1);
        } else if (c == '\r') {
            emit(i, (i + 1 < text.size() && text[i + 1] == '\n') ? i + 2 : i + 1);
        } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x85) {
            emit(i, i + 2);
        } else if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
                   (static_cast<unsigned char>(text[i + 2]) == 0xA8 ||
                    static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
            emit(i, i + 3);
        } else {
            ++i;
        }
    }
    emit(text.size(), text.size());
}

}  // namespace

std::optional<double> LyricLine::parseTimeTag(std::string_view tag) {
    const auto colon = tag.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == tag.size())
        return std::nullopt;
    const auto minutes = readMinutes(tag.substr(0, colon));
    if (!minutes)
        return std::nullopt;
    std::string secondsText(tag.substr(colon + 1));
    std::replace(secondsText.begin(), secondsText.end(), ':', '.');
    const auto seconds = readWholeNumber(secondsText);
    if (!seconds || *seconds < 0 || *seconds >= 60)
        return std::nullopt;
    return static_cast<double>(*minutes) * 60 + *seconds;
}

std::vector<LyricLine> LyricLine::parse(std::string_view text) {
    std::vector<LyricLine> lines;
    double offset = 0;
    forEachLine(text, [&](std::string_view rest) {
        std::vector<double> times;
        while (!rest.empty() && rest.front() == '[') {
            const auto close = rest.find(']');
            if (close == std::string_view::npos)
                break;
            const std::string_view tag = rest.substr(1, close - 1);
            if (const auto time = parseTimeTag(tag)) {
                times.push_back(*time);
            } else {
                const std::string lower = asciiLowercased(tag);
                constexpr std::string_view kOffset = "offset:";
                if (std::string_view(lower).starts_with(kOffset)) {
                    if (const auto ms = readWholeNumber(
                            trimSpacesAndTabs(std::string_view(lower).substr(kOffset.size()))))
                        offset = -(*ms / 1000);
                }
            }
            rest.remove_prefix(close + 1);
        }
        const std::string words(trimSpacesAndTabs(rest));
        for (double time : times)
            lines.push_back({time, words});
    });
    for (LyricLine& line : lines)
        line.time = std::max(0.0, line.time + offset);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const LyricLine& a, const LyricLine& b) { return a.time < b.time; });
    return lines;
}

std::optional<std::size_t> LyricLine::currentIndex(const std::vector<LyricLine>& lines,
                                                   double position) {
    std::size_t low = 0;
    std::size_t high = lines.size();
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (position >= lines[middle].time)
            low = middle + 1;
        else
            high = middle;
    }
    if (low == 0)
        return std::nullopt;
    return low - 1;
}

}  // namespace korvane
