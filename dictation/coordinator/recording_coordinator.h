#pragma once

// RecordingCoordinator: the hub through which every dictation shortcut enters and the owner of the
// dictation state. It keeps the hot-key manager in step with the settings, installs the global key
// tap (retrying once a second while it cannot), starts and stops the microphone recording, feeds
// the live transcription, stops by itself after the configured silence, and runs the finish
// pipeline: transcript (live, else one batch), spoken discard, spoken commands, clean-up,
// vocabulary rules, history, clipboard copy, and insertion at the caret joined by the seam rules,
// with a memory of the last inserted tail for a caret that cannot be read.
//
// At launch the program makes the shared instance first among the services and calls start()
// once. Main thread only; never released. Every action reports a user-facing failure either as an
// error (HUD hidden, statusMessage set, back to idle) or as a status (the same, but the text is
// shown in the HUD for 2.6 seconds).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/logger.h"
#include "core/observable.h"
#include "core/result.h"
#include "dictation/coordinator/coordinator_environment.h"
#include "dictation/indicator/hud_style.h"
#include "dictation/seam/insertion_seam.h"

namespace korvane {

class HotKeyManager;
class LiveFeed;
class RecordingHUDController;
class TextInsertion;

class RecordingCoordinator {
public:
    enum class State { idle, recording, processing };

    static constexpr Duration kStatusDuration = std::chrono::milliseconds(2600);
    static constexpr Duration kAccessibilityRetry = std::chrono::seconds(1);
    static constexpr Duration kCaretMemoryLifetime = std::chrono::seconds(120);
    static constexpr std::size_t kRememberedTailLength = 96;
    // A selection longer than this (in characters) is not edited.
    static constexpr std::size_t kEditSelectionLimit = 4000;
    // The application name the caret memory records for the program's own text views.
    static constexpr std::string_view kOwnApplicationID = "korvane";

    // Posted when a selection action has put its result in place (the dictation surfaces count
    // it as a success).
    static constexpr std::string_view kDidCorrectSelection = "korvane.didCorrectSelection";
    static constexpr std::string_view kDidEditSelection = "korvane.didEditSelection";
    static constexpr std::string_view kDidTranslateSelection = "korvane.didTranslateSelection";
    // Posted when the quick-controls shortcut opened the island on that page.
    static constexpr std::string_view kQuickControlsDidShow = "korvane.quickControlsDidShow";

    // The program's coordinator over the installed platform ports and the shared services; made
    // on first use, on the main thread.
    static RecordingCoordinator& shared();
    // The text injector the shared coordinator types with; installed before its first use.
    // Without one, each dictation is left on the clipboard with a status saying so.
    static void installSharedInsertion(TextInsertion& insertion);
    // Where the shared coordinator forwards the other features' shortcuts; installed before its
    // first use. Without them those shortcuts do nothing.
    static void installSharedShortcutTargets(ShortcutTargets targets);
    // What makes the shared coordinator's HUD window; installed before its first use. Without
    // one the HUD shows no window of its own (the island still follows the dictation).
    static void installSharedHudPanel(MakeHudPanel makePanel);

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

    // Copies the shortcuts into the hot-key manager, fills its callbacks, installs the key tap
    // (or starts retrying) and follows the settings. A second call does nothing.
    void start();
    bool started() const { return started_; }
    HotKeyManager& hotKeys() { return *hotKeys_; }
    // The floating recording HUD every dictation road shows its phases and messages in.
    RecordingHUDController& hud() { return *hud_; }

    // Reinstalls the key tap when the process may watch the keyboard; shortcutReady follows the
    // result of that installation.
    bool installHotKeysIfTrusted();
    // True when the shortcuts are live; otherwise asks once more and retries every second.
    bool requestShortcutAccess();
    void startAccessibilityWatch();
    bool accessibilityWatchRunning() const { return accessibilityWatch_.active(); }

    void showError(const std::string& text);
    void showStatus(const std::string& text);

    // Starts a dictation when idle (translate: a translated dictation).
    void beginTranslatedDictation(bool translate);
    // Stops the running recording; `process` hands it to the finish pipeline, else it is dropped.
    void stopRecording(bool process);
    void handleEscape();

