#include "app/root/program_launch_services.h"

#include <QApplication>

#include "app/about/about_window_controller.h"
#include "app/root/program_onboarding.h"
#include "app/root/program_root.h"
#include "app/settings_window/assistant/assistant_template_edit_window.h"
#include "app/settings_window/assistant/remote_model_edit_window.h"
#include "app/settings_window/settings_window.h"
#include "app/tray/menu_bar_controller.h"
#include "app/tray/tray_icon.h"
#include "app/windows/assistant/assistant_panel_window.h"
#include "app/windows/onboarding_window_controller.h"
#include "app/windows/program_windows.h"
#include "assistant/ask_bar/ask_bar.h"
#include "assistant/claude/claude_code_engine.h"
#include "assistant/claude/connector_discovery.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/panel/assistant_panel_controller.h"
#include "assistant/sessions/assistant_session_store.h"
#include "capture/screenshots/assistant/screenshot_capture_service.h"
#include "core/http/http_client.h"
#include "core/logger.h"
#include "core/scheduling/serial_queue.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/coordinator/recording_session.h"
#include "dictation/coordinator/shortcut_targets.h"
#include "dictation/engines/local/llama_polish_engine.h"
#include "dictation/engines/local/local_model_selection.h"
#include "dictation/engines/openai_compatible_engine.h"
#include "dictation/hotkeys/hot_key_manager.h"
#include "dictation/indicator/dictation_indicator.h"
#include "dictation/injection/injected_text_insertion.h"
#include "dictation/injection/text_injector.h"
#include "dictation/polish/polish_engine_factory.h"
#include "dictation/views/hud/recording_hud_panel.h"
#include "dictation/views/translation/translation_result_controller.h"
#include "dictation/vocabulary/vocabulary_store.h"
#include "island/island_controller.h"
#include "meetings/services/meeting_nudge_service.h"
#include "meetings/services/meeting_stop_service.h"
#include "platform/files/defaults_store.h"
#include "platform/files/paths.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"
#include "settings/engines/remote_model.h"
#include "settings/settings_destination.h"
#include "settings/statistics/weekly_report_service.h"
#include "tools/app_notification_service.h"
#include "tools/camera_mirror/desktop_camera_mirror_controller.h"
#include "tools/music/media_key_service.h"
#include "tools/system/keyboard_lock_service.h"
#include "tools/updater_manager.h"

