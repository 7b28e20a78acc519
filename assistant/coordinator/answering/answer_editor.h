#pragma once

// AnswerEditor: the user's edits of answers, in whichever conversation holds the answer. An edit
// keeps the engine's text as it was before the first edit and stamps the time; going back to it,
// by editing or reverting, makes the answer unedited again. The conversation is saved when an
// answer changed. The steps on a list of answers are pure functions (any thread); the editor,
// main thread.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/coordinator/assistant_answer.h"

namespace korvane {

class ConversationSaver;
class ConversationWorkspaces;
class Scheduler;

// The answers with the one of that id given the text. A text that is blank once white space and
// line breaks are trimmed, or one equal to the answer's text, changes nothing.
std::vector<AssistantAnswer> edited(std::vector<AssistantAnswer> answers, Uuid id,
                                    std::string_view text, WallTime at);
// The answers with the one of that id back at the engine's text; an unedited answer stays.
std::vector<AssistantAnswer> reverted(std::vector<AssistantAnswer> answers, Uuid id);

// What the editor works with; every reference outlives it.
struct AnswerEditorEnvironment {
    // Its clock dates the edits.
    Scheduler& mainQueue;
    ConversationWorkspaces& workspaces;
    ConversationSaver& saver;
};

class AnswerEditor {
public:
    explicit AnswerEditor(AnswerEditorEnvironment environment);

    // Changes an answer's text in whichever conversation holds it, keeping the engine's text
    // beside it; a blank text changes nothing.
    void edit(Uuid answerID, std::string text);
    // Puts the engine's text back into an edited answer.
    void revert(Uuid answerID);

private:
    // Replaces the answers of the conversation holding the answer by `change` of them, saving
    // when they changed.
    void changeAnswers(
        Uuid answerID,
        const std::function<std::vector<AssistantAnswer>(std::vector<AssistantAnswer>)>& change);

    AnswerEditorEnvironment environment_;
};

}  // namespace korvane
