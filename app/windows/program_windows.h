#pragma once

// ProgramWindows: the program's windows that open on request (the About window, and through it
// the Acknowledgements; the card of a translated selection; the edit sheet of a Claude Code
// engine; the session template editor; the settings window; the first-run window), each made on
// first use over the program's ports, drawn with the program's one QML engine (the island's).
// Owned by what opens them
// (the menu bar's actions, the dictation coordinator's translation card); it and its windows go
// before the QApplication. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/observable.h"
#include "island/meetings/session/island_meeting_speech_languages.h"
#include "platform/input/key_event_tap.h"

class QObject;
class QQmlEngine;

namespace korvane::platform {
class LoginItem;
class NamedSoundsPulse;
struct PlatformPorts;
}  // namespace korvane::platform

namespace korvane {
class AssistantDiagrams;
class DownloadsService;
struct IslandSettingsServices;
class NotificationCenter;
class PolishEngineFactory;
class AssistantPanelController;
class TranslationResultController;
}  // namespace korvane

namespace korvane::app {

class AboutWindowController;
class AssistantTemplateEditWindow;
class RemoteModelEditWindow;
class SettingsWindow;
class OnboardingWindow;
struct DictationSettingsServices;
struct AboutEnvironment;
struct OnboardingEnvironment;

class ProgramWindows {
public:
    // `ports` outlive the windows; `interfaceLanguage` is the tag the program's texts are read in;
    // `engine` gives the engine the windows draw with, asked for at the first window, which
    // outlives them.
    ProgramWindows(const platform::PlatformPorts& ports, std::string interfaceLanguage,
                   std::function<QQmlEngine&()> engine);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    AboutWindowController& about();
    TranslationResultController& translationResult();
    RemoteModelEditWindow& remoteModelEdit();
    AssistantTemplateEditWindow& templateEditor();
    SettingsWindow& settings();
    // The first-run window, made on first use over the environment `makeEnvironment` makes.
    OnboardingWindow& onboarding(const std::function<OnboardingEnvironment()>& makeEnvironment);
    // The program's entry in the session's autostart folder, made on first use.
    platform::LoginItem& loginItem();

    // The assistant panel the About window's pillar row opens; built after the windows, it
    // outlives them.
    void useAssistantPanel(AssistantPanelController& panel) { assistantPanel_ = &panel; }
    // The loader of the speech languages the settings window's Assistant pane offers, which the
    // composition root builds after the windows over what outlives them. Handed before the
    // settings window is first made: a settings window asked for without it stops the program
    // with a line saying so.
    void useSpeechLanguages(LoadSpeechLanguages speechLanguages) {
        speechLanguages_ = std::move(speechLanguages);
    }

    // What the answers in the settings window draw diagrams and copy code with, built after the
    // windows; it outlives them. Handed before the first window is made: a window asked
    // for without it stops the program with a line saying so.
    void useDiagrams(AssistantDiagrams& diagrams) { diagrams_ = &diagrams; }
    // The downloads service whose folders the settings window's Downloads page lists, built after
    // the windows; it outlives them. Without it the window has no Downloads page.
    void useDownloads(DownloadsService& downloads) { downloads_ = &downloads; }
    // What the settings window's Island pane and its pages are made over, built after the
    // windows; it outlives them. Without it the window has no Island pane.
    void useIslandSettings(const IslandSettingsServices& island) { islandSettings_ = &island; }
    // The program's in-app notifications, through which the settings window's shortcut
    // recorders tell the hot keys to stand aside; built after the windows, it outlives them.
    // Without it the window has no Shortcut and Selected Text panes.
    void useNotifications(NotificationCenter& notifications) { notifications_ = &notifications; }
    // The key combinations the hot keys' tap could not take, which the shortcut editors of the
    // settings window name; it outlives the windows. Without it the editors name none.
    void useShortcutRefusals(Observable<std::vector<platform::UnclaimableKey>>& refused) {
        shortcutRefusals_ = &refused;
    }
    // The program's text engines, which the Dictation pane's pages ask whether an engine can run;
    // built after the windows, they outlive them. Without them (or the notifications) the window
    // has no Dictation pane.
    void useTextEngines(const PolishEngineFactory& engines) { textEngines_ = &engines; }

private:
    // The About window's environment with its island entries.
    AboutEnvironment islandAboutEnvironment() const;
    // The maker of the settings window's Downloads page; empty without the downloads service.
    std::function<std::unique_ptr<QObject>()> downloadsPage() const;
    // The maker of the settings window's General page.
    std::function<std::unique_ptr<QObject>()> generalPage();
    // The maker of the dictation history page, over the shared history and its re-insert.
    std::function<std::unique_ptr<QObject>()> dictationHistoryPage() const;
    // What the settings window's Dictation pane is made over; none without the text engines.
    std::optional<DictationSettingsServices> dictationSettings();
    QQmlEngine& engine();

    const platform::PlatformPorts& ports_;
    const std::string interfaceLanguage_;
    AssistantPanelController* assistantPanel_ = nullptr;
    LoadSpeechLanguages speechLanguages_;
    AssistantDiagrams* diagrams_ = nullptr;
    DownloadsService* downloads_ = nullptr;
    const IslandSettingsServices* islandSettings_ = nullptr;
    NotificationCenter* notifications_ = nullptr;
    Observable<std::vector<platform::UnclaimableKey>>* shortcutRefusals_ = nullptr;
    const PolishEngineFactory* textEngines_ = nullptr;
    // The sounds the Recording page previews, made with the settings window.
    std::unique_ptr<platform::NamedSoundsPulse> previewSounds_;
    // The program's entry in the session's autostart folder, made on first use.
    std::unique_ptr<platform::LoginItem> loginItem_;
    std::function<QQmlEngine&()> engine_;
    // Set on the engine with the first window.
    bool engineReady_ = false;
    std::unique_ptr<AboutWindowController> about_;
    std::unique_ptr<TranslationResultController> translationResult_;
    std::unique_ptr<RemoteModelEditWindow> remoteModelEdit_;
    std::unique_ptr<AssistantTemplateEditWindow> templateEditor_;
    std::unique_ptr<SettingsWindow> settings_;
    std::unique_ptr<OnboardingWindow> onboarding_;
};

}  // namespace korvane::app
