#pragma once

// ConversationSaver: hands a conversation with content to the session store as its saved
// session, giving it a session id, start date, default labels and meeting setup at its first
// save, and leaving the store alone when the stored session already holds the same content. Also
// the session setup a conversation is saved and prompted with, and the pure steps from a
// conversation's entries to a session record's (any thread).
//
// Main thread.

#include <optional>
#include <span>
#include <string_view>

#include "core/time/clock.h"
#include "core/observable.h"
#include "settings/assistant/assistant_mode.h"
#include "settings/assistant/assistant_session_setup.h"

namespace korvane {

class AppSettings;
class AssistantScreenshotStore;
class AssistantSessionStore;
class ConversationWorkspaces;
struct AssistantAnswer;
struct AssistantSessionAnswer;
struct AssistantSessionLine;
struct AssistantUtterance;
struct AssistantWorkspace;

// A picture entry (an image, or the placeholder of one not loaded yet) becomes a screenshot line
// with the picture's id; a spoken line keeps its side and text.
AssistantSessionLine sessionLine(const AssistantUtterance& utterance);
// The answer with its id and its origin as text (a rewrite by its title).
AssistantSessionAnswer sessionAnswer(const AssistantAnswer& answer);

// When a session ended: the last line, else the last answer, in live answers and meeting notes;
// in chat the later of the two. None without either.
std::optional<WallTime> sessionEndDate(std::span<const AssistantUtterance> utterances,
                                       std::span<const AssistantAnswer> answers,
                                       AssistantMode mode);

// What the saver works with; every reference outlives it.
struct ConversationSaverEnvironment {
    const AppSettings& settings;
    AssistantSessionStore& sessions;
    // Where the pictures of a saved conversation are kept.
    AssistantScreenshotStore& screenshots;
    ConversationWorkspaces& workspaces;
    // The live-answers setup of the conversation on screen.
    const Observable<AssistantSessionSetup>& sessionSetup;
};

class ConversationSaver {
public:
    explicit ConversationSaver(ConversationSaverEnvironment environment);

    // Saves the conversation of the workspace when it has content; its pictures are stored with
    // it. The first save fills in the conversation's session fields in its workspace.
    void save(const AssistantWorkspace& workspace);
    // The session setup a workspace's conversation is saved and prompted with: the meeting setup
    // in meeting notes, nothing in chat, and in live answers the setup kept with a parked or
    // detached conversation, else the one on screen.
    AssistantSessionSetup sessionSetupIn(const AssistantWorkspace& workspace) const;
    // The session setup of the workspace as a prompt for the engine `engineID` may carry it:
    // without calendar names when the engine is remote and the user keeps them on this computer.
    AssistantSessionSetup sessionSetupForPrompt(const AssistantWorkspace& workspace,
                                                std::string_view engineID) const;

private:
    ConversationSaverEnvironment environment_;
};

}  // namespace korvane
