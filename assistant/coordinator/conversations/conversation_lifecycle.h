#pragma once

// ConversationLifecycle: how the conversation on screen changes hands without losing what is in
// flight. Starting over saves the shown conversation and, while a run still writes for it, keeps
// it aside (detached) where the run finds it by its token; switching modes stashes the shown one;
// a parked capture comes back as its mode's conversation; and a deleted session takes its
// conversations with it. The live-answers setup follows the selected template, except while an
// opened session set it.
//
// Main thread.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assistant/coordinator/assistant_coordinator_kind.h"
#include "core/observable.h"
#include "core/uuid.h"
#include "settings/assistant/assistant_mode.h"
#include "settings/assistant/assistant_session_setup.h"

namespace korvane {

class AppSettings;
class ConversationSaver;
class ConversationWorkspaces;
class GenerationRuns;
class MicrophoneMute;
class SessionLabeller;
struct AssistantTemplate;

// What the lifecycle works with; every reference outlives it.
struct ConversationLifecycleEnvironment {
    // Only the panel switches modes, and only back to live answers.
    AssistantCoordinatorKind kind;
    const AppSettings& settings;
    ConversationWorkspaces& workspaces;
    ConversationSaver& saver;
    SessionLabeller& labeller;
    GenerationRuns& runs;
    MicrophoneMute& microphoneMute;
    Observable<AssistantMode>& mode;
    Observable<AssistantSessionSetup>& sessionSetup;
    const Observable<std::set<AssistantMode>>& captureModes;
    const Observable<std::optional<Uuid>>& activeSessionID;
    Observable<std::string>& youVolatile;
    Observable<std::string>& themVolatile;
    Observable<std::optional<std::string>>& statusMessage;
};

class ConversationLifecycle {
public:
    explicit ConversationLifecycle(ConversationLifecycleEnvironment environment);

    // Saves the shown conversation, keeps it aside (detached) while a run still works for it, and
    // shows an empty one with a new token; capture goes on into the new one. The old session may
    // get its title now.
    void newConversation();
    // Replaces the shown conversation by an empty one with a new token; saves nothing.
    void resetConversation();
    // Goes back to the selected template's setup when the setup came from an opened session.
    void restoreDefaultSessionSetup();
    // Takes the setup of the template whose id text is `templateID` (none: the defaults).
    void followSelectedTemplate(const std::vector<AssistantTemplate>& templates,
                                const std::string& templateID);
    // Brings the panel back to live answers; other targets and other kinds change nothing.
    void switchMode(AssistantMode target);
    // Brings the mode's parked capture back as the conversation of its mode, after saving the
    // conversation shown (or stashed) in its place; a run still writing for that one keeps it
    // aside, detached.
    void unparkCapture(AssistantMode mode);
    // A saved session was deleted: the shown conversation of it is emptied without saving, and
    // detached ones are dropped, their runs stopped.
    void dropDeletedSession(Uuid sessionID);

private:
    ConversationLifecycleEnvironment environment_;
};

}  // namespace korvane