    // The selection actions, each from idle: correct the selected text in place, show its
    // translation, or record a spoken instruction and apply it to it (fromHold: started by the
    // hold key, so a release before the recording started cancels it).
    void correctSelection();
    void translateSelection();
    void beginEditSelection(bool fromHold);
    // Records a spoken reminder, from idle, when the reminders are connected.
    void beginReminderCapture();
    // Forgets the last inserted tail: input the program did not make reached the application.
    void dropCaretMemory();

    // Tells the hot-key manager which text engines can run: the translation and selection
    // shortcuts fire only then. Follows the engine settings by itself once started.
    void refreshEngineReadiness();

    // The readiness messages of the translation and clean-up engines.
    std::string translationUnavailableMessage() const;
    std::string cleanupUnavailableMessage() const;

    // The final text with the plan's terminator, first-letter and separator changes applied.
    static std::string composeInsertion(const std::string& text, const InsertionSeam::Plan& plan);

private:
    struct Run;

    void copyShortcutsIntoHotKeys();
    void fillHotKeyCallbacks();
    void fillForwardedCallbacks();
    void followReminderAccess();
    void followSettings();
    void prewarmSelectedModel();
    void openSettings(SettingsDestination destination);
    void playSoundIfEnabled(bool startSound);

    bool speechModelMissing(const SpeechModelChoice& model);
    bool cleanupReady() const;
    bool translationReady() const;
    // True when the engine can run; otherwise says why, opens its settings page and answers false.
    // `passAvailable`: the program has the clean-up pass the action needs.
    bool ensureCleanupReady(bool passAvailable);
    bool ensureTranslationReady();
    // Asks for the microphone and runs `granted` when it may record; otherwise says so.
    void requestMicrophoneThen(std::function<void()> granted);
    // The recording of a spoken edit of `selection` or of a spoken reminder: starts the recorder
    // and marks the recording as such.
    void startSpokenRecording(const SpeechModelChoice& model,
                              std::optional<std::string> selection);
    void startDictationRecording(const SpeechModelChoice& model);
    bool startRecorder();
    void showRecordingStarted(const SpeechModelChoice& model);
    void showHudProcessing(HUDStyle style);
    void hideHud();
    void showHudMessage(const std::string& text);

    void readSelectionThen(std::function<void(std::string)> withText);
    void runCorrectSelection();
    void runTranslateSelection(std::string target);
    void startEditRecording(bool fromHold, SpeechModelChoice model);
    void startReminderRecording(SpeechModelChoice model);
    void finishSpokenEdit(const std::string& transcript);
    void finishReminder(const std::string& transcript);
    // Puts a replacement for the selection at the caret; false (the text left on the clipboard and
    // the status saying so) when it did not arrive.
    bool replaceSelection(const std::string& text);
    void startLevelMonitoring();
    void handleLevel(float level);
    void endLiveFeed(std::function<void()> done);

    void finishDictation(std::vector<float> samples, SpeechModelChoice model, double duration);
    void routeTranscript(std::shared_ptr<Run> run);
    void finishPlainDictation(std::shared_ptr<Run> run);
    void finishTranslatedDictation(std::shared_ptr<Run> run);
    void finishText(std::shared_ptr<Run> run);
    void recordHistory(const Run& run);
    void insertAtCaret(const std::string& text);
    std::optional<std::string> rememberedTail() const;
    std::optional<std::string> frontmostApplicationID() const;
    void endRun();

    RecordingCoordinatorEnvironment env_;
    Logger log_{"app.korvane", "Coordinator"};
    Logger seamLog_{"app.korvane", "Seam"};
    std::unique_ptr<HotKeyManager> hotKeys_;
    std::unique_ptr<LiveFeed> liveFeed_;
    std::unique_ptr<RecordingHUDController> hud_;
    std::vector<Subscription> cancellables_;
    Subscription accessibilityWatch_;
    Subscription levelSubscription_;
    bool started_ = false;

    std::optional<std::string> translationTarget_;
    std::optional<std::string> editingSelection_;
    bool capturingReminder_ = false;
    bool editHoldReleased_ = false;
    Subscription reminderAccess_;
    std::optional<MonotonicTime> speechStartedAt_;
    std::optional<MonotonicTime> lastVoiceAt_;
    std::optional<MonotonicTime> lastInjectionAt_;
    std::optional<std::string> lastInjectionAppID_;
    std::optional<std::string> lastInjectedTail_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
