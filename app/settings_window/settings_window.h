#pragma once

// SettingsWindow: the program's settings window (SettingsWindowView). show() makes it on first use
// and keeps it for the life of the process (closing only hides it), opens the asked pane with a new
// page and brings the window to the front. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "island/meetings/session/island_meeting_speech_languages.h"
#include "settings/settings_router.h"

class QObject;
class QQmlEngine;
class QQuickView;

namespace korvane {
class SettingsWindowViewModel;
struct AssistantTemplate;
namespace platform {
class AudioDevices;
class FileChooser;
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

class SettingsWindow {
public:
    // `engine` (configured with configureQmlEngine), `fileChooser` (where the History pane saves
    // its export) and `devices` (the Assistant pane's microphones) outlive the window;
    // `speechLanguages` loads the languages the Assistant pane offers. The pages are made over the
    // shared settings, calendar store and saved sessions; `downloadsPage` makes the page of the
    // island's Downloads settings and `generalPage` the General pane's (none: the window has no
    // such page).
    SettingsWindow(QQmlEngine& engine, platform::FileChooser& fileChooser,
                   platform::AudioDevices& devices, LoadSpeechLanguages speechLanguages,
                   AssistantPaneLinks assistantLinks,
                   std::function<std::unique_ptr<QObject>()> downloadsPage = {},
                   std::function<std::unique_ptr<QObject>()> generalPage = {});
    ~SettingsWindow();
    SettingsWindow(const SettingsWindow&) = delete;
    SettingsWindow& operator=(const SettingsWindow&) = delete;

    // `page`: the page inside the pane (the island's "downloads").
    void show(SettingsPane pane, const std::optional<std::string>& page = std::nullopt);
    // Whether the window has a page for `pane`.
    bool lists(SettingsPane pane) const;
    // Whether the window has the place (a pane it lists, or the pane's page it lists).
    bool has(SettingsPane pane, const std::optional<std::string>& page) const;

    // The window once shown; null before the first show().
    QQuickView* window() const { return window_.get(); }

private:
    QQmlEngine& engine_;
    std::unique_ptr<SettingsWindowViewModel> viewModel_;
    std::unique_ptr<QQuickView> window_;
};

}  // namespace korvane::app
