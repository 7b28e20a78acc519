#pragma once

// The system prompt of an answer, chosen by mode and by whether the request carries an
// instruction (a rewrite or a follow-up):
//   live answers: the live-answers prompt with the picked target, or with the earlier answer
//                 and the instruction;
//   chat:         the chat prompt, or the live-answers prompt with the earlier answer and the
//                 instruction;
//   meeting notes: the notes prompt (meeting format, no date), or the prompt of a request about
//                 the notes (the earlier answer) with the transcript scope.
// Pure, any thread.

#include <optional>
#include <string>

#include "assistant/prompts/answer_prompts.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

struct AssistantSessionSetup;

struct AnswerPromptInput {
    AssistantMode mode = AssistantMode::chat;
    std::string language;  // the reply language's prompt name
    const AssistantSessionSetup& setup;
    std::optional<std::string> earlierAnswer;
    std::optional<std::string> instruction;
    LiveAnswerTarget picked;
};

std::string answerSystemPrompt(const AnswerPromptInput& input, bool screenshot,
                               MeetingTranscriptScope scope);

}  // namespace korvane
