#include "assistant/coordinator/transcript_lines.h"

#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "assistant/prompts/prompt_size_estimate.h"
#include "core/format/clock_time_text.h"
#include "core/localized.h"

namespace korvane {
namespace {

// The formatter of prompt times: "HH:mm" in en_US_POSIX, in the process's time zone as it is at
// each call, so that a line is never dated in a zone that was current only when the first line
// was written. One per thread, since a formatter's time zone is changed in place.
icu::SimpleDateFormat* promptTimeFormatter() {
    thread_local const std::unique_ptr<icu::SimpleDateFormat> formatter = [] {
        UErrorCode status = U_ZERO_ERROR;
        auto made = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString("HH:mm", -1, US_INV),
                                                            icu::Locale("en_US_POSIX"), status);
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return formatter.get();
}

std::string promptTime(WallTime date) {
    icu::SimpleDateFormat* formatter = promptTimeFormatter();
    if (formatter == nullptr)
        return {};
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
    if (formatter->getTimeZone() != *zone)
        formatter->setTimeZone(*zone);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count();
    icu::UnicodeString text;
    formatter->format(static_cast<UDate>(millis), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

constexpr std::string_view promptLabel(AssistantUtterance::Speaker speaker) {
    return speaker == AssistantUtterance::Speaker::you ? "You" : "Them";
}

// A line's cost against an excerpt budget: its estimate and one for its line break.
std::int64_t excerptCost(const std::string& line) {
    return estimatedTokenCount(line) + 1;
}

std::string joinedLines(std::span<const std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

}  // namespace

std::string promptLine(const TranscriptEntry& entry, bool withTime) {
    std::string line;
    if (withTime) {
        line += '[';
        line += promptTime(entry.date);
        line += "] ";
    }
    line += promptLabel(entry.speaker);
    line += ": ";
    line += entry.isPicture ? std::string_view("[screenshot attached]") : entry.text;
    return line;
}

bool promptLineHasText(std::string_view line) {
    return !line.ends_with(": ");
}

std::string classificationExcerpt(std::span<const TranscriptEntry> entries, std::int64_t headBudget,
                                  std::int64_t tailBudget) {
    std::vector<std::string> lines;
    for (const TranscriptEntry& entry : entries) {
        std::string line = promptLine(entry, false);
        if (promptLineHasText(line))
            lines.push_back(std::move(line));
    }
    if (lines.empty())
        return {};

    std::size_t headCount = 0;
    std::int64_t used = 0;
    while (headCount < lines.size()) {
        const std::int64_t cost = excerptCost(lines[headCount]);
        if (headCount > 0 && used + cost > headBudget)
            break;
        used += cost;
        ++headCount;
    }
    if (headCount == lines.size())
        return joinedLines(lines);

    std::size_t tailStart = lines.size();
    used = 0;
    while (tailStart > headCount) {
        const std::int64_t cost = excerptCost(lines[tailStart - 1]);
        if (tailStart < lines.size() && used + cost > tailBudget)
            break;
        used += cost;
        --tailStart;
    }
    const std::span<const std::string> all(lines);
    return joinedLines(all.first(headCount)) + "\n[…]\n" + joinedLines(all.subspan(tailStart));
}

std::string transcriptDocumentLine(const TranscriptEntry& entry) {
    std::string line = shortTimeText(entry.date, {});
    line += "  ";
    line += entry.speaker == AssistantUtterance::Speaker::you
                ? localized("AssistantTranscript", "You")
                : localized("AssistantTranscript", "Them");
    line += ": ";
    if (entry.isPicture) {
        line += '[';
        line += localized("AssistantTranscript", "Screenshot");
        line += ']';
    } else {
        line += entry.text;
    }
    return line;
}

TermMatchCount termMatchCounts(std::string term, std::span<const std::string> texts) {
    const auto count = std::count_if(texts.begin(), texts.end(), [&](const std::string& text) {
        return text.find(term) != std::string::npos;
    });
    return {std::move(term), static_cast<std::int64_t>(count)};
}

}  // namespace korvane
