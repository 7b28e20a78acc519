// Editing answers wherever their conversation lives, and going back to the engine's text.

#include "assistant/coordinator/answering/answer_editor.h"

#include "assistant/coordinator/conversations/conversation_saver.h"
#include "assistant/coordinator/conversations/conversation_workspaces.h"
#include "core/scheduling/scheduler.h"
#include "core/text/text_characters.h"

namespace korvane {

std::vector<AssistantAnswer> edited(std::vector<AssistantAnswer> answers, Uuid id,
                                    std::string_view text, WallTime at) {
    if (trimmed(text, CharacterClass::WhiteSpace).empty())
        return answers;
    const std::string newText(text);
    for (AssistantAnswer& answer : answers) {
        if (answer.id != id || answer.text == newText)
            continue;
        if (!answer.originalText) {
            answer.originalText = std::move(answer.text);
            answer.editedAt = at;
        } else if (*answer.originalText == newText) {
            answer.originalText.reset();
            answer.editedAt.reset();
        } else {
            answer.editedAt = at;
        }
        answer.text = newText;
    }
    return answers;
}

std::vector<AssistantAnswer> reverted(std::vector<AssistantAnswer> answers, Uuid id) {
    for (AssistantAnswer& answer : answers) {
        if (answer.id != id || !answer.originalText)
            continue;
        answer.text = std::move(*answer.originalText);
        answer.originalText.reset();
        answer.editedAt.reset();
    }
    return answers;
}

AnswerEditor::AnswerEditor(AnswerEditorEnvironment environment) : environment_(environment) {}

void AnswerEditor::edit(Uuid answerID, std::string text) {
    const WallTime now = environment_.mainQueue.clock().now();
    changeAnswers(answerID, [&](std::vector<AssistantAnswer> held) {
        return edited(std::move(held), answerID, text, now);
    });
}

void AnswerEditor::revert(Uuid answerID) {
    changeAnswers(answerID, [&](std::vector<AssistantAnswer> held) {
        return reverted(std::move(held), answerID);
    });
}

void AnswerEditor::changeAnswers(
    Uuid answerID,
    const std::function<std::vector<AssistantAnswer>(std::vector<AssistantAnswer>)>& change) {
    ConversationWorkspaces& workspaces = environment_.workspaces;
    const std::optional<AssistantWorkspace> place = workspaces.workspaceHoldingAnswer(answerID);
    if (!place)
        return;
    AssistantConversation changed = workspaces.conversation(*place);
    std::vector<AssistantAnswer> answersAfter = change(changed.answers);
    const bool differs = answersAfter != changed.answers;
    changed.answers = std::move(answersAfter);
    workspaces.store(std::move(changed), *place);
    if (differs)
        environment_.saver.save(*place);
}

}  // namespace korvane
