// The texts that leave the program from a conversation: the Markdown document of one meeting
// write-up, with its title line and header lines, and the plain-text transcript. Labels are
// looked up in the interface language; dates and times follow the current locale and time zone.

#include "assistant/coordinator/meetings/conversation_documents.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "assistant/coordinator/assistant_conversation.h"
#include "assistant/coordinator/transcript_lines.h"
#include "core/format/clock_time_text.h"
#include "core/localized.h"
#include "core/text/unicode_text.h"
#include "meetings/calendar/meeting_attendee_names.h"
#include "settings/meetings/attendee_list.h"

namespace korvane {
namespace {

// "**Label**: value".
std::string headerLine(const std::string& label, std::string_view value) {
    std::string line = "**" + label + "**: ";
    line += value;
    return line;
}

std::string documentTime(WallTime moment) {
    return shortTimeText(moment, {});
}

std::string documentLines(const std::vector<std::string>& lines) {
    return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace

WriteUpDocumentSource writeUpDocumentSource(const AssistantAnswer& writeUp,
                                            const AssistantConversation& shown,
                                            const AssistantMeetingSetup& setup, WallTime now) {
    WriteUpDocumentSource source{
        .output = writeUp.meetingOutput.value_or(AssistantMeetingOutput::notes),
        .body = writeUp.text,
        .writer = writeUp.model,
        .participants = formatAttendeeList(setup.guests),
        .calendarEvent = shown.calendarEvent,
        .edited = writeUp.isEdited(),
        .now = now,
    };
    if (!shown.utterances.empty()) {
        source.recordingStart = shown.utterances.front().date;
        source.recordingEnd = shown.utterances.back().date;
    }
    return source;
}

std::string writeUpDocument(const WriteUpDocumentSource& source) {
    const WallTime documentDate =
        source.recordingStart.value_or(source.recordingEnd.value_or(source.now));
    std::vector<std::string> lines;
    lines.push_back("# " + title(source.output) + " — " + longDateText(documentDate, {}));
    lines.emplace_back();

    if (const auto& event = source.calendarEvent) {
        lines.push_back(headerLine(localized("AssistantWriteUpDocument", "Meeting"), event->title));
        lines.push_back(headerLine(localized("AssistantWriteUpDocument", "Scheduled"),
                                   documentTime(event->start) + "–" + documentTime(event->end)));
        const std::string invited =
            formatAttendeeList(meetingAttendeeNames(event->attendees).names);
        if (!invited.empty())
            lines.push_back(headerLine(localized("AssistantWriteUpDocument", "Invited"), invited));
    }
    if (source.recordingStart) {
        std::string recorded = documentTime(*source.recordingStart);
        if (source.recordingEnd && *source.recordingEnd > *source.recordingStart)
            recorded += "–" + documentTime(*source.recordingEnd);
        lines.push_back(headerLine(localized("AssistantWriteUpDocument", "Recorded"), recorded));
    }
    if (const std::string participants = trimmedWhitespace(source.participants);
        !participants.empty())
        lines.push_back(
            headerLine(localized("AssistantWriteUpDocument", "Participants"), participants));

    std::string writer = source.writer;
    if (source.edited)
        writer += " — " + localized("AssistantWriteUpDocument", "edited by hand");
    lines.push_back(headerLine(localized("AssistantWriteUpDocument", "Written by"), writer));

    lines.emplace_back();
    lines.push_back(source.body);
    return documentLines(lines);
}

std::string transcriptText(std::span<const AssistantUtterance> utterances) {
    std::vector<std::string> lines;
    lines.reserve(utterances.size());
    for (const AssistantUtterance& utterance : utterances)
        lines.push_back(transcriptDocumentLine(transcriptEntry(utterance)));
    return documentLines(lines);
}

}  // namespace korvane
