#include "app/root/program_root_dictation.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/root/program_root_text_engines.h"
#include "app/root/program_root_tools.h"
#include "app/windows/previous_window.h"
#include "app/windows/program_qml_engines.h"
#include "app/windows/program_windows.h"
#include "core/notification_center.h"
#include "core/result.h"
#include "dictation/coordinator/shortcut_targets.h"
#include "dictation/coordinator/speech_model_choice.h"
#include "dictation/polish/pass_outcome.h"
#include "dictation/speech_models/asr_model.h"
#include "dictation/views/hud/recording_hud_panel.h"
#include "dictation/views/translation/translation_result_controller.h"
#include "island/island_components.h"
#include "island/island_controller.h"
#include "island/island_model.h"
#include "platform/input/accessibility.h"
#include "platform/platform_ports.h"
#include "platform/windows/desktop_windows.h"
#include "settings/app_settings.h"

namespace korvane::app {

namespace {

// Where dictation's own results show: a translated selection in the windows' card while they
// exist, a spoken reminder's receipt on the island, and the island's reminders page that a
// reminder shortcut without access opens.
// The island is built after the coordinator and reached through the root.
ShortcutTargets dictationTargets(std::weak_ptr<ProgramWindows> windows, ProgramRoot& root) {
    ShortcutTargets targets;
    targets.showTranslationResult = [windows](const TranslationResult& card) {
        if (auto shown = windows.lock())
            shown->translationResult().show(card);
    };
    targets.showReminderReceipt = [&root](const ReminderItem& reminder) {
        return root.island().components().reminderNotices.confirmAddedReminder(reminder);
    };
    targets.showRemindersPage = [&root] {
        IslandController& island = root.island();
        if (island.hasStarted())
            island.open(IslandTab::reminders);
    };
    return targets;
}

// The recording HUD's window, drawn with the HUD's engine over the recorder's level.
MakeHudPanel recordingHudPanel(const platform::PlatformPorts& ports, ProgramQmlEngines& engines,
                               AudioRecorder& recorder) {
    return [&ports, &engines, &recorder](Observable<RecordingHUDMode>& mode,
                                         Observable<HUDStyle>& style) -> std::unique_ptr<HudPanel> {
        return std::make_unique<RecordingHUDPanel>(engines.windows(), mode, style, recorder.level,
                                                   ports.mainQueue);
    };
}

// The process of the application in front: the window manager's active window's, not the
// accessibility bus's, since a terminal exposes no accessibility tree yet is an application. The
// caret memory joins a dictation to the one before it in the same application, and a corrected
// selection is typed only into the application it was read from.
std::optional<int> frontProcess(platform::DesktopWindows& windows) {
    const std::optional<platform::FocusedWindow> focused = windows.focusedWindow();
    if (!focused || focused->processId == 0)
        return std::nullopt;
    return focused->processId;
}

}  // namespace

ProgramRoot::Dictation::Dictation(const platform::PlatformPorts& ports, AppSettings& settings,
                                  ProgramRoot& root)
    : transcription(TranscriptionService::programEnvironment(ports)),
      speechModels(ModelManager::programEnvironment(
          ports, settings, transcription, speechModelQueues,
          // The dictation coordinator is built after this family.
          [&root] { return root.dictation().state.get() == RecordingCoordinator::State::idle; })),
      vocabulary(ports.paths, ports.mainQueue),
      history(ports.paths, settings.historyRetention, ports.mainQueue.clock()),
      recorder(ports.audio, ports.mainQueue),
      indicator(ports.mainQueue),
      injector(ports.syntheticKeyboard, ports.pasteboard, ports.ownTextFocus, ports.mainQueue),
      insertion(injector, ports.ownTextFocus),
      selection(ports.accessibility, ports.syntheticKeyboard, ports.pasteboard, ports.mainQueue) {}

ProgramRoot::Recording::Recording(const platform::PlatformPorts& ports, ProgramQmlEngines& engines,
                                  std::weak_ptr<ProgramWindows> windows, AppSettings& settings,
                                  Dictation& dictation, Usage& usage, TextEngines& textEngines,
                                  NotificationCenter& notifications, ProgramRoot& root)
    : caretReader(ports.accessibility),
      coordinator(environment(ports, settings, dictation, usage, textEngines, notifications,
                              root.reminders(), dictationTargets(std::move(windows), root),
                              recordingHudPanel(ports, engines, dictation.recorder))),
      historyReinsertion(HistoryReinsertionEnvironment{
          .mainQueue = ports.mainQueue,
          .settings = settings,
          .insertion = dictation.insertion,
          .caretReader = caretReader,
          .leaveProgram = [&desktop = ports.desktopWindows] { leaveForPreviousWindow(desktop); },
      }) {}

RecordingCoordinatorEnvironment ProgramRoot::Recording::environment(
    const platform::PlatformPorts& ports, AppSettings& settings, Dictation& dictation, Usage& usage,
    TextEngines& textEngines, NotificationCenter& notifications, RemindersService& reminders,
    ShortcutTargets targets, MakeHudPanel makeHudPanel) {
    ModelManager& speechModels = dictation.speechModels;
    PolishEngineFactory& engines = textEngines.factory;
    PolishPasses& passes = textEngines.passes;
    const TranslationPass& translation = textEngines.translation;
    dictation::SelectionService& selection = dictation.selection;
    return RecordingCoordinatorEnvironment{
        .mainQueue = ports.mainQueue,
        .settings = settings,
        .recorder = dictation.recorder,
        .transcription = dictation.transcription,
        .keyEventTap = ports.keyEventTap,
        .pasteboard = ports.pasteboard,
        .caretReader = caretReader,
        .insertion = dictation.insertion,
        .history = dictation.history,
        .stats = usage.stats,
        .vocabulary = dictation.vocabulary,
        .indicator = dictation.indicator,
        .screens = ports.screens,
        .notifications = notifications,
        // It records only when the manager knows the model's files to be on disk.
        .speechModel =
            [&speechModels](std::string_view id) {
                const ASRModel model = ASRModel::model(id);
                const bool downloaded =
                    speechModels.state(model).kind == ModelDownloadState::Kind::downloaded;
                return SpeechModelChoice{model.engine, model.name, downloaded,
                                         model.supportsStreaming};
            },
        .frontmostApplication = [&windows = ports.desktopWindows]() -> std::optional<std::string> {
            if (const std::optional<int> process = frontProcess(windows))
                return "process " + std::to_string(*process);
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
        .engineReady = [&engines](std::string_view engineID) { return engines.isReady(engineID); },
        .speechModelInstalled =
            [&speechModels](ModelEngine engine) { return speechModels.isInstalled(engine); },
        .keyboardAccessTrusted = {},
        .playSound =
            [this, &settings](bool startSound) {
                const SoundThemeSounds sounds = soundThemeSounds(settings.soundTheme.get());
                themeSounds.play(startSound ? sounds.opening : sounds.closing);
            },
        .frontmostProcess = [&windows = ports.desktopWindows] { return frontProcess(windows); },
        .readSelection =
            [&selection](std::function<void(dictation::SelectionRead)> done) {
                selection.readSelection(std::move(done));
            },
        .correctSelection =
            [&passes](std::string text, std::function<void(std::optional<PassOutcome>)> done) {
                passes.correctSelection(std::move(text), std::move(done));
            },
        .editSelection =
            [&passes](std::string text, std::string instruction,
                      std::function<void(std::optional<PassOutcome>)> done) {
                passes.editSelection(std::move(text), std::move(instruction), std::move(done));
            },
        .reminders = &reminders,
        .shortcutTargets = std::move(targets),
        .makeHudPanel = std::move(makeHudPanel),
    };
}

}  // namespace korvane::app
