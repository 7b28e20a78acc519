#pragma once

// IslandSettingsLinks: the island's links out of itself: to a place in the program's settings
// window, to a page of the desktop's settings application (displays, wallpaper, the privacy
// pages) and to the user's reminders application, each with the fold around it: the settings
// window after the island has folded, the privacy pages before the island folds unless pinned,
// the displays and wallpaper pages after. The screenshot and recording privacy links also put
// away their failure previews. What opening answers is not used: nothing is shown when a page
// does not open.
//
// The island controller owns one and hands its operations to the pages as their settings and
// privacy callbacks. Main thread only.

#include <functional>
#include <set>

#include "island/actions/settings/island_settings_requests.h"
#include "settings/settings_destination.h"

namespace korvane {

class IslandFoldStage;
class IslandModel;
class ScreenRecordingService;
class ScreenshotService;

namespace platform {
class Workspace;
}

// The steps outside the island the links take. An empty field does nothing.
struct IslandSettingsLinkEffects {
    // Opens the settings window there (the controller's onOpenSettings, when set).
    std::function<void(const SettingsDestination&)> openSettingsWindow;
    // Whether the settings window has that place; empty: every place.
    std::function<bool(const SettingsDestination&)> settingsWindowHas;
    // Opens the user's reminders application, and whether the desktop has one now; both empty
    // where the desktop never has one.
    std::function<void()> openRemindersApp;
    std::function<bool()> hasRemindersApp;
    // Shows where the reminders are kept, for a desktop without a privacy page for them; empty:
    // the desktop's privacy page.
    std::function<void()> showRemindersAccess;
};

class IslandSettingsLinks final : public IslandSettingsRequests {
public:
    // Everything passed outlives the links.
    IslandSettingsLinks(IslandModel& model, IslandFoldStage& stage, platform::Workspace& workspace,
                        ScreenshotService& screenshots, ScreenRecordingService& recordings,
                        IslandSettingsLinkEffects effects);

    // The settings of the page on show (taken before the fold), after folding even a pinned
    // island; the window's first pane where it has no place for the page.
    void openSettings() override;
    // The settings window at `destination`; the island folds first while it runs.
    void openSettingsAt(const SettingsDestination& destination) override;
    bool hasSettingsAt(const SettingsDestination& destination) const override;
    // The calendar settings, as openSettingsAt.
    void openCalendarSettings();

    // The privacy page for files and folders (downloads and wallpaper pages).
    void openFilesPrivacy() override;
    void openDisplaySettings() override;
    void openWallpaperSettings() override;
    // The screen-capture privacy page; the screenshot failure preview goes.
    void openScreenshotPrivacy() override;
    // The screen-capture privacy page; the recording preview goes.
    void openRecordingPrivacy() override;
    // The settings window at the recordings' folder, as openSettingsAt; the recording preview
    // goes.
    void openRecordingFolderSettings() override;
    void openRemindersPrivacy() override;
    void openRemindersApp() override;
    bool hasRemindersApp() const override;
    void openLocationPrivacy() override;
    // As the desktop answered when the links were made: the views ask on every change of their
    // page, up to the program's end, and a settings application is seldom installed meanwhile.
    bool hasSystemSettings(platform::SystemSettingsPane pane) const override;
    void openWebAddress(const std::string& url) override;

private:
    IslandModel& model_;
    IslandFoldStage& stage_;
    platform::Workspace& workspace_;
    ScreenshotService& screenshots_;
    ScreenRecordingService& recordings_;
    IslandSettingsLinkEffects effects_;
    std::set<platform::SystemSettingsPane> systemSettings_;
};

}  // namespace korvane
