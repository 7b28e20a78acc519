#include "settings/meetings/assistant_meeting_output.h"

#include <fmt/core.h>

#include "core/format/clock_time_text.h"
#include "core/localized.h"

namespace korvane {

std::string title(AssistantMeetingOutput output) {
    switch (output) {
        case AssistantMeetingOutput::notes:
            return localized("AssistantMeetingOutput", "Notes");
        case AssistantMeetingOutput::minutes:
            return localized("AssistantMeetingOutput", "Full Minutes");
        case AssistantMeetingOutput::transcript:
            return localized("AssistantMeetingOutput", "Transcript");
        case AssistantMeetingOutput::chapters:
            return localized("AssistantMeetingOutput", "Chapters");
    }
    return {};
}

std::string help(AssistantMeetingOutput output) {
    switch (output) {
        case AssistantMeetingOutput::notes:
            return localized("AssistantMeetingOutput",
                             "Summary, decisions and action items — the outcome of the session");
        case AssistantMeetingOutput::minutes:
            return localized("AssistantMeetingOutput",
                             "The whole session as a document, in order — every point, argument "
                             "and figure, at about a third of its length");
        case AssistantMeetingOutput::transcript:
            return localized("AssistantMeetingOutput",
                             "Everything that was said, cleaned up and readable, in the language "
                             "it was spoken");
        case AssistantMeetingOutput::chapters:
            return localized("AssistantMeetingOutput",
                             "A timeline of the session: what was discussed when, with times");
    }
    return {};
}

std::string request(AssistantMeetingOutput output) {
    switch (output) {
        case AssistantMeetingOutput::notes:
            return localized(
                "AssistantMeetingOutput",
                "Summarize the meeting — the outcome: summary, decisions and action items");
        case AssistantMeetingOutput::minutes:
            return localized("AssistantMeetingOutput",
                             "Write the whole session up as a document, in the order it happened");
        case AssistantMeetingOutput::transcript:
            return localized("AssistantMeetingOutput",
                             "Clean up everything that was said into a readable transcript");
        case AssistantMeetingOutput::chapters:
            return localized("AssistantMeetingOutput",
                             "Lay out a timeline of the session: what was discussed when");
    }
    return {};
}

std::string progressText(AssistantMeetingOutput output, std::int64_t part, std::int64_t total) {
    if (total < 2) {
        switch (output) {
            case AssistantMeetingOutput::notes:
                return localized("AssistantMeetingOutput", "Writing the notes…");
            case AssistantMeetingOutput::minutes:
                return localized("AssistantMeetingOutput", "Writing the minutes…");
            case AssistantMeetingOutput::transcript:
                return localized("AssistantMeetingOutput", "Cleaning up the transcript…");
            case AssistantMeetingOutput::chapters:
                return localized("AssistantMeetingOutput", "Finding the chapters…");
        }
        return {};
    }
    const std::string counter = fmt::format("{}/{}", part, total);
    std::string line;
    switch (output) {
        case AssistantMeetingOutput::notes:
            line = localized("AssistantMeetingOutput", "Reading the meeting… part {}");
            break;
        case AssistantMeetingOutput::minutes:
            line = localized("AssistantMeetingOutput", "Writing the minutes… part {}");
            break;
        case AssistantMeetingOutput::transcript:
            line = localized("AssistantMeetingOutput", "Cleaning up the transcript… part {}");
            break;
        case AssistantMeetingOutput::chapters:
            line = localized("AssistantMeetingOutput", "Finding the chapters… part {}");
            break;
    }
    return fmt::format(fmt::runtime(line), counter);
}

std::string caption(AssistantMeetingOutput output, WallTime moment, bool recentPartOnly,
                    std::string_view locale, std::string_view timeZone) {
    const std::string time = shortTimeText(moment, locale, timeZone);
    const std::string line = recentPartOnly
                                 ? localized("AssistantMeetingOutput", "{} · {} · most recent part")
                                 : localized("AssistantMeetingOutput", "{} · {} · whole session");
    return fmt::format(fmt::runtime(line), title(output), time);
}

}  // namespace korvane
