#pragma once

// What an answer's user message is made of: the chat history, the excerpt of a transcript that
// fits the transcript budget, the stretches of a long meeting that match a follow-up question,
// and, when an agent session resumes, only the lines and typed exchanges that are new since its
// last turn; with the small choices beside them (the picture to send, the default question for
// pictures). Budgets are in estimated tokens; every line or block taken costs its estimate plus
// one. Walks run from the newest entry backwards and stop at the first that no longer fits; the
// newest is always taken. Pure functions of the copies they are given, any thread.

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/prompts/answer_prompts.h"
#include "core/uuid.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

struct AssistantAnswer;
struct AssistantConversation;
struct AssistantUtterance;

// The limit of typed exchanges reported to a resumed agent session.
inline constexpr std::int64_t kExchangesSinceDeliveryLimit = 4000;

// Utterances and answers as "You: …" and "Assistant: …" lines in date order (a line and an answer
// of the same date: the line first), the newest within `budget`, joined with "\n".
std::string chatHistory(std::span<const AssistantUtterance> utterances,
                        std::span<const AssistantAnswer> answers, std::int64_t budget);

struct TranscriptExcerpt {
    std::string text;
    bool leftOutLines = false;  // the walk stopped before the oldest line
};

// The newest prompt lines of the transcript within `budget`, joined oldest first with "\n".
// Meeting notes ask for times, live answers do not.
TranscriptExcerpt transcriptExcerpt(std::span<const AssistantUtterance> utterances,
                                    std::int64_t budget, bool withTimes);

struct MeetingFollowUpExcerpt {
    std::string text;
    MeetingTranscriptScope scope = MeetingTranscriptScope::whole;
};

// The transcript for a follow-up question about a meeting: the whole transcript when it fits;
// else the stretches whose words match the question's rarer keywords, best first within
// `budget`, in spoken order with "[…]" between stretches that are not neighbours; else, when
// nothing matches, the most recent stretch.
MeetingFollowUpExcerpt meetingFollowUpExcerpt(std::span<const AssistantUtterance> utterances,
                                              std::string_view question, std::int64_t budget);

// The lower-cased, folded words of a question that can tell stretches apart: words of three or
// more characters, shorter ones with a digit, and every CJK character on its own.
std::set<std::string> questionKeywords(std::string_view text);

// The text folded as keywords are: lower case, diacritics and character widths ignored.
std::string foldedForKeywords(std::string_view text);

// The part of a conversation after its delivery mark.
struct UtterancesSinceDelivery {
    std::span<const AssistantUtterance> utterances;
    // The mark names no utterance, or one that is still there; an invalid mark is not resumed.
    bool markIsValid = true;
};

// Without a mark the whole list (valid); after the marked utterance (valid); the whole list when
// no utterance has the id (not valid).
UtterancesSinceDelivery utterancesSinceDelivery(std::span<const AssistantUtterance> utterances,
                                                std::optional<Uuid> mark);

// Without a mark the whole list; after the marked answer; nothing when no answer has the id.
std::span<const AssistantAnswer> answersSinceDelivery(std::span<const AssistantAnswer> answers,
                                                      std::optional<Uuid> mark);

// The new lines for a resumed agent turn: chat lines in the chat, untimed prompt lines in the
// other modes, joined with "\n".
std::string linesSinceDelivery(std::span<const AssistantUtterance> utterances, AssistantMode mode);

// The typed exchanges since the agent's last turn (restored answers never), the newest within
// `limit`, wrapped in the notes that tell the agent nobody said them aloud; empty when there are
// none.
std::string exchangesSinceDelivery(std::span<const AssistantAnswer> answers,
                                   std::int64_t limit = kExchangesSinceDeliveryLimit);

// What the user asked and what the assistant wrote, for one answer; none for a blank or restored
// answer.
std::optional<std::string> exchangeText(const AssistantAnswer& answer);

// The request data of the conversation's newest loaded picture; empty when it has none.
std::vector<std::string> latestScreenshotImages(const AssistantConversation& conversation);

// "What's in this image?" for fewer than two pictures, else "What's in these images?", localized.
std::string imageQuestion(std::size_t count);

}  // namespace korvane
