#include "dictation/coordinator/recording_coordinator.h"

#include "core/program_instance.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/coordinator/dictation_hot_keys.h"
#include "dictation/coordinator/engine_readiness.h"
#include "dictation/coordinator/finish_pipeline.h"
#include "dictation/coordinator/recording_session.h"
#include "dictation/coordinator/spoken_reminders.h"
#include "dictation/hotkeys/hot_key_manager.h"
#include "dictation/hud/recording_hud_controller.h"

namespace korvane {

RecordingCoordinator& RecordingCoordinator::shared() {
    return ProgramInstance<RecordingCoordinator>::get("RecordingCoordinator::shared()");
}

RecordingCoordinator::RecordingCoordinator(RecordingCoordinatorEnvironment environment)
    : env_(std::move(environment)),
      hotKeys_(std::make_unique<HotKeyManager>(env_.keyEventTap, env_.mainQueue)),
      hud_(std::make_unique<RecordingHUDController>(env_.mainQueue, env_.indicator, env_.screens,
                                                    env_.settings, env_.makeHudPanel)) {
    feedback_ = std::make_unique<DictationFeedback>(DictationFeedbackEnvironment{
        .settings = env_.settings,
        .hud = *hud_,
        .notifications = env_.notifications,
        .state = state,
        .statusMessage = statusMessage,
        .playSound = env_.playSound,
        .openSettings = onOpenSettings,
    });
    readiness_ = std::make_unique<EngineReadiness>(EngineReadinessEnvironment{
        .settings = env_.settings,
        .transcription = env_.transcription,
        .feedback = *feedback_,
        .speechModel = env_.speechModel,
        .engineReady = env_.engineReady,
        .speechModelInstalled = env_.speechModelInstalled,
        .translationAvailable = static_cast<bool>(env_.translateDictation),
    });
    access_ = std::make_unique<ShortcutAccess>(ShortcutAccessEnvironment{
        .mainQueue = env_.mainQueue,
        .hotKeys = *hotKeys_,
        .notifications = env_.notifications,
        .shortcutReady = shortcutReady,
        .keyboardAccessTrusted = env_.keyboardAccessTrusted,
    });
    insertion_ = std::make_unique<CaretInsertion>(CaretInsertionEnvironment{
        .mainQueue = env_.mainQueue,
        .settings = env_.settings,
        .caretReader = env_.caretReader,
        .insertion = env_.insertion,
        .pasteboard = env_.pasteboard,
        .feedback = *feedback_,
        .frontmostApplication = env_.frontmostApplication,
    });
    // The session hands what it recorded to the pipeline, which hands a reminder's or an edit's
    // transcript to its action: they are made in that order and wired through this face.
    recording_ = std::make_unique<RecordingSession>(RecordingSessionEnvironment{
        .mainQueue = env_.mainQueue,
        .settings = env_.settings,
        .recorder = env_.recorder,
        .transcription = env_.transcription,
        .state = state,
        .feedback = *feedback_,
        .readiness = *readiness_,
        .finish = [this](StoppedRecording recording) { finish_->finish(std::move(recording)); },
    });
    finish_ = std::make_unique<FinishPipeline>(FinishPipelineEnvironment{
        .mainQueue = env_.mainQueue,
        .settings = env_.settings,
        .transcription = env_.transcription,
        .pasteboard = env_.pasteboard,
        .history = env_.history,
        .stats = env_.stats,
        .vocabulary = env_.vocabulary,
        .feedback = *feedback_,
        .insertion = *insertion_,
        .lastTranscription = lastTranscription,
        .endLiveFeed =
            [this](std::function<void()> done) { recording_->endLiveFeed(std::move(done)); },
        .cleanUpDictation = env_.cleanUpDictation,
        .translateDictation = env_.translateDictation,
        .finishReminder =
            [this](const std::string& transcript) { reminders_->finishReminder(transcript); },
        .finishSpokenEdit =
            [this](const std::string& selection, const std::string& transcript) {
                selection_->finishSpokenEdit(selection, transcript);
            },
    });
    selection_ = std::make_unique<SelectionActions>(SelectionActionsEnvironment{
        .mainQueue = env_.mainQueue,
        .settings = env_.settings,
        .pasteboard = env_.pasteboard,
        .indicator = env_.indicator,
        .notifications = env_.notifications,
        .state = state,
        .feedback = *feedback_,
        .readiness = *readiness_,
        .recording = *recording_,
        .insertion = *insertion_,
        .targets = env_.shortcutTargets,
        .readSelection = env_.readSelection,
        .correctSelection = env_.correctSelection,
        .editSelection = env_.editSelection,
        .translate = env_.translateDictation,
        .frontmostProcess = env_.frontmostProcess,
    });
    reminders_ = std::make_unique<SpokenReminders>(SpokenRemindersEnvironment{
        .mainQueue = env_.mainQueue,
        .vocabulary = env_.vocabulary,
        .state = state,
        .feedback = *feedback_,
        .readiness = *readiness_,
        .recording = *recording_,
        .targets = env_.shortcutTargets,
        .reminders = env_.reminders,
    });
    dictationKeys_ = std::make_unique<DictationHotKeys>(DictationHotKeysEnvironment{
        .settings = env_.settings,
        .hotKeys = *hotKeys_,
        .state = state,
        .readiness = *readiness_,
        .recording = *recording_,
        .selection = *selection_,
        .spokenReminders = *reminders_,
        .insertion = *insertion_,
        .reminders = env_.reminders,
        .correctionAvailable = static_cast<bool>(env_.correctSelection),
        .editAvailable = static_cast<bool>(env_.editSelection),
    });
}

RecordingCoordinator::~RecordingCoordinator() = default;

void RecordingCoordinator::start() {
    if (started_)
        return;
    started_ = true;
    dictationKeys_->start();
    if (!access_->installHotKeysIfTrusted())
        access_->startAccessibilityWatch();
    access_->followShortcutCapture();
    feedback_->followCleanupFailures();
    readiness_->followEngineSettings([this] { dictationKeys_->refreshEngineReadiness(); });
    // The selected speech model stays loaded when the user asks for that.
    readiness_->followKeepModelReady();
}

void RecordingCoordinator::beginTranslatedDictation(bool translate) {
    recording_->beginTranslatedDictation(translate);
}

const RecordingPurpose& RecordingCoordinator::recordingPurpose() const {
    return recording_->purpose();
}

void RecordingCoordinator::stopRecording(bool process) {
    recording_->stopRecording(process);
}

void RecordingCoordinator::handleEscape() {
    recording_->handleEscape();
}

void RecordingCoordinator::beginReminderCapture() {
    reminders_->beginReminderCapture();
}

void RecordingCoordinator::refreshEngineReadiness() {
    dictationKeys_->refreshEngineReadiness();
}

std::string RecordingCoordinator::translationUnavailableMessage() const {
    return readiness_->translationUnavailableMessage();
}

std::string RecordingCoordinator::cleanupUnavailableMessage() const {
    return readiness_->cleanupUnavailableMessage();
}

}  // namespace korvane
