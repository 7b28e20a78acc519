#pragma once

// The texts that leave the program from a conversation: the Markdown document of one meeting
// write-up, with its title line and header lines, and the plain-text transcript. Labels are
// looked up in the interface language; dates and times follow the current locale and time zone.
// Pure functions, any thread.

#include <optional>
#include <span>
#include <string>

#include "core/time/clock.h"
#include "meetings/calendar/calendar_event_snapshot.h"
#include "settings/meetings/assistant_meeting_output.h"

namespace korvane {

struct AssistantAnswer;
struct AssistantConversation;
struct AssistantMeetingSetup;
struct AssistantUtterance;

// What the document of one meeting write-up is made of.
struct WriteUpDocumentSource {
    AssistantMeetingOutput output = AssistantMeetingOutput::notes;
    std::string body{};
    std::string writer{};        // the engine that wrote it
    std::string participants{};  // the meeting's guests as one text
    std::optional<WallTime> recordingStart{};
    std::optional<WallTime> recordingEnd{};
    std::optional<CalendarEventSnapshot> calendarEvent{};
    bool edited = false;
    WallTime now{};  // dates a document that has no recording dates
};

// The source of a write-up of `conversation`, whose meeting setup (else the meeting settings')
// is `setup`: its lines' first and last dates, the setup's guests and its calendar event.
WriteUpDocumentSource writeUpDocumentSource(const AssistantAnswer& writeUp,
                                            const AssistantConversation& conversation,
                                            const AssistantMeetingSetup& setup, WallTime now);
// The Markdown document saved or copied for a write-up: a title line with the output and the day,
// header lines on the meeting and the recording, then the write-up's text.
std::string writeUpDocument(const WriteUpDocumentSource& source);
// The plain-text transcript: one document line per utterance, in order.
std::string transcriptText(std::span<const AssistantUtterance> utterances);

}  // namespace korvane
