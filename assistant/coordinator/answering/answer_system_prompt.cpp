#include "assistant/coordinator/answering/answer_system_prompt.h"

#include "assistant/prompts/meeting_write_up_prompts.h"
#include "settings/assistant/assistant_session_setup.h"

namespace korvane {

std::string answerSystemPrompt(const AnswerPromptInput& input, bool screenshot,
                               MeetingTranscriptScope scope) {
    if (input.instruction) {
        if (input.mode == AssistantMode::meetingNotes) {
            return meetingRequestPrompt(input.language, screenshot, input.setup,
                                        input.earlierAnswer, *input.instruction, scope);
        }
        return liveAnswerPrompt(input.language, screenshot, input.setup, input.earlierAnswer,
                                input.instruction, input.picked);
    }
    switch (input.mode) {
        case AssistantMode::liveAnswers:
            return liveAnswerPrompt(input.language, screenshot, input.setup, std::nullopt,
                                    std::nullopt, input.picked);
        case AssistantMode::chat:
            return chatPrompt(input.language, screenshot, input.setup);
        case AssistantMode::meetingNotes:
            return notesPrompt(AssistantNotesFormat::meeting, input.language, input.setup,
                               std::nullopt, screenshot);
    }
    return {};
}

}  // namespace korvane
