#pragma once

// NotesFormatChoice: which notes format a meeting conversation's notes use (the chosen one, else
// the detected one, else meeting), and the one classification that detects it on automatic and
// remembers it in the conversation's meeting setup and saved session.
//
// Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/observable.h"
#include "settings/meetings/assistant_meeting_setup.h"
#include "settings/meetings/assistant_notes_format.h"

namespace korvane {

class AppSettings;
class AssistantSessionStore;
class ConversationWorkspaces;
struct AssistantConversation;
struct AssistantWorkspace;

// The conversation's meeting setup, else the one the meeting settings make.
AssistantMeetingSetup meetingSetupOf(const AssistantConversation& conversation,
                                     const AppSettings& settings);

// What the choice works with; every reference outlives it.
struct NotesFormatChoiceEnvironment {
    const AppSettings& settings;
    AssistantSessionStore& sessions;
    ConversationWorkspaces& workspaces;
    // Asks the engine what kind of session a transcript excerpt is; always answers a concrete
    // format, on the main queue. Empty: every session is a meeting.
    std::function<void(std::string excerpt, std::function<void(AssistantNotesFormat)> done)>
        classifyNotesFormat;
    Observable<std::optional<std::string>>& statusMessage;
};

class NotesFormatChoice {
public:
    explicit NotesFormatChoice(NotesFormatChoiceEnvironment environment);

    // The format the workspace's notes use: the chosen one, else the detected one, else meeting.
    AssistantNotesFormat notesFormat(const AssistantWorkspace& workspace) const;
    // The concrete format of the notes about to be written: on automatic, detected once by the
    // engine and remembered in the conversation's meeting setup and saved session. `done` runs
    // on the main queue.
    void resolveNotesFormat(const AssistantWorkspace& workspace,
                            std::function<void(AssistantNotesFormat)> done);
    // The status line while the engine is asked what kind of session it is.
    static std::string classificationStatusText();

private:
    void rememberDetectedFormat(const AssistantWorkspace& workspace, AssistantNotesFormat format);

    NotesFormatChoiceEnvironment environment_;
    // Classifications hold this weakly, so they do nothing once the choice is gone.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace korvane
