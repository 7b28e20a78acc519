#pragma once

// IslandSettingsRequests: the settings places the island's pages link to: the settings of the page
// on show or of a given place, the desktop's privacy and settings pages for files, displays,
// wallpaper, screen capture, recordings and reminders, and the reminders application.
// IslandSettingsLinks carries them out; the views reach it through IslandActions::settings().
// Main thread only.

#include <string>

#include "platform/windows/workspace.h"
#include "settings/settings_destination.h"

namespace korvane {

class IslandSettingsRequests {
public:
    virtual ~IslandSettingsRequests() = default;

    // The settings of the page on show (taken before the fold), after folding even a pinned
    // island.
    virtual void openSettings() = 0;
    // The settings window at `destination`; the island folds first while it runs.
    virtual void openSettingsAt(const SettingsDestination& destination) = 0;
    // Whether the settings window has that place, so that a link to it is offered at all.
    virtual bool hasSettingsAt(const SettingsDestination&) const { return true; }
    // The privacy page for files and folders (downloads and wallpaper pages).
    virtual void openFilesPrivacy() = 0;
    virtual void openDisplaySettings() = 0;
    virtual void openWallpaperSettings() = 0;
    // The screen-capture privacy page; the screenshot failure preview goes.
    virtual void openScreenshotPrivacy() = 0;
    // The screen-capture privacy page, for a recording refused the screen; the recording preview
    // goes.
    virtual void openRecordingPrivacy() = 0;
    // The recordings' folder setting (Settings ▸ Island ▸ Screen Recording), for a folder a
    // recording could not be saved to; the recording preview goes.
    virtual void openRecordingFolderSettings() = 0;
    // Where the reminders may be read: the desktop's privacy page for them, or where the desktop
    // has none, where they are kept.
    virtual void openRemindersPrivacy() = 0;
    virtual void openRemindersApp() = 0;
    // Whether the desktop has an application for the reminders now.
    virtual bool hasRemindersApp() const = 0;
    // The desktop's location privacy page (the weather's location permission).
    virtual void openLocationPrivacy() = 0;
    // Whether the desktop's settings application can open that page here: a link to it is
    // offered only then, since on a desktop without one it would do nothing.
    virtual bool hasSystemSettings(platform::SystemSettingsPane) const { return true; }
    // A web address from the weather data (its legal page, an alert's details) in the browser;
    // anything but an http or https address is not opened.
    virtual void openWebAddress(const std::string& url) = 0;
};

}  // namespace korvane
