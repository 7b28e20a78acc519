#pragma once

// The system prompts with which the assistant answers the user: the chat prompt, the live-answers
// prompt used while a conversation is captured, and the prompt for a request about finished
// meeting notes; with the participant blocks and the date line that the write-up prompts share.
// Each builder collects blocks in a fixed order and joins them with a blank line; a block left
// out leaves no empty line. Texts are English whatever the reply language, which callers pass by
// its prompt name (TranslationLanguage::promptName). The setup's role, attendees and context are
// trimmed, and left out when empty. Pure functions, any thread.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/time/clock.h"

namespace korvane {

struct AssistantSessionSetup;

// What the user picked for a live answer: nothing (the latest question), a screenshot from the
// transcript, or a transcript line.
struct PickedScreenshot {
    bool operator==(const PickedScreenshot&) const = default;
};
struct PickedTranscriptLine {
    std::string text;
    bool isYouLine = false;  // on a "You:" line: heard by the user's microphone
    bool operator==(const PickedTranscriptLine&) const = default;
};
using LiveAnswerTarget = std::variant<std::monostate, PickedScreenshot, PickedTranscriptLine>;

// How much of the transcript follows a request about notes.
enum class MeetingTranscriptScope {
    whole,
    mostRecentStretch,
    matchedExcerpts,  // stretches picked by matching the request's words
};

// Who the user is (when the role is given), who else took part (always one block, worded for
// known, partial or absent attendees), and the user's extra context (when given): one to three
// blocks, not joined.
std::vector<std::string> meetingParticipantsPrompt(const AssistantSessionSetup& setup);

// "This session took place on Tuesday, 15 December 2026. ...": the date in English in the
// system's time zone, whatever the user's locale.
std::string sessionDatePrompt(WallTime date);

// The chat panel's prompt; never names the other participants.
std::string chatPrompt(std::string_view language, bool screenshot,
                       const AssistantSessionSetup& setup);

// The live-answers prompt. A request (with the earlier answer it reacts to, when that is not
// blank) sets the job and the picked target is then not used; otherwise the target does.
std::string liveAnswerPrompt(std::string_view language, bool screenshot,
                             const AssistantSessionSetup& setup,
                             std::optional<std::string_view> earlierAnswer,
                             std::optional<std::string_view> request,
                             const LiveAnswerTarget& target);

// The job block of a live answer for the picked target; a picked line is quoted untrimmed.
std::string liveAnswerJobPrompt(const LiveAnswerTarget& target);

// The prompt of a request about finished meeting notes: the notes it reacts to (when not blank),
// what the transcript covers, the timestamp rule and the participants. No date line.
std::string meetingRequestPrompt(std::string_view language, bool screenshot,
                                 const AssistantSessionSetup& setup,
                                 std::optional<std::string_view> notes, std::string_view request,
                                 MeetingTranscriptScope scope);

}  // namespace korvane
