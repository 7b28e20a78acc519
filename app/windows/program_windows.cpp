#include "app/windows/program_windows.h"

#include <QQmlEngine>

#include "app/about/about_views.h"
#include "app/about/about_window_controller.h"
#include "app/about/acknowledgements/model_credits.h"
#include "app/about/program_privacy.h"
#include "app/onboarding/onboarding_window.h"
#include "app/settings_window/assistant/assistant_template_edit_window.h"
#include "app/settings_window/assistant/remote_model_edit_window.h"
#include "app/settings_window/downloads/downloads_settings_view_model.h"
#include "app/settings_window/general/general_settings_view_model.h"
#include "app/settings_window/history/dictation_history_page_model.h"
#include "app/settings_window/settings_window.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/panel/assistant_panel_controller.h"
#include "assistant/privacy/privacy_report.h"
#include "assistant/views/diagrams/assistant_diagram_view_model.h"
#include "core/format/format_locale.h"
#include "core/http/url.h"
#include "core/wiring_fault.h"
#include "dictation/capture/system_audio_tap_engine.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/history/history_reinsertion.h"
#include "dictation/history/history_store.h"
#include "dictation/polish_models/polish_model_manager.h"
#include "dictation/speech_models/asr_model.h"
#include "dictation/views/translation/translation_result_controller.h"
#include "island/island_controller.h"
#include "island/island_model.h"
#include "meetings/calendar/calendar_store.h"
#include "platform/audio/audio_system.h"
#include "platform/files/calendar_source.h"
#include "platform/files/paths.h"
#include "platform/linux/audio/named_sounds_pulse.h"
#include "platform/linux/system/login_item_autostart.h"
#include "platform/platform_ports.h"
#include "platform/system/user_notifications.h"
#include "settings/app_settings.h"
#include "settings/assistant/assistant_template.h"
#include "settings/settings_destination.h"
#include "tools/updater_manager.h"

