#pragma once

// AssistantSessionSetup: the setup of one live-answers session: the kind of conversation, who the
// user is, the other people and extra context, and where the attendee text came from. The
// assistant coordinator makes it from the selected template when a session starts; the user's
// edits change it for that session only. Held in memory, never stored (a session record keeps
// only the scenario and the template's name). A plain value, safe to copy.

#include <optional>
#include <string>
#include <string_view>

#include "settings/assistant/assistant_scenario.h"

namespace korvane {

struct AssistantTemplate;

struct AssistantSessionSetup {
    AssistantScenario scenario = AssistantScenario::general;
    std::string role{};
    std::string attendees{};
    std::string context{};
    // The attendee text came from a calendar event in which some invitees had no name.
    bool attendeesArePartial = false;
    // The attendee text was filled from the attached calendar event.
    bool attendeesFromCalendar = false;

    bool operator==(const AssistantSessionSetup&) const = default;

    // The template's scenario, role, attendees and context (not its name or default label), both
    // flags false; no template gives general with empty texts.
    static AssistantSessionSetup from(const std::optional<AssistantTemplate>& assistantTemplate);

    // Nothing would shape the answers: general, and role, attendees and context empty once white
    // space and line breaks are trimmed. The flags play no part.
    bool isBlank() const;

    // The setup as a prompt for the engine `engineID` may carry it: attendee names taken from the
    // calendar never reach a remote engine unless the user allows it
    // (`calendarSendNamesToRemote`); the attendees and both flags are then cleared. Names the user
    // typed, and every setup for the on-device engine, pass unchanged.
    AssistantSessionSetup forPrompt(std::string_view engineID,
                                    bool calendarSendNamesToRemote) const;
};

}  // namespace korvane
