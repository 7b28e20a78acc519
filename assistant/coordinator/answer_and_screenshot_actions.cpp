// The two small commands of the live surfaces: answering what was said (the answer command and
// hot key) and adding a picture of the screen or the front window to the conversation.

#include "assistant/coordinator/assistant_coordinator.h"
#include "capture/screenshots/screenshot_capture_service.h"
#include "core/localized.h"
#include "core/scheduler.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/polish_engine_choice.h"

namespace korvane {

namespace {

// What the user can do about a screenshot the on-device model cannot see: where the panel's model
// menu offers a remote model for the mode, pick one there; else say in words what the screen
// shows.
std::string onDeviceScreenshotNotice(const AppSettings& settings, AssistantMode mode) {
    if (mode == AssistantMode::liveAnswers && !settings.remoteModels.get().empty()) {
        return localized("AssistantCoordinator",
                         "The on-device model can't see screenshots, so none was taken. To ask "
                         "about the screen, pick a remote model that reads images in the model "
                         "menu at the top of the panel.");
    }
    return localized("AssistantCoordinator",
                     "The on-device model can't see screenshots, so none was taken. Describe "
                     "what's on the screen in your question instead.");
}

}  // namespace

void AssistantCoordinator::answerAction() {
    const AssistantMode current = mode.get();
    if (answering.get().contains(current))
        return;
    // Nothing to answer and nothing coming.
    if (utterances.get().empty() && !captureModes.get().contains(current))
        return;
    if (current != AssistantMode::meetingNotes)
        return answer();
    const AssistantMeetingOutput output = meetingOutput(AssistantMode::meetingNotes);
    if (output == AssistantMeetingOutput::notes)
        writeNotes(AssistantMode::meetingNotes, std::nullopt);
    else
        writeMeetingOutput(output, AssistantWorkspace::shown(AssistantMode::meetingNotes));
}

void AssistantCoordinator::answer() {
    startAnswer(latestQuestion(utterances.get()));
}

AssistantMeetingOutput AssistantCoordinator::meetingOutput(AssistantMode target) const {
    if (const std::optional<AssistantMeetingSetup> setup =
            conversation(AssistantWorkspace::shown(target)).meetingSetup)
        return setup->output;
    return defaultMeetingSetup(environment_.settings).output;
}

void AssistantCoordinator::captureScreen(const ScreenshotTarget& target) {
    if (isCapturingScreen.get())
        return;
    const PolishEngineChoice engine =
        PolishEngineChoice::fromID(environment_.settings.assistantEngineIDFor(mode.get()));
    if (engine.isBuiltin()) {
        statusMessage.set(onDeviceScreenshotNotice(environment_.settings, mode.get()));
        return;
    }
    isCapturingScreen.set(true);
    environment_.screenCapture.capture(
        target, [this, alive = std::weak_ptr<int>(lifetime_)](
                    ScreenshotCaptureService::CaptureResult result) mutable {
            if (alive.expired())
                return;
            if (!result) {
                statusMessage.set(ScreenshotCaptureService::message(result.error()));
                isCapturingScreen.set(false);
                return;
            }
            // The picture joins the conversation shown when it arrives.
            std::vector<AssistantUtterance> lines = utterances.get();
            lines.push_back(AssistantUtterance::picture(std::move(result).value(),
                                                        environment_.mainQueue.clock().now()));
            utterances.set(std::move(lines));
            saveConversation(AssistantWorkspace::shown(mode.get()));
            isCapturingScreen.set(false);
        });
}

}  // namespace korvane
