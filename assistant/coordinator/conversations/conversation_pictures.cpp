// Pictures in a conversation: a screen capture joining the conversation shown, a picture taken
// out again, and the stored pictures of a reopened session loading after its text.

#include "assistant/coordinator/conversations/conversation_pictures.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "assistant/coordinator/conversations/conversation_lifecycle.h"
#include "assistant/coordinator/conversations/conversation_saver.h"
#include "assistant/coordinator/conversations/conversation_workspaces.h"
#include "assistant/sessions/assistant_screenshot_store.h"
#include "assistant/sessions/assistant_session_store.h"
#include "capture/screenshots/assistant/screenshot_capture_service.h"
#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "settings/app_settings.h"
#include "settings/engines/polish_engine_choice.h"

namespace korvane {

namespace {

// What the user can do about a screenshot the on-device model cannot see: pick a remote model
// that reads pictures for the assistant in the settings window.
std::string onDeviceScreenshotNotice() {
    return localized("AssistantCoordinator",
                     "The on-device model can't see screenshots. Pick a vision-capable remote "
                     "model for the assistant in Settings.");
}

}  // namespace

ConversationPictures::ConversationPictures(ConversationPicturesEnvironment environment)
    : environment_(environment) {}

void ConversationPictures::captureScreen(const ScreenshotTarget& target) {
    if (environment_.isCapturingScreen.get())
        return;
    const PolishEngineChoice engine = PolishEngineChoice::fromID(
        environment_.settings.assistantEngineIDFor(environment_.mode.get()));
    if (engine.isBuiltin()) {
        environment_.statusMessage.set(onDeviceScreenshotNotice());
        return;
    }
    environment_.isCapturingScreen.set(true);
    environment_.screenCapture.capture(
        target, [this, alive = std::weak_ptr<int>(lifetime_)](
                    ScreenshotCaptureService::CaptureResult result) mutable {
            if (alive.expired())
                return;
            if (!result) {
                environment_.statusMessage.set(ScreenshotCaptureService::message(result.error()));
                environment_.isCapturingScreen.set(false);
                return;
            }
            // The picture joins the conversation shown when it arrives.
            std::vector<AssistantUtterance> lines = environment_.utterances.get();
            lines.push_back(AssistantUtterance::picture(std::move(result).value(),
                                                        environment_.mainQueue.clock().now()));
            environment_.utterances.set(std::move(lines));
            environment_.saver.save(AssistantWorkspace::shown(environment_.mode.get()));
            environment_.isCapturingScreen.set(false);
        });
}

void ConversationPictures::removeScreenshot(Uuid utteranceID) {
    ConversationWorkspaces& workspaces = environment_.workspaces;
    const AssistantWorkspace shown = AssistantWorkspace::shown(environment_.mode.get());
    AssistantConversation changed = workspaces.conversation(shown);
    const auto found = std::find_if(
        changed.utterances.begin(), changed.utterances.end(),
        [&](const AssistantUtterance& utterance) { return utterance.id == utteranceID; });
    if (found == changed.utterances.end() || !found->isPicture())
        return;
    const std::optional<Uuid> pictureID =
        found->screenshot ? std::optional(found->screenshot->id) : found->restoredScreenshotID;

    changed.removeUtterance(static_cast<std::size_t>(found - changed.utterances.begin()));
    const bool leftEmpty = changed.utterances.empty() && changed.answers.empty();
    workspaces.store(std::move(changed), shown);
    if (pictureID)
        environment_.screenshots.remove(std::unordered_set<Uuid>{*pictureID});

    const std::optional<Uuid> sessionID = environment_.activeSessionID.get();
    if (leftEmpty && sessionID) {
        environment_.sessions.deleteSession(*sessionID);
        environment_.lifecycle.resetConversation();
        return;
    }
    environment_.saver.save(shown);
}

// One restoration: the lines it was started with, their pictures as they load, one at a time.
struct ConversationPictures::Restore {
    AssistantWorkspace place;
    std::vector<AssistantUtterance> lines;
    std::set<Uuid> ids;
    std::size_t next = 0;
    std::map<Uuid, AssistantScreenshot> loaded;  // by utterance id
};

void ConversationPictures::restoreScreenshots(const AssistantWorkspace& place,
                                              const std::vector<AssistantUtterance>& lines) {
    auto restore = std::make_shared<Restore>(Restore{place, lines, {}, 0, {}});
    for (const AssistantUtterance& line : lines) {
        if (!line.isScreenshotPlaceholder)
            continue;
        if (line.screenshot)
            restore->ids.insert(line.screenshot->id);
        else if (line.restoredScreenshotID)
            restore->ids.insert(*line.restoredScreenshotID);
    }
    if (restore->ids.empty())
        return;
    std::set<Uuid> loading = environment_.loadingScreenshotIDs.get();
    loading.insert(restore->ids.begin(), restore->ids.end());
    environment_.loadingScreenshotIDs.set(std::move(loading));
    environment_.mainQueue.post([this, alive = std::weak_ptr<int>(lifetime_), restore] {
        if (!alive.expired())
            loadNextScreenshot(restore);
    });
}

void ConversationPictures::loadNextScreenshot(const std::shared_ptr<Restore>& restore) {
    while (restore->next < restore->lines.size()) {
        const AssistantUtterance& line = restore->lines[restore->next++];
        if (line.screenshot || !line.restoredScreenshotID)
            continue;
        environment_.screenshots.loadScreenshot(
            *line.restoredScreenshotID, line.date,
            [this, alive = std::weak_ptr<int>(lifetime_), restore,
             lineID = line.id](std::optional<AssistantScreenshot> picture) {
                if (alive.expired())
                    return;
                if (picture)
                    restore->loaded.insert_or_assign(lineID, std::move(*picture));
                loadNextScreenshot(restore);
            });
        return;
    }

    // The conversation as it is now: lines added or a conversation shown meanwhile are matched by
    // line id, so a conversation that replaced this one is left untouched.
    ConversationWorkspaces& workspaces = environment_.workspaces;
    AssistantConversation current = workspaces.conversation(restore->place);
    bool changed = false;
    for (AssistantUtterance& line : current.utterances) {
        const auto picture = restore->loaded.find(line.id);
        if (!line.isScreenshotPlaceholder || picture == restore->loaded.end())
            continue;
        line.screenshot = picture->second;
        line.isScreenshotPlaceholder = false;
        changed = true;
    }
    if (changed)
        workspaces.store(std::move(current), restore->place);

    std::set<Uuid> loading = environment_.loadingScreenshotIDs.get();
    for (const Uuid& id : restore->ids)
        loading.erase(id);
    environment_.loadingScreenshotIDs.set(std::move(loading));
}

}  // namespace korvane