namespace korvane::app {

LaunchServices programLaunchServices(const platform::PlatformPorts& ports, ProgramRoot& root,
                                     std::shared_ptr<ProgramWindows> windows) {
    LaunchServices services;

    // A tray utility: no taskbar entry of its own, and closing a window never ends it; only the
    // quit does.
    services.makeAccessory = [] { QApplication::setQuitOnLastWindowClosed(false); };
    // The root built the coordinator and the shortcut router; starting installs the key tap.
    services.startDictation = [&root] { root.dictation().start(); };
    services.makeMenuBar = [&ports, &root, windows](std::function<void()> quit) {
        // Every way into the settings window opens it at its pane; a pane the window does not
        // have yet opens the window saying so. The services outlive the windows, which go with
        // the application delegate.
        std::weak_ptr<ProgramWindows> shownOn = windows;
        const auto openSettingsAt = [shownOn](SettingsDestination at) {
            auto windows = shownOn.lock();
            if (!windows)
                return;
            windows->settings().show(at);
        };
        root.panelAssistant().onOpenSettings = openSettingsAt;
        root.chatAssistant().onOpenSettings = openSettingsAt;
        root.meetingsAssistant().onOpenSettings = openSettingsAt;
        root.dictation().onOpenSettings = openSettingsAt;
        root.island().onOpenSettings = openSettingsAt;
        root.cameraMirror().onOpenSettings = openSettingsAt;
        root.weeklyReport().onOpenSettings = openSettingsAt;
        // The island links only to places the window has (its Island pane is still to come).
        root.island().hasSettingsAt = [shownOn](const SettingsDestination& at) {
            const auto windows = shownOn.lock();
            return windows && windows->settings().has(at);
        };
        const auto openPane = [openSettingsAt](SettingsPane pane) {
            openSettingsAt({pane, std::nullopt});
        };
        root.meetingStop().onOpenSettings = openPane;
        root.meetingNudge().onOpenSettings = openPane;
        return std::make_unique<MenuBarController>(
            TrayMenuActions{
                .toggleAssistant =
                    [&root] {
                        AssistantPanelController& panel = root.assistantPanel();
                        if (panel.isShown())
                            panel.hide();
                        else
                            panel.show();
                    },
                .assistantShown = [&root] { return root.assistantPanel().isShown(); },
                .openSettings = [windows] { windows->settings().show(); },
                .openAbout = [windows] { windows->about().show(); },
                .quit = std::move(quit),
                .state =
                    [&root] {
                        RecordingCoordinator& dictation = root.dictation();
                        const RecordingPurpose& purpose = dictation.recordingPurpose();
                        const auto& meetings = root.meetingsAssistant().captureModes.get();
                        const AppSettings& settings = root.settings();
                        const auto shortcut = [&settings](ShortcutOwner::Kind owner) {
                            return settings.shortcutOf(owner);
                        };
                        using Owner = ShortcutOwner::Kind;
                        return TrayMenuState{
                            .dictation = trayActivity(dictation.state.get()),
                            .editingSelection = purpose.editingSelection.has_value(),
                            .translating = purpose.translationTarget.has_value(),
                            .shortcutReady = dictation.shortcutReady.get(),
                            .keyboardLocked = root.island().services().keyboardLock.isLocked(),
                            .meetingNotesRunning = meetings.contains(AssistantMode::meetingNotes),
                            .updatesAvailable = root.updater().available(),
                            .shortcuts =
                                {
                                    .recording = shortcut(Owner::recording),
                                    .translate = shortcut(Owner::translate),
                                    .editSelection = shortcut(Owner::editSelection),
                                    .meetingRecord = shortcut(Owner::meetingRecord),
                                    .island = shortcut(Owner::island),
                                    .assistant = shortcut(Owner::assistant),
                                    .openSettings = shortcut(Owner::openSettings),
                                },
                        };
                    },
                .toggleRecording =
                    [&root] {
                        RecordingCoordinator& dictation = root.dictation();
                        if (dictation.state.get() == RecordingCoordinator::State::idle)
                            dictation.beginTranslatedDictation(false);
                        else if (dictation.state.get() == RecordingCoordinator::State::recording)
                            dictation.stopRecording(true);
                    },
                .enableShortcut = [&root] { (void)root.dictation().requestShortcutAccess(); },
                .unlockKeyboard = [&root] { root.island().services().keyboardLock.unlock(); },
                .stopMeetingNotes =
                    [&root] { root.meetingsAssistant().stopCapture(AssistantMode::meetingNotes); },
                .showIsland = [&root] { root.island().openIsland(); },
                .openWelcome = [&root] { root.onboarding().show(); },
                .checkForUpdates = [&root] { root.updater().checkForUpdates(); },
            },
            ports.desktopAppearance, root.dictation().state);
    };
    services.startIsland = [&root] { root.island().setUp(); };
    // The root made the manager, which logged that updates come from the package manager.
    services.startUpdater = [&root] { root.updater(); };
    services.startWeeklyReport = [&root] { root.weeklyReport().start(); };
    // The nudge records through the meetings assistant, which outlives it.
    services.startMeetingNudge = [&root] { root.meetingNudge().start(); };
    services.startMeetingStop = [&root] { root.meetingStop().start(); };
    services.startSessionRetention = [&root] { root.assistantSessions().startRetention(); };
    services.refreshConnectorDiscovery = [&root] {
        refreshConnectorDiscoveryIfStale(root.settings(), root.claudeCode());
    };
    services.showOnboardingAtStartup = [&root] {
        return root.settings().showOnboardingAtStartup.get();
    };
    // The controller lives on in the root after the windows have gone before the application:
    // it holds them weakly.
    root.onboarding().useWindow([&ports, &root, weak = std::weak_ptr(windows)] {
        if (const auto windows = weak.lock())
            windows->onboarding(programOnboardingEnvironment(ports, root, windows->loginItem()))
                .show();
    });
    services.showOnboarding = [&root] { root.onboarding().show(); };
    services.claimGlobalKeysAgain = [&root] {
        root.dictation().hotKeys().claimRefusedKeysAgain();
        root.island().claimKeysAgain();
    };

    services.flushSessions = [&root] { root.assistantSessions().flushOnQuit(); };
    services.flushVocabulary = [&root] { root.vocabulary().flushPendingSave(); };
    services.stopNotificationMirror = [&root] { root.appNotifications().stopWatching(); };
    services.restoreClipboard = [&root] { root.textInjector().finishPendingRestore(); };
    services.unloadPolishEngine = [&root](std::function<void()> released) {
        root.localTextEngine().unload(std::move(released));
    };
    services.releaseGlobalKeys = [&root] {
        root.dictation().hotKeys().removeEventTap();
        root.island().services().mediaKeys.setEnabled(false);
    };
    return services;
}

}  // namespace korvane::app
