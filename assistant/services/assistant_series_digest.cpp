#include "assistant/services/assistant_series_digest.h"

#include <algorithm>
#include <array>

#include "assistant/sessions/assistant_session_record.h"
#include "core/text/ascii_text.h"
#include "core/text/unicode_text.h"

namespace korvane::AssistantSeriesDigest {
namespace {

// Headings of the section, as they read once their marks are trimmed and their case lowered.
constexpr std::array<std::string_view, 6> kSectionHeadings{
    "action items", "commitments", "next steps", "follow up", "follow-ups", "follow ups"};

// Bullets that stand for an empty section, compared the same way.
constexpr std::array<std::string_view, 4> kNothingOpen{"none", "none.", "n/a", "-"};

template <std::size_t N>
bool isOneOf(std::string_view text, const std::array<std::string_view, N>& words) {
    return std::find(words.begin(), words.end(), text) != words.end();
}

// The answer a session's notes are read from: its last notes answer, else its last answer.
const AssistantSessionAnswer* notesAnswer(const AssistantSessionRecord& session) {
    const auto& answers = session.answers;
    const auto notes = std::find_if(answers.rbegin(), answers.rend(), [](const auto& answer) {
        return answer.meetingOutput == AssistantMeetingOutput::notes;
    });
    if (notes != answers.rend())
        return &*notes;
    return answers.empty() ? nullptr : &answers.back();
}

}  // namespace

std::optional<std::vector<std::string>> actionItems(std::string_view notes) {
    std::vector<std::string> items;
    bool headingFound = false;
    bool inSection = false;
    std::size_t start = 0;
    while (start <= notes.size()) {
        std::size_t end = notes.find('\n', start);
        if (end == std::string_view::npos)
            end = notes.size();
        const std::string_view line = trimmedAscii(notes.substr(start, end - start), " \t");
        start = end + 1;

        if (line.starts_with('#')) {
            std::string_view heading = line;
            heading.remove_prefix(std::min(heading.find_first_not_of('#'), heading.size()));
            inSection = isOneOf(lowerCased(trimmedAscii(heading, " *_:")), kSectionHeadings);
            headingFound = headingFound || inSection;
            continue;
        }
        if (!inSection || !(line.starts_with("- ") || line.starts_with("* ")))
            continue;
        const std::string_view item = trimmedAscii(line.substr(2), " \t");
        if (item.empty())
            continue;
        const std::string lowered = lowerCased(item);
        if (isOneOf(trimmedAscii(lowered, "*_"), kNothingOpen))
            continue;
        items.emplace_back(item);
    }
    if (!headingFound)
        return std::nullopt;
    return items;
}

Result entries(std::span<const AssistantSessionRecord> sessions) {
    std::vector<const AssistantSessionRecord*> newestFirst;
    newestFirst.reserve(sessions.size());
    for (const AssistantSessionRecord& session : sessions)
        newestFirst.push_back(&session);
    std::stable_sort(newestFirst.begin(), newestFirst.end(),
                     [](const auto* a, const auto* b) { return a->startedAt > b->startedAt; });

    Result result;
    result.givenSessionCount = static_cast<std::int64_t>(sessions.size());
    for (const AssistantSessionRecord* session : newestFirst) {
        const AssistantSessionAnswer* notes = notesAnswer(*session);
        if (notes == nullptr)
            continue;
        std::optional<std::vector<std::string>> items = actionItems(notes->text);
        if (!items)
            continue;
        ++result.readSessionCount;
        if (!items->empty())
            result.entries.push_back({.sessionID = session->id,
                                      .title = session->displayTitle().first,
                                      .date = session->startedAt,
                                      .items = std::move(*items)});
    }
    return result;
}

}  // namespace korvane::AssistantSeriesDigest
