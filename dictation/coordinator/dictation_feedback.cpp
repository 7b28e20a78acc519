#include "dictation/coordinator/dictation_feedback.h"

#include "core/localized.h"
#include "core/notification_center.h"
#include "dictation/hud/recording_hud_controller.h"
#include "dictation/polish/polish_passes.h"
#include "settings/app_settings.h"

namespace korvane {

DictationFeedback::DictationFeedback(DictationFeedbackEnvironment environment)
    : env_(std::move(environment)) {}

void DictationFeedback::showError(const std::string& text) {
    log_.error("{}", text);
    env_.hud.hide();
    env_.statusMessage.set(text);
    env_.state.set(DictationState::idle);
}

void DictationFeedback::showStatus(const std::string& text) {
    log_.error("{}", text);
    env_.statusMessage.set(text);
    showHudMessage(text);
    env_.state.set(DictationState::idle);
}

void DictationFeedback::setStatusText(std::optional<std::string> text) {
    env_.statusMessage.set(std::move(text));
}

void DictationFeedback::showHudMessage(const std::string& text) {
    // The island shows the text instead when it carries the dictation.
    env_.hud.showMessage(text, kStatusDuration);
}

void DictationFeedback::showHudProcessing(HUDStyle style) {
    env_.hud.showProcessing(style);
}

void DictationFeedback::hideHud() {
    env_.hud.hide();
}

void DictationFeedback::endRun() {
    if (env_.state.get() == DictationState::processing)
        env_.state.set(DictationState::idle);
}

void DictationFeedback::openSettings(SettingsDestination destination) {
    if (env_.openSettings)
        env_.openSettings(std::move(destination));
}

void DictationFeedback::playSoundIfEnabled(bool startSound) {
    if (env_.settings.playSoundEffect.get() && env_.playSound)
        env_.playSound(startSound);
}

void DictationFeedback::followCleanupFailures() {
    cleanupFailures_ = env_.notifications.observe(
        std::string(kCleanupDidFailNotification), [this](const Notification& posted) {
            auto message = posted.userInfo.find("message");
            env_.statusMessage.assign(
                message != posted.userInfo.end()
                    ? message->second
                    : localized("Coordinator", "Cleanup server unreachable."));
        });
}

}  // namespace korvane
