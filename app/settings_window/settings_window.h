#pragma once

// SettingsWindow: the program's settings window (SettingsWindowView). It holds the one settings
// router, made with it. show() makes the window on first use (on the General pane, at the frame
// saved under "KorvaneSettings" or 755 by 620 in the middle of the screen) and keeps it for the
// life of the process: closing only hides it, and it comes back where the user left it unless a
// destination is given. Every move and resize is saved. The desktop's title bar says "Korvane
// Settings"; the pane's or page's title heads the window's own bar. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/settings_window/shortcuts/shortcut_capture.h"
#include "island/meetings/session/island_meeting_speech_languages.h"
#include "settings/settings_router.h"

class QObject;
class QQmlEngine;
class QQuickView;

namespace korvane {
class SettingsWindowViewModel;
struct IslandSettingsServices;
struct AssistantTemplate;
class PolishEngineFactory;
struct RemoteModel;
namespace platform {
class AudioDevices;
class FileChooser;
class NamedSounds;
struct PlatformPorts;
}  // namespace platform
}  // namespace korvane

namespace korvane::app {

// Where the Assistant pane leads outside the window.
struct AssistantPaneLinks {
    // Opens the template editor; it stores the template it hands back on Save.
    std::function<void(const AssistantTemplate&, bool isNew)> editTemplate;
    // Opens the engines' settings, from the pane's engine hint.
    std::function<void()> openEngineModels;
};

// What the Dictation pane and its pages are made over besides the program's shared stores and
// managers: the ports (the system speech languages), the text engines (whether an engine can
// run) and the sounds the Recording page previews.
struct DictationSettingsServices {
    const platform::PlatformPorts& ports;
    const PolishEngineFactory& engines;
    platform::NamedSounds& sounds;
    // Opens the remote engine editor, for the Engine Models pane.
    std::function<void(const RemoteModel& model, bool isNew)> editRemoteModel;
};

class SettingsWindow {
public:
    // `engine` (configured with configureQmlEngine), `fileChooser` (where the History pane saves
    // its export) and `devices` (the Assistant pane's microphones) outlive the window;
    // `speechLanguages` loads the languages the Assistant pane offers. The pages are made over the
    // shared settings, calendar store and saved sessions; `downloadsPage` makes the page of the
    // island's Downloads settings and `generalPage` the General pane's (none: the window has no
    // such page). With `shortcutCapture`, the keys the shortcut recorders take and the hot keys'
    // notices, the window has the Shortcut and Selected Text panes; with `island` (which outlives
    // the window), the Island pane and its pages; with both the capture and `dictation`, the
    // Dictation pane and its pages and the Engine Models pane. `dictationHistoryPage` makes the
    // dictation settings' History page (none: no such page). The panes write paths in `home` from
    // "~" (empty: whole).
    SettingsWindow(QQmlEngine& engine, platform::FileChooser& fileChooser,
                   platform::AudioDevices& devices, LoadSpeechLanguages speechLanguages,
                   AssistantPaneLinks assistantLinks,
                   std::function<std::unique_ptr<QObject>()> downloadsPage = {},
                   std::function<std::unique_ptr<QObject>()> generalPage = {},
                   std::optional<ShortcutCaptureEnvironment> shortcutCapture = std::nullopt,
                   const IslandSettingsServices* island = nullptr,
                   std::optional<DictationSettingsServices> dictation = std::nullopt,
                   std::function<std::unique_ptr<QObject>()> dictationHistoryPage = {},
                   std::string home = {});
    ~SettingsWindow();
    SettingsWindow(const SettingsWindow&) = delete;
    SettingsWindow& operator=(const SettingsWindow&) = delete;

    // Routes the window to `destination` when one is given, then shows it in front.
    void show(const std::optional<SettingsDestination>& destination = std::nullopt);
    // Whether the window has a view for that place (the pane's root, or the page named).
    bool has(const SettingsDestination& destination) const;

    SettingsRouter& router() { return router_; }
    // The window once shown; null before the first show().
    QQuickView* window() const { return window_.get(); }

private:
    void makeWindow();

    QQmlEngine& engine_;
    SettingsRouter router_;
    // What the Island pane is made over, with where its rows lead in this window; before the
    // view model, whose pages use it.
    std::unique_ptr<IslandSettingsServices> island_;
    std::unique_ptr<SettingsWindowViewModel> viewModel_;
    std::unique_ptr<QQuickView> window_;
};

}  // namespace korvane::app
