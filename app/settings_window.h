#pragma once

// SettingsWindow: the program's settings window (SettingsWindowView). show() makes it on first use
// and keeps it for the life of the process (closing only hides it), opens the asked pane with a new
// page and brings the window to the front. Main thread.

#include <memory>

#include "settings/settings_router.h"

class QQmlEngine;
class QQuickView;

namespace korvane {
class SettingsWindowViewModel;
namespace platform {
class FileChooser;
}
}  // namespace korvane

namespace korvane::app {

class SettingsWindow {
public:
    // `engine` (configured with configureQmlEngine) and `fileChooser` (where the History pane
    // saves its export) outlive the window; the pages are made over the shared settings,
    // calendar store and saved sessions.
    SettingsWindow(QQmlEngine& engine, platform::FileChooser& fileChooser);
    ~SettingsWindow();
    SettingsWindow(const SettingsWindow&) = delete;
    SettingsWindow& operator=(const SettingsWindow&) = delete;

    void show(SettingsPane pane);
    // Whether the window has a page for `pane`.
    bool lists(SettingsPane pane) const;

    // The window once shown; null before the first show().
    QQuickView* window() const { return window_.get(); }

private:
    QQmlEngine& engine_;
    std::unique_ptr<SettingsWindowViewModel> viewModel_;
    std::unique_ptr<QQuickView> window_;
};

}  // namespace korvane::app