namespace korvane::app {

ProgramWindows::ProgramWindows(const platform::PlatformPorts& ports, std::string interfaceLanguage,
                               std::function<QQmlEngine&()> engine)
    : ports_(ports), interfaceLanguage_(std::move(interfaceLanguage)), engine_(std::move(engine)) {}

ProgramWindows::~ProgramWindows() = default;

QQmlEngine& ProgramWindows::engine() {
    if (!engineReady_) {
        if (!diagrams_)
            stopOnWiringFault(
                "the windows' QML engine was asked for before the windows were handed the "
                "diagrams answers draw with");
        // The settings window's answers draw diagrams.
        AssistantDiagrams::setOn(engine_(), *diagrams_);
        engineReady_ = true;
    }
    return engine_();
}

AboutEnvironment ProgramWindows::islandAboutEnvironment() const {
    AboutEnvironment environment = aboutEnvironment(ports_);
    environment.songRecognitionOffered = [] {
        return IslandController::shared().model().features.get().recognizeSong;
    };
    environment.island = &IslandController::shared();
    environment.updater = &UpdaterManager::shared();
    environment.interfaceLanguage = [language = interfaceLanguage_] { return language; };
    environment.speechModelName = [] {
        return ASRModel::model(AppSettings::shared().selectedModelID.get()).name;
    };
    environment.speechModels = [] { return speechModelCredits(); };
    environment.polishModels = [] {
        return polishModelCredits(PolishModelManager::shared().installedModelRecords());
    };
    if (AssistantPanelController* panel = assistantPanel_)
        environment.showAssistantPanel = [panel] { panel->show(); };
    // Each reading builds the report afresh, so the card shows the set-up of that moment.
    const platform::PlatformPorts& ports = ports_;
    environment.locale = [] { return userFormatLocale(); };
    environment.privacyReport = [&ports] { return PrivacyReport(currentPrivacyInputs(ports)); };
    environment.privacySummary = [&ports] {
        return PrivacyReport(currentPrivacyInputs(ports)).summary(userFormatLocale());
    };
    environment.engineUses = [&ports] {
        return supportEngineUses(PrivacyReport(currentPrivacyInputs(ports)));
    };
    environment.privacyFacts = [] {
        PrivacyDetailsFacts facts;
        // The hosts the music tools ask, as the settings hold their addresses.
        const AppSettings& settings = AppSettings::shared();
        if (const auto lyrics = urlParts(settings.islandLyricsServiceAddress.get()))
            facts.lyricsHost = lyrics->host;
        if (const auto covers = urlParts(settings.islandArtworkSearchAddress.get()))
            facts.artworkHost = covers->host;
        // Without an updater the program asks no update server at all.
        facts.songRecognitionOffered =
            IslandController::shared().model().features.get().recognizeSong;
        return facts;
    };
    return environment;
}

AboutWindowController& ProgramWindows::about() {
    if (!about_)
        about_ = std::make_unique<AboutWindowController>(engine(), islandAboutEnvironment());
    return *about_;
}

OnboardingWindow& ProgramWindows::onboarding(
    const std::function<OnboardingEnvironment()>& makeEnvironment) {
    if (!onboarding_)
        onboarding_ = std::make_unique<OnboardingWindow>(engine(), makeEnvironment);
    return *onboarding_;
}

platform::LoginItem& ProgramWindows::loginItem() {
    if (!loginItem_)
        loginItem_ = std::make_unique<platform::LoginItemAutostart>(
            ports_.paths.configHome(), platform::LoginItemAutostart::runningExecutable());
    return *loginItem_;
}

TranslationResultController& ProgramWindows::translationResult() {
    if (!translationResult_)
        translationResult_ = std::make_unique<TranslationResultController>(
            engine(), ports_.pasteboard, ports_.eventMonitors, ports_.mainQueue);
    return *translationResult_;
}

RemoteModelEditWindow& ProgramWindows::remoteModelEdit() {
    if (!remoteModelEdit_)
        remoteModelEdit_ =
            std::make_unique<RemoteModelEditWindow>(engine(), ports_, AppSettings::shared());
    return *remoteModelEdit_;
}

AssistantTemplateEditWindow& ProgramWindows::templateEditor() {
    if (!templateEditor_)
        templateEditor_ =
            std::make_unique<AssistantTemplateEditWindow>(engine(), AppSettings::shared());
    return *templateEditor_;
}

std::function<std::unique_ptr<QObject>()> ProgramWindows::downloadsPage() const {
    if (!downloads_)
        return {};
    return [&downloads = *downloads_, &ports = ports_]() -> std::unique_ptr<QObject> {
        return std::make_unique<DownloadsSettingsViewModel>(DownloadsSettingsEnvironment{
            .settings = AppSettings::shared(),
            .downloads = downloads,
            .fileChooser = ports.fileChooser,
            .defaultFolder = ports.paths.userDirectory(platform::UserDirectory::Downloads).string(),
            .home = ports.paths.home().string(),
        });
    };
}

std::function<std::unique_ptr<QObject>()> ProgramWindows::generalPage() {
    return [&loginItem = loginItem(), &ports = ports_]() -> std::unique_ptr<QObject> {
        AppSettings& settings = AppSettings::shared();
        return std::make_unique<GeneralSettingsViewModel>(GeneralSettingsEnvironment{
            .settings = settings,
            .loginItem = loginItem,
            .permissions = AppPermissions(AppPermissionEnvironment{
                .audio = ports.audio.devices(),
                .defaults = ports.defaults.standard(),
                .shortcutsLive = [] { return RecordingCoordinator::shared().shortcutReady.get(); },
                .probeSystemAudio =
                    [&ports] {
                        return SystemAudioTapEngine(ports.audio, ports.defaults.standard())
                            .probeAccess();
                    },
                .calendarAuthorization = [] { return sharedCalendarStore().authorization.get(); },
                .requestCalendarAccess =
                    [](std::function<void()> done) {
                        sharedCalendarStore().requestAccess(
                            [done = std::move(done)](bool) { done(); });
                    },
                .notificationServiceRunning =
                    [&ports] { return ports.notifications.serviceRunning(); },
            }),
            .mainQueue = ports.mainQueue,
            .startShortcuts = [] { (void)RecordingCoordinator::shared().requestShortcutAccess(); },
            .calendarFolder = sharedCalendarStore().access().source().shownCalendarFolder(),
            .languageDefaults = &ports.defaults.standard(),
            .workspace = &ports.workspace,
        });
    };
}

std::function<std::unique_ptr<QObject>()> ProgramWindows::dictationHistoryPage() const {
    return [&ports = ports_]() -> std::unique_ptr<QObject> {
        return std::make_unique<DictationHistoryPageModel>(DictationHistoryPageModel::Environment{
            .settings = AppSettings::shared(),
            .history = HistoryStore::shared(),
            .fileChooser = ports.fileChooser,
            .pasteboard = ports.pasteboard,
            .mainQueue = ports.mainQueue,
            .insertIntoPreviousApp =
                [](std::string text) {
                    HistoryReinsertion::shared().insertIntoPreviousApp(std::move(text));
                },
        });
    };
}

std::optional<DictationSettingsServices> ProgramWindows::dictationSettings() {
    if (!textEngines_)
        return std::nullopt;
    if (!previewSounds_)
        previewSounds_ = std::make_unique<platform::NamedSoundsPulse>();
    return DictationSettingsServices{
        ports_, *textEngines_, *previewSounds_,
        [this](const RemoteModel& model, bool isNew) { remoteModelEdit().show(model, isNew); }};
}

SettingsWindow& ProgramWindows::settings() {
    if (!settings_) {
        if (!speechLanguages_) {
            stopOnWiringFault(
                "the settings window was asked for before the windows were handed the speech "
                "languages");
        }
        settings_ = std::make_unique<SettingsWindow>(
            engine(), ports_.fileChooser, ports_.audio.devices(), speechLanguages_,
            AssistantPaneLinks{
                .editTemplate =
                    [this](const AssistantTemplate& assistantTemplate, bool isNew) {
                        templateEditor().show(assistantTemplate, isNew);
                    },
                // The same way there as the assistant panel's, with its stand-ins while the
                // window has no Engine Models pane.
                .openEngineModels =
                    [] {
                        if (const auto& open = AssistantCoordinator::panel().onOpenSettings)
                            open({SettingsPane::engineModels, std::nullopt});
                    },
            },
            downloadsPage(), generalPage(),
            notifications_ ? std::optional(ShortcutCaptureEnvironment{
                                 ports_.eventMonitors, *notifications_, shortcutRefusals_})
                           : std::nullopt,
            islandSettings_, dictationSettings(), dictationHistoryPage(),
            ports_.paths.home().string());
    }
    return *settings_;
}

}  // namespace korvane::app
