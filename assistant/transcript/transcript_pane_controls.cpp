#include "assistant/transcript/transcript_pane_controls.h"

#include <fmt/core.h>

#include <chrono>

#include "assistant/coordinator/answering/answer_request.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "capture/screenshots/assistant/screenshot_target.h"
#include "core/localized.h"
#include "platform/input/pasteboard.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

using Base = AssistantPanelColour::Base;

constexpr AssistantPanelColour kWhite{Base::white, 1};
constexpr AssistantPanelColour kQuietCapsule{Base::white, 0.16};
constexpr AssistantPanelColour kStopRed{Base::stopRed, 1};

// Pictures of a conversation are sent as the JPEG made for engines.
constexpr const char* kRequestPictureType = "image/jpeg";

}  // namespace

ListeningState listeningState(bool parked, bool capturing, bool hasUtterances) {
    if (parked)
        return ListeningState::parked;
    if (capturing)
        return ListeningState::listening;
    return hasUtterances ? ListeningState::idleWithTranscript : ListeningState::idleEmpty;
}

ListeningButtonLook listeningButtonLook(ListeningState state) {
    switch (state) {
        case ListeningState::parked:
            return {localized("AssistantTranscriptPane", "Listening"),
                    "arrow.uturn.backward",
                    kWhite,
                    kWhite,
                    kQuietCapsule,
                    localized("AssistantTranscriptPane",
                              "Still listening in the session it started in \u2014 click "
                              "to go back to it.")};
        case ListeningState::listening:
            return {localized("AssistantTranscriptPane", "Stop"),
                    "stop.fill",
                    {Base::black, 1},
                    {Base::black, 1},
                    kStopRed,
                    localized("AssistantTranscriptPane",
                              "The assistant is transcribing the call \u2014 click to stop.")};
        case ListeningState::idleWithTranscript:
            return {localized("AssistantTranscriptPane", "Continue Listening"),
                    "record.circle",
                    kStopRed,
                    kWhite,
                    kQuietCapsule,
                    localized("AssistantTranscriptPane",
                              "Carry on where this transcript left off \u2014 new speech is "
                              "added to it.")};
        case ListeningState::idleEmpty:
            break;
    }
    return {localized("AssistantTranscriptPane", "Start Listening"),
            "record.circle",
            kStopRed,
            kWhite,
            kQuietCapsule,
            localized("AssistantTranscriptPane", "Start listening to the call.")};
}

std::array<CaptureButtonLook, 2> captureButtonLooks(ScreenshotTargetKind storedTarget) {
    return {{
        {ScreenshotTargetKind::screen, "camera.viewfinder",
         localized("AssistantTranscriptPane",
                   "Capture the screen so the assistant can see the task on it"),
         localized("AssistantTranscriptPane", "Capture Screen"),
         storedTarget == ScreenshotTargetKind::screen},
        {ScreenshotTargetKind::frontWindow, "camera.on.rectangle",
         localized("AssistantTranscriptPane",
                   "Capture the window in front so the assistant can see the task in it"),
         localized("AssistantTranscriptPane", "Capture Front Window"),
         storedTarget == ScreenshotTargetKind::frontWindow},
    }};
}

std::string transcriptEmptyText(bool capturing) {
    return capturing ? localized("AssistantTranscriptPane",
                                 "Listening\u2026 the conversation will appear here.")
                     : localized("AssistantTranscriptPane",
                                 "Start listening to see the conversation here.");
}

std::string elapsedText(Duration elapsed) {
    const auto seconds = std::max<std::int64_t>(
        0, std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds / 60 % 60;
    if (hours == 0)
        return fmt::format("{}:{:02}", minutes, seconds % 60);
    return fmt::format("{}:{:02}:{:02}", hours, minutes, seconds % 60);
}

void toggleListening(AssistantCoordinator& coordinator) {
    const AssistantMode mode = coordinator.mode.get();
    if (coordinator.parkedCaptureModes.get().contains(mode))
        coordinator.resumeParkedCapture();
    else if (coordinator.isCapturing())
        coordinator.stopCapture(mode);
    else
        coordinator.startCapture();
}

std::optional<platform::ScreenRect> panelDisplayFrame(platform::Screens& screens,
                                                      std::optional<std::uint32_t> displayID) {
    if (displayID) {
        const std::vector<platform::Screen> list = screens.screens();
        // Screen numbers count the displays of the list from 1, as the panel's window gives them.
        if (*displayID >= 1 && *displayID <= list.size())
            return list[*displayID - 1].frame;
    }
    if (const std::optional<platform::Screen> active = platform::activeScreen(screens))
        return active->frame;
    return std::nullopt;
}

void captureForPanel(AssistantCoordinator& coordinator, AppSettings& settings,
                     ScreenshotTargetKind kind, std::optional<platform::ScreenRect> displayFrame) {
    settings.assistantCaptureTarget.set(kind);
    coordinator.captureScreen(
        kind == ScreenshotTargetKind::frontWindow
            ? ScreenshotTarget::frontWindow()
            : ScreenshotTarget::screen(displayFrame.value_or(platform::ScreenRect{})));
}

void answerScreenshot(AssistantCoordinator& coordinator, const AssistantUtterance& utterance) {
    if (!utterance.screenshot)
        return;
    const AssistantScreenshot& picture = *utterance.screenshot;
    coordinator.generate(AssistantCoordinator::AnswerRequest{
        .mode = coordinator.mode.get(),
        .picked = PickedScreenshot{},
        .images = std::vector<EngineImage>{{picture.requestData, kRequestPictureType}},
        .question = AssistantScreenshot::label(picture.source),
    });
}

bool copyTranscript(std::span<const AssistantUtterance> utterances,
                    platform::Pasteboard& pasteboard) {
    std::string text = AssistantCoordinator::transcriptText(utterances);
    if (text.empty())
        return false;
    pasteboard.writeText(text);
    return true;
}

}  // namespace korvane
