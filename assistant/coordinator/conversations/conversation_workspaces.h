#pragma once

// ConversationWorkspaces: every conversation one assistant coordinator holds, and where each
// lives. The conversation on screen is spread over the coordinator's observable fields (its
// transcript, answers, session id, labels, calendar event and meeting setup) and the few fields
// kept here beside them; the conversations of the other modes are stashed; a mode's conversation
// that keeps capturing while another one is shown is parked; and a conversation that a run still
// writes for after it left the screen is detached, by its token. Asynchronous jobs find their
// conversation again here, by workspace or by token.
//
// Main thread.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assistant/coordinator/assistant_conversation.h"
#include "assistant/coordinator/assistant_workspace.h"
#include "core/observable.h"
#include "core/uuid.h"
#include "settings/assistant/assistant_mode.h"
#include "settings/assistant/assistant_session_setup.h"

namespace korvane {

// A conversation held beside the one on screen, with the mode it belongs to.
struct DetachedAssistantConversation {
    AssistantMode mode = AssistantMode::liveAnswers;
    AssistantConversation conversation;
};

// The coordinator's fields the workspaces read and write; they outlive the workspaces.
struct ConversationWorkspacesEnvironment {
    // The mode on screen and the observable fields of its conversation.
    Observable<AssistantMode>& mode;
    Observable<std::vector<AssistantUtterance>>& utterances;
    Observable<std::vector<AssistantAnswer>>& answers;
    Observable<std::optional<Uuid>>& activeSessionID;
    Observable<std::vector<std::string>>& sessionLabels;
    Observable<std::optional<CalendarEventSnapshot>>& calendarEvent;
    Observable<std::optional<AssistantMeetingSetup>>& meetingSetup;
    // Cleared whenever another conversation is shown.
    Observable<std::string>& youVolatile;
    Observable<std::string>& themVolatile;
    Observable<std::optional<std::string>>& statusMessage;
    // The live-answers setup, kept with a conversation that leaves the screen while a run works
    // for it.
    const Observable<AssistantSessionSetup>& sessionSetup;
    // The capturing modes, and the two indexes over them that the workspaces keep.
    const Observable<std::set<AssistantMode>>& captureModes;
    Observable<std::set<AssistantMode>>& parkedCaptureModes;
    Observable<std::set<Uuid>>& capturingSessionIDs;
    // The conversation each mode's running answer belongs to.
    const Observable<std::map<AssistantMode, Uuid>>& answeringTokens;
};

class ConversationWorkspaces {
public:
    explicit ConversationWorkspaces(ConversationWorkspacesEnvironment environment);

    // A copy of the conversation of the workspace; the empty conversation when there is none.
    AssistantConversation conversation(const AssistantWorkspace& workspace) const;
    // Writes the conversation back into its workspace: the shown fields, the stash entry, or a
    // parked or detached entry that still exists (else nothing).
    void store(AssistantConversation conversation, const AssistantWorkspace& workspace);
    AssistantMode modeOf(const AssistantWorkspace& workspace) const;
    // The shown conversation, `parkedSetup` absent.
    AssistantConversation currentConversation() const;
    // Makes the conversation the shown one of the current mode and clears the volatile texts and
    // the status line.
    void showConversation(AssistantConversation conversation);
    // Where the conversation with this token lives now; none when it is gone.
    std::optional<AssistantWorkspace> workspace(Uuid token) const;
    // Where a capturing mode's lines go: its parked conversation, else its shown or stashed one.
    std::optional<AssistantWorkspace> liveWorkspace(AssistantMode mode) const;
    // The capturing modes, in raw-value order, with their workspaces.
    std::vector<std::pair<AssistantMode, AssistantWorkspace>> captureWorkspaces() const;
    // Recomputes `parkedCaptureModes` and `capturingSessionIDs`, announcing only changes.
    void refreshCaptureIndexes();
    bool hasTranscript(AssistantMode mode) const;
    bool hasConversationContent() const;
    // The current mode captures into the conversation on screen.
    bool isCapturing() const;
    std::vector<AssistantWorkspace> detachedWorkspaces() const;
    // The first conversation holding the answer: the modes' shown or stashed ones (live answers,
    // meeting notes, chat), their parked captures, then the detached ones.
    std::optional<AssistantWorkspace> workspaceHoldingAnswer(Uuid answerID) const;
    // The sessions of the shown, stashed, parked, detached and capturing conversations.
    std::set<Uuid> heldSessionIDs() const;
    // Sets the shown conversation aside as detached when a run works for it and it is not yet.
    void detachIfAnswering();

    // The token of the conversation on screen.
    Uuid shownToken() const { return shownToken_; }
    // Where the shown conversation's live-answers setup came from: the selected template's name,
    // and whether an opened session set it.
    const std::optional<std::string>& shownTemplateName() const { return shownTemplateName_; }
    bool shownSetupCameFromOpenedSession() const { return shownSetupCameFromOpenedSession_; }
    void setShownSetupSource(std::optional<std::string> templateName, bool cameFromOpenedSession);
    // Forgets the guests the user removed from the shown conversation's calendar event.
    void clearRemovedCalendarAttendees() { shownCalendarAttendeesRemoved_.clear(); }
    // Remembers guests the user removed from the shown conversation, by attendee key.
    void addRemovedCalendarAttendees(const std::set<std::string>& keys) {
        shownCalendarAttendeesRemoved_.insert(keys.begin(), keys.end());
    }

    // The conversations beside the shown one. A stash entry is a mode's own conversation while
    // another mode is shown; `takeStashed` and `takeParked` remove the entry they return.
    void stash(AssistantMode mode, AssistantConversation conversation);
    std::optional<AssistantConversation> takeStashed(AssistantMode mode);
    // The parked capture of the mode; null when it has none.
    const AssistantConversation* parked(AssistantMode mode) const;
    void park(AssistantMode mode, AssistantConversation conversation);
    std::optional<AssistantConversation> takeParked(AssistantMode mode);
    // The detached conversation of the token; null when there is none.
    const DetachedAssistantConversation* detached(Uuid token) const;
    std::optional<DetachedAssistantConversation> takeDetached(Uuid token);
    // The token of a detached conversation of the mode saved as the session, if one is held.
    std::optional<Uuid> detachedTokenOfSession(AssistantMode mode, Uuid sessionID) const;
    // A deleted session leaves the conversations beside the shown one: a parked capture of it goes
    // on into an empty conversation, and detached copies of it are dropped, returned with their
    // tokens.
    std::vector<std::pair<Uuid, DetachedAssistantConversation>> forgetSession(Uuid sessionID);

private:
    ConversationWorkspacesEnvironment environment_;

    // The shown conversation's fields that are not observable.
    Uuid shownToken_ = Uuid::random();
    std::optional<WallTime> shownStartedAt_;
    std::optional<std::string> shownTemplateName_;
    std::set<std::string> shownCalendarAttendeesRemoved_;
    bool shownSetupCameFromOpenedSession_ = false;
    bool shownPendingAutoAnswer_ = false;
    std::int64_t shownNotesUtteranceCount_ = 0;
    std::optional<std::string> shownAgentSession_;
    std::optional<std::string> shownAgentSessionKey_;
    AssistantDeliveryMark shownAgentDelivery_;

    std::map<AssistantMode, AssistantConversation> stash_;
    std::map<AssistantMode, AssistantConversation> parkedCaptures_;
    std::map<Uuid, DetachedAssistantConversation> detached_;
};

}  // namespace korvane
