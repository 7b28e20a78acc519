// The program's coordinator's environment: the platform ports and the program's services.
// This is the one place the program's RecordingCoordinatorEnvironment is made.

#include "core/notification_center.h"
#include "core/program_instance.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/coordinator/text_insertion.h"
#include "dictation/history/history_store.h"
#include "dictation/indicator/dictation_indicator.h"
#include "dictation/polish/polish_engine_factory.h"
#include "dictation/polish/polish_passes.h"
#include "dictation/seam/caret_reader.h"
#include "dictation/speech_models/asr_model.h"
#include "dictation/speech_models/model_manager.h"
#include "dictation/transcription/transcription_service.h"
#include "dictation/translation/translation_pass.h"
#include "dictation/vocabulary/vocabulary_store.h"
#include "platform/accessibility.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"
#include "settings/statistics/stats_store.h"

namespace korvane {

namespace {

// What the coordinator needs of the catalogue entry a stored id resolves to; it records only
// when the manager knows the model's files to be on disk.
SpeechModelChoice speechModelForID(std::string_view id) {
    const ASRModel model = ASRModel::model(id);
    const bool downloaded =
        ModelManager::shared().state(model).kind == ModelDownloadState::Kind::downloaded;
    return {model.engine, model.name, downloaded, model.supportsStreaming};
}

}  // namespace

RecordingCoordinator& RecordingCoordinator::shared() {
    return ProgramInstance<RecordingCoordinator>::get("RecordingCoordinator::shared()");
}

RecordingCoordinatorEnvironment RecordingCoordinator::programEnvironment(
    const platform::PlatformPorts& ports, TextInsertion& insertion, PolishPasses& passes,
    const TranslationPass& translation, ShortcutTargets targets, MakeHudPanel makeHudPanel) {
    platform::Accessibility& accessibility = ports.accessibility;
    RecordingCoordinatorEnvironment environment{
        .mainQueue = ports.mainQueue,
        .settings = AppSettings::shared(),
        .recorder = AudioRecorder::shared(),
        .transcription = TranscriptionService::shared(),
        .keyEventTap = ports.keyEventTap,
        .pasteboard = ports.pasteboard,
        .caretReader = *new CaretReader(accessibility),
        .insertion = insertion,
        .history = HistoryStore::shared(),
        .stats = StatsStore::shared(),
        .vocabulary = VocabularyStore::shared(),
        .indicator = DictationIndicator::shared(),
        .screens = ports.screens,
        .notifications = NotificationCenter::defaultCenter(),
        .speechModel = speechModelForID,
        .frontmostApplication = [&accessibility]() -> std::optional<std::string> {
            if (auto application = accessibility.frontmostApplication())
                return application->name;
            return std::nullopt;
        },
        .cleanUpDictation =
            [&passes](std::string text, std::function<void(std::string)> done) {
                passes.cleanUpDictation(std::move(text), std::move(done));
            },
        .translateDictation =
            [&translation](std::string text, std::string code,
                           std::function<void(Result<std::optional<std::string>>)> done) {
                translation.translate(std::move(text), std::move(code),
                                      [done = std::move(done)](std::optional<PassOutcome> outcome) {
                                          if (!outcome)
                                              done(std::optional<std::string>());
                                          else if (outcome->kind == PassOutcome::Kind::failure)
                                              done(fail("translationFailed", outcome->text));
                                          else
                                              done(std::optional<std::string>(outcome->text));
                                      });
            },
        .engineReady =
            [](std::string_view engineID) {
                return PolishEngineFactory::shared().isReady(engineID);
            },
        .speechModelInstalled =
            [](ModelEngine engine) { return ModelManager::shared().isInstalled(engine); },
        .keyboardAccessTrusted = {},
        .playSound = {},
        .frontmostProcess = [&accessibility]() -> std::optional<int> {
            if (auto application = accessibility.frontmostApplication())
                return application->pid;
            return std::nullopt;
        },
        .readSelection =
            [](std::function<void(dictation::SelectionRead)> done) {
                dictation::SelectionService::shared().readSelection(std::move(done));
            },
        .correctSelection =
            [&passes](std::string selection, std::function<void(std::optional<PassOutcome>)> done) {
                passes.correctSelection(std::move(selection), std::move(done));
            },
        .editSelection =
            [&passes](std::string selection, std::string instruction,
                      std::function<void(std::optional<PassOutcome>)> done) {
                passes.editSelection(std::move(selection), std::move(instruction), std::move(done));
            },
        // The program keeps no reminders yet: the reminder shortcut stays off.
        .reminders = nullptr,
        .shortcutTargets = std::move(targets),
        .makeHudPanel = std::move(makeHudPanel),
    };
    return environment;
}

}  // namespace korvane
