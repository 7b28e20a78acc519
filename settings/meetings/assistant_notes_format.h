#pragma once

// The kind of event meeting notes are written for; `automatic` lets the write-up detect it. Stored
// as the case name; a text that names no case (letter case counts) gives none, while stored
// records read it leniently (the first case). Each format has a title in the interface language
// and an English prompt name, used in the classification prompt, in the model's reply and in the
// log. Pure values, safe from any thread.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "settings/storage/raw_value.h"

namespace korvane {

enum class AssistantNotesFormat { automatic, meeting, lecture, oneOnOne, interview, salesCall };

// The raw value of `automatic` is "auto" (a C++ keyword, so the case has a longer name).
inline constexpr RawValueTable<AssistantNotesFormat, 6> kAssistantNotesFormatRawValues{{
    {AssistantNotesFormat::automatic, "auto"},
    {AssistantNotesFormat::meeting, "meeting"},
    {AssistantNotesFormat::lecture, "lecture"},
    {AssistantNotesFormat::oneOnOne, "oneOnOne"},
    {AssistantNotesFormat::interview, "interview"},
    {AssistantNotesFormat::salesCall, "salesCall"},
}};

inline constexpr auto allAssistantNotesFormats = allCasesIn(kAssistantNotesFormatRawValues);

constexpr std::string_view rawValue(AssistantNotesFormat value) {
    return rawValueIn(kAssistantNotesFormatRawValues, value);
}

constexpr std::optional<AssistantNotesFormat> assistantNotesFormatFromRawValue(
    std::string_view text) {
    return caseForRawValue(kAssistantNotesFormatRawValues, text);
}

// The lenient reading of a stored format: a text that names no case gives automatic.
constexpr AssistantNotesFormat assistantNotesFormatLenient(std::string_view text) {
    return caseForRawValueOrFirst(kAssistantNotesFormatRawValues, text);
}

// Every format but `automatic`, in declaration order: the formats classification can settle on.
inline constexpr std::array<AssistantNotesFormat, 5> kConcreteAssistantNotesFormats{
    AssistantNotesFormat::meeting, AssistantNotesFormat::lecture, AssistantNotesFormat::oneOnOne,
    AssistantNotesFormat::interview, AssistantNotesFormat::salesCall};

// "Detect Automatically", "Meeting", "Lecture or Talk", "One-on-One", "Interview", "Sales or
// customer call".
std::string title(AssistantNotesFormat format);

// The English name in the classification prompt and reply: "Auto", "Meeting", "Lecture",
// "One-on-one", "Interview", "Sales call". Never localized.
std::string_view promptName(AssistantNotesFormat format);

// A model's reply to the classification prompt, read.
struct AssistantNotesFormatReply {
    // The concrete format the reply's first line names; none when it names none.
    std::optional<AssistantNotesFormat> format;
    // With a format, the lines after the first, joined with line feeds and trimmed; without one,
    // the whole reply unchanged.
    std::string rest;

    bool operator==(const AssistantNotesFormatReply&) const = default;
};

// Reads a reply whose first line should be "Format: " and a prompt name. The line is trimmed of
// white space and the markdown marks "*", "_" and "#"; it must start with "format:" in any letter
// case; the name after it, trimmed of white space, quotes, back ticks, "*", "_" and full stops, is
// the first concrete format whose prompt name equals it in any letter case, else the first whose
// prompt name it contains. Lines are split at line feeds only: a carriage return stays part of its
// line. Never fails.
AssistantNotesFormatReply parseAssistantNotesFormatReply(std::string_view reply);

}  // namespace korvane
