#pragma once

// SavedSessionOpener: opens a saved session in the coordinator that owns its mode without losing
// what is in flight. A live capture is parked and goes on in the background, a conversation an
// answer is still written for is kept aside (detached), and a session already held here (a
// parked capture, a detached copy, the one shown) is brought back rather than loaded twice. The
// session's stored pictures load after its text is on screen.
//
// Main thread, except savedConversationContent() (a pure function, any thread).

#include <optional>
#include <set>
#include <vector>

#include "assistant/coordinator/assistant_answer.h"
#include "assistant/coordinator/assistant_coordinator_kind.h"
#include "assistant/coordinator/assistant_utterance.h"
#include "core/observable.h"
#include "core/uuid.h"
#include "settings/assistant/assistant_mode.h"
#include "settings/assistant/assistant_session_setup.h"

namespace korvane {

class ConversationLifecycle;
class ConversationPictures;
class ConversationSaver;
class ConversationWorkspaces;
class SessionLabeller;
struct AssistantSessionRecord;

// The transcript and answers a saved session opens with: new line ids, pictures as placeholders
// of their stored files, answers with their saved ids.
struct SavedConversationContent {
    std::vector<AssistantUtterance> utterances;
    std::vector<AssistantAnswer> answers;
};
SavedConversationContent savedConversationContent(const AssistantSessionRecord& record);

// What the opener works with; every reference outlives it.
struct SavedSessionOpenerEnvironment {
    // The coordinator's surface opens sessions of its own mode only.
    AssistantCoordinatorKind kind;
    ConversationWorkspaces& workspaces;
    ConversationSaver& saver;
    SessionLabeller& labeller;
    ConversationLifecycle& lifecycle;
    ConversationPictures& pictures;
    const Observable<AssistantMode>& mode;
    Observable<AssistantSessionSetup>& sessionSetup;
    const Observable<std::set<AssistantMode>>& captureModes;
    const Observable<std::optional<Uuid>>& activeSessionID;
};

class SavedSessionOpener {
public:
    explicit SavedSessionOpener(SavedSessionOpenerEnvironment environment);

    // Opens the session here when this coordinator owns its mode: a parked or capturing
    // conversation with its id is reused, else the record is restored into one.
    void open(const AssistantSessionRecord& record);
    // Shows the detached copy of the session in the current mode, keeping its token so that a
    // run still writing for it lands in view; false when there is none.
    bool adoptDetachedConversation(const AssistantSessionRecord& record);

private:
    SavedSessionOpenerEnvironment environment_;
};

}  // namespace korvane
