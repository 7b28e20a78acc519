#pragma once

// AssistantMeetingSetup: the setup of one meeting write-up: chosen and detected notes format, the
// kind of write-up, the guests and the user's role and background. The settings hold the defaults
// new meetings start from (app_settings_assistant.h). A plain value, safe to copy.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "settings/assistant_meeting_output.h"
#include "settings/assistant_notes_format.h"

namespace korvane {

struct AssistantMeetingSetup {
    AssistantNotesFormat notesFormat = AssistantNotesFormat::automatic;
    // The format classification settled on; none until a classification ran.
    std::optional<AssistantNotesFormat> detectedFormat;
    AssistantMeetingOutput output = AssistantMeetingOutput::notes;
    std::vector<std::string> guests;
    bool guestsFromCalendar = false;
    // Some invitees of the calendar event had no name, so `guests` is incomplete.
    bool guestsArePartial = false;
    std::int64_t guestsInvited = 0;
    std::string role;
    std::string background;

    bool operator==(const AssistantMeetingSetup&) const = default;
};

}  // namespace korvane
