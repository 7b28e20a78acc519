#pragma once

// ConversationPictures: the pictures of a conversation. A picture of the screen or the front
// window joins the conversation shown when it arrives (never for the on-device engine, which
// cannot see it); a picture taken out is deleted from the picture store, and a saved conversation
// left with nothing is deleted as a session; the stored pictures of a reopened session load one
// at a time after its text is on screen.
//
// Main thread.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assistant/coordinator/assistant_utterance.h"
#include "core/observable.h"
#include "core/uuid.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

class AppSettings;
class AssistantScreenshotStore;
class AssistantSessionStore;
class ConversationLifecycle;
class ConversationSaver;
class ConversationWorkspaces;
class Scheduler;
class ScreenshotCaptureService;
struct AssistantWorkspace;
struct ScreenshotTarget;

// What the pictures work with; every reference outlives them.
struct ConversationPicturesEnvironment {
    Scheduler& mainQueue;
    const AppSettings& settings;
    AssistantScreenshotStore& screenshots;
    AssistantSessionStore& sessions;
    // Grabs the screen or the front window.
    const ScreenshotCaptureService& screenCapture;
    ConversationWorkspaces& workspaces;
    ConversationSaver& saver;
    ConversationLifecycle& lifecycle;
    const Observable<AssistantMode>& mode;
    Observable<std::vector<AssistantUtterance>>& utterances;
    const Observable<std::optional<Uuid>>& activeSessionID;
    // A screen capture is under way.
    Observable<bool>& isCapturingScreen;
    // The stored pictures being loaded into a reopened conversation.
    Observable<std::set<Uuid>>& loadingScreenshotIDs;
    Observable<std::optional<std::string>>& statusMessage;
};

class ConversationPictures {
public:
    explicit ConversationPictures(ConversationPicturesEnvironment environment);

    // Adds a picture of the target to the conversation shown when it arrives; refused with a
    // status text when the mode's engine is the on-device one, ignored while one is under way.
    void captureScreen(const ScreenshotTarget& target);
    // Takes a picture out of the shown conversation and deletes its stored file; a saved
    // conversation left with nothing is deleted as a session and emptied.
    void removeScreenshot(Uuid utteranceID);
    // Loads the stored pictures of the placeholders among `lines` and puts them into the
    // workspace's conversation as it is when they have loaded; returns at once.
    void restoreScreenshots(const AssistantWorkspace& workspace,
                            const std::vector<AssistantUtterance>& lines);

private:
    struct Restore;
    // Loads the restoration's next stored picture, or, when none is left, merges what loaded.
    void loadNextScreenshot(const std::shared_ptr<Restore>& restore);

    ConversationPicturesEnvironment environment_;
    // Captures and loads hold this weakly, so they do nothing once the pictures are gone.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace korvane
