#pragma once

// AssistantMeetingSetup: the setup of one meeting write-up: chosen and detected notes format, the
// kind of write-up, the guests and the user's role and background. The settings hold the defaults
// new meetings start from (app_settings_assistant.h); session records keep each session's own.
// A plain value, safe to copy.
//
// JSON form: an object with the keys "notesFormat", "detectedFormat", "output", "guests",
// "guestsFromCalendar", "guestsArePartial", "guestsInvited", "role" and "background";
// enumerations as their raw-value strings, guests as an array of strings. Writing leaves out
// "detectedFormat" when there is none and writes every other key. Reading takes every key as
// optional (missing or null gives the field's default), reads the enumerations leniently (a text
// that names no case gives the first case: "detectedFormat" then reads as automatic, not as
// none), and fails on a present value of the wrong kind.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "settings/meetings/assistant_meeting_output.h"
#include "settings/meetings/assistant_notes_format.h"
#include "settings/storage/json_data.h"

namespace korvane {

struct AssistantMeetingSetup {
    AssistantNotesFormat notesFormat = AssistantNotesFormat::automatic;
    // The format classification settled on; none until a classification ran.
    std::optional<AssistantNotesFormat> detectedFormat{};
    AssistantMeetingOutput output = AssistantMeetingOutput::notes;
    std::vector<std::string> guests{};
    bool guestsFromCalendar = false;
    // Some invitees of the calendar event had no name, so `guests` is incomplete.
    bool guestsArePartial = false;
    std::int64_t guestsInvited = 0;
    std::string role{};
    std::string background{};

    bool operator==(const AssistantMeetingSetup&) const = default;
};

nlohmann::json toJson(const AssistantMeetingSetup& setup);
Result<AssistantMeetingSetup> assistantMeetingSetupFromJson(const nlohmann::json& json);

template <>
struct JsonCodec<AssistantMeetingSetup> {
    static nlohmann::json encode(const AssistantMeetingSetup& value);
    static Result<AssistantMeetingSetup> decode(const nlohmann::json& json);
};

}  // namespace korvane
