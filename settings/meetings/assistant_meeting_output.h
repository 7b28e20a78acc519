#pragma once

// The kind of write-up made from a meeting recording. Stored as the case name; a text that names no
// case (letter case counts) gives none, while stored records read it leniently (the first case).
// Its texts (title, one-line help, the request shown in the session panel, the progress line and
// the caption of a finished write-up) are in the interface language. Pure values, any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/clock.h"
#include "settings/storage/raw_value.h"

namespace korvane {

enum class AssistantMeetingOutput { notes, minutes, transcript, chapters };

inline constexpr RawValueTable<AssistantMeetingOutput, 4> kAssistantMeetingOutputRawValues{{
    {AssistantMeetingOutput::notes, "notes"},
    {AssistantMeetingOutput::minutes, "minutes"},
    {AssistantMeetingOutput::transcript, "transcript"},
    {AssistantMeetingOutput::chapters, "chapters"},
}};

inline constexpr auto allAssistantMeetingOutputs = allCasesIn(kAssistantMeetingOutputRawValues);

constexpr std::string_view rawValue(AssistantMeetingOutput value) {
    return rawValueIn(kAssistantMeetingOutputRawValues, value);
}

constexpr std::optional<AssistantMeetingOutput> assistantMeetingOutputFromRawValue(
    std::string_view text) {
    return caseForRawValue(kAssistantMeetingOutputRawValues, text);
}

// The lenient reading of a stored output: a text that names no case gives notes.
constexpr AssistantMeetingOutput assistantMeetingOutputLenient(std::string_view text) {
    return caseForRawValueOrFirst(kAssistantMeetingOutputRawValues, text);
}

// "Notes", "Full Minutes", "Transcript", "Chapters".
std::string title(AssistantMeetingOutput output);
// The one-line description shown with the choice of output and as its tooltip.
std::string help(AssistantMeetingOutput output);
// What the chosen write-up will do, as the meeting's session panel says it.
std::string request(AssistantMeetingOutput output);

// The line shown while the write-up of part `part` of `total` is made: the plain line ("Writing
// the notes…") when `total` is below 2, else the part line with "part/total" appended ("Reading
// the meeting… part 2/3").
std::string progressText(AssistantMeetingOutput output, std::int64_t part, std::int64_t total);

// The caption of a finished write-up: its title, " · ", the time of day of `moment` in the short
// time style of `locale` (an ICU locale id; empty: the process's default locale) and `timeZone`
// (an IANA id; empty: the process's zone), then " · most recent part" or " · whole session".
std::string caption(AssistantMeetingOutput output, WallTime moment, bool recentPartOnly,
                    std::string_view locale = {}, std::string_view timeZone = {});

}  // namespace korvane
