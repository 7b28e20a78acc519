#pragma once

// RecordingCoordinator: the face of dictation and the owner of its state. Every dictation
// shortcut enters through the hot-key manager it owns; the work is done by its collaborators,
// each over the part of the environment it uses:
//   DictationHotKeys   dictation's own shortcuts: settings into bindings, bindings into actions
//   ShortcutAccess     the key tap's installation, retried once a second, and shortcutReady
//   RecordingSession   the microphone recording, the live feed and the silence stop
//   FinishPipeline     from the stopped recording to the final text, history and statistics
//   CaretInsertion     the final text at the caret, joined by the seam rules, with caret memory
//   SelectionActions   correct, translate and spoken edit of the selected text
//   SpokenReminders    a spoken phrase added to the user's reminders
//   EngineReadiness    which speech model and text engines can run, and what to do when not
//   DictationFeedback  the state, the status text, the HUD and the sounds
// The other features' global shortcuts are routed by the program (app/shortcuts/shortcut_router.h)
// through the same hot-key manager.
//
// The program's composition root builds the one coordinator over the program's services, and the
// launch calls start() once. Main thread only; never released. Every action reports a user-facing
// failure either as an error (HUD hidden, statusMessage set, back to idle) or as a status (the
// same, but the text is shown in the HUD for 2.6 seconds).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/clock.h"
#include "core/observable.h"
#include "dictation/coordinator/caret_insertion.h"
#include "dictation/coordinator/coordinator_environment.h"
#include "dictation/coordinator/dictation_feedback.h"
#include "dictation/coordinator/dictation_state.h"
#include "dictation/coordinator/selection_actions.h"
#include "dictation/coordinator/shortcut_access.h"

namespace korvane {

class DictationHotKeys;
class EngineReadiness;
class FinishPipeline;
class HotKeyManager;
class RecordingHUDController;
class RecordingSession;
struct RecordingPurpose;
class SpokenReminders;

class RecordingCoordinator {
public:
    using State = DictationState;

    static constexpr Duration kStatusDuration = DictationFeedback::kStatusDuration;
    static constexpr Duration kAccessibilityRetry = ShortcutAccess::kAccessibilityRetry;
    static constexpr Duration kCaretMemoryLifetime = CaretInsertion::kCaretMemoryLifetime;
    static constexpr std::size_t kRememberedTailLength = CaretInsertion::kRememberedTailLength;
    static constexpr std::size_t kEditSelectionLimit = SelectionActions::kEditSelectionLimit;
    static constexpr std::string_view kOwnApplicationID = CaretInsertion::kOwnApplicationID;

    // Posted when a selection action has put its result in place (the dictation surfaces count
    // it as a success).
    static constexpr std::string_view kDidCorrectSelection = SelectionActions::kDidCorrectSelection;
    static constexpr std::string_view kDidEditSelection = SelectionActions::kDidEditSelection;
    static constexpr std::string_view kDidTranslateSelection =
        SelectionActions::kDidTranslateSelection;

    // The program's coordinator, as its composition root (app/root/program_root.h) built it over
    // the program's environment; read before that, the program stops with a line naming this
    // accessor. Main thread.
    static RecordingCoordinator& shared();

    // Every collaborator in `environment` outlives the coordinator.
    explicit RecordingCoordinator(RecordingCoordinatorEnvironment environment);
    ~RecordingCoordinator();
    RecordingCoordinator(const RecordingCoordinator&) = delete;
    RecordingCoordinator& operator=(const RecordingCoordinator&) = delete;

    Observable<State> state{State::idle};
    // The latest error or status text for the user; cleared when a recording starts.
    Observable<std::optional<std::string>> statusMessage;
    // The final text of each finished dictation, assigned (so a repeated text is announced too).
    Observable<std::optional<std::string>> lastTranscription;
    // True while the global key tap is installed.
    Observable<bool> shortcutReady{false};
    // Opens the settings window at a page; installed by the status-bar menu.
    std::function<void(SettingsDestination)> onOpenSettings;

    // Copies dictation's shortcuts into the hot-key manager, fills its callbacks, installs the
    // key tap (or starts retrying) and follows the settings. A second call does nothing.
    void start();
    bool started() const { return started_; }
    // The one hot-key manager: dictation's bindings, and the routed ones the program adds.
    HotKeyManager& hotKeys() { return *hotKeys_; }
    // The floating recording HUD every dictation road shows its phases and messages in.
    RecordingHUDController& hud() { return *hud_; }

    bool installHotKeysIfTrusted() { return access_->installHotKeysIfTrusted(); }
    bool requestShortcutAccess() { return access_->requestShortcutAccess(); }
    void startAccessibilityWatch() { access_->startAccessibilityWatch(); }
    bool accessibilityWatchRunning() const { return access_->accessibilityWatchRunning(); }

    void showError(const std::string& text) { feedback_->showError(text); }
    void showStatus(const std::string& text) { feedback_->showStatus(text); }

    // Starts a dictation when idle (translate: a translated dictation).
    void beginTranslatedDictation(bool translate);
    // Starts a plain dictation, without translation, when idle.
    void beginPlainDictation() { beginTranslatedDictation(false); }
    // Stops the running recording; `process` hands it to the finish pipeline, else it is dropped.
    void stopRecording(bool process);
    void handleEscape();
    // What the running (or last) recording is for: a translation, a spoken edit.
    const RecordingPurpose& recordingPurpose() const;

    // The selection actions, each from idle (fromHold: started by the hold key).
    void correctSelection() { selection_->correctSelection(); }
    void translateSelection() { selection_->translateSelection(); }
    void beginEditSelection(bool fromHold) { selection_->beginEditSelection(fromHold); }
    // Records a spoken reminder, from idle, when the reminders are connected.
    void beginReminderCapture();
    // Forgets the last inserted tail: input the program did not make reached the application.
    void dropCaretMemory() { insertion_->dropCaretMemory(); }

    // Tells the hot-key manager which text engines can run: the translation and selection
    // shortcuts fire only then. Follows the engine settings by itself once started.
    void refreshEngineReadiness();

    // The readiness messages of the translation and clean-up engines.
    std::string translationUnavailableMessage() const;
    std::string cleanupUnavailableMessage() const;

    // The final text with the plan's terminator, first-letter and separator changes applied.
    static std::string composeInsertion(const std::string& text, const InsertionSeam::Plan& plan) {
        return CaretInsertion::composeInsertion(text, plan);
    }

private:
    RecordingCoordinatorEnvironment env_;
    // First made, last gone: the collaborators' callbacks sit in it.
    std::unique_ptr<HotKeyManager> hotKeys_;
    std::unique_ptr<RecordingHUDController> hud_;
    std::unique_ptr<DictationFeedback> feedback_;
    std::unique_ptr<EngineReadiness> readiness_;
    std::unique_ptr<ShortcutAccess> access_;
    std::unique_ptr<CaretInsertion> insertion_;
    std::unique_ptr<RecordingSession> recording_;
    std::unique_ptr<FinishPipeline> finish_;
    std::unique_ptr<SelectionActions> selection_;
    std::unique_ptr<SpokenReminders> reminders_;
    std::unique_ptr<DictationHotKeys> dictationKeys_;
    bool started_ = false;
};

}  // namespace korvane
