#pragma once

// DictationFeedback: what the user is told while dictation works: the coordinator's state and
// status text, the recording HUD's phases and messages, the start and end sounds, and the
// settings page an action opens when it cannot run. An error hides the HUD, sets the status text
// and goes back to idle; a status does the same but shows its text in the HUD for
// kStatusDuration. A clean-up pass that failed posts its message, which becomes the status text.
//
// Owned by the dictation coordinator, which every collaborator reports through. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/time/clock.h"
#include "core/logger.h"
#include "core/observable.h"
#include "dictation/coordinator/dictation_state.h"
#include "settings/settings_destination.h"

namespace korvane {

class AppSettings;
class NotificationCenter;
class RecordingHUDController;
struct HUDStyle;

struct DictationFeedbackEnvironment {
    AppSettings& settings;
    RecordingHUDController& hud;
    NotificationCenter& notifications;
    Observable<DictationState>& state;
    Observable<std::optional<std::string>>& statusMessage;
    // Plays the start (true) or end sound of the chosen theme. Empty: silent.
    std::function<void(bool startSound)> playSound;
    // Opens the settings window at a page; read when a page is opened, empty: none opens.
    const std::function<void(SettingsDestination)>& openSettings;
};

class DictationFeedback {
public:
    static constexpr Duration kStatusDuration = std::chrono::milliseconds(2600);

    // Everything in `environment` outlives the feedback.
    explicit DictationFeedback(DictationFeedbackEnvironment environment);
    DictationFeedback(const DictationFeedback&) = delete;
    DictationFeedback& operator=(const DictationFeedback&) = delete;

    void showError(const std::string& text);
    void showStatus(const std::string& text);
    // The status text alone, with nothing logged and the HUD left as it is.
    void setStatusText(std::optional<std::string> text);
    void showHudMessage(const std::string& text);
    void showHudProcessing(HUDStyle style);
    void hideHud();
    RecordingHUDController& hud() { return env_.hud; }
    // Back to idle after a run that was processing; nothing in another state.
    void endRun();
    void openSettings(SettingsDestination destination);
    void playSoundIfEnabled(bool startSound);
    // From now on, a clean-up failure's message becomes the status text.
    void followCleanupFailures();

private:
    DictationFeedbackEnvironment env_;
    Logger log_{"app.korvane", "Coordinator"};
    Subscription cleanupFailures_;
};

}  // namespace korvane
