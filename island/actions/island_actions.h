#pragma once

// IslandActions: the record of callbacks handed to every island page, peek, strip and card; the
// island controller fills every field when it builds the island's root view, and each callback
// does nothing once the controller is gone. Grouped as the pages use them.
// Main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "capture/recording/screen_recording_values.h"
#include "capture/screenshots/screenshot_service.h"
#include "core/uuid.h"
#include "island/actions/island_page_actions.h"
#include "island/pages/island_reminder_answer.h"
#include "island/tools/island_tool.h"
#include "settings/settings_destination.h"
#include "settings/wallpaper_placement.h"
#include "tools/clipboard/clipboard_service.h"
#include "tools/downloads/download_item.h"
#include "tools/focus_mode.h"
#include "tools/island_notice_action.h"
#include "tools/system/keep_awake_duration.h"
#include "tools/system/keyboard_lock_duration.h"
#include "tools/wallpaper/wallpaper_collection.h"
#include "tools/wallpaper/wallpaper_item.h"

namespace korvane {

// A display as the display controls name it.
using IslandDisplayID = std::uint32_t;

struct IslandTimerActions {
    std::function<void(double seconds)> start;
    std::function<void(const IslandTimerAnswer&)> answer;
    std::function<void()> showPage;
};

struct IslandClipboardActions {
    std::function<void(const Uuid& clip, ClipUse)> use;
    std::function<void(const Uuid& clip)> copyText;
    std::function<void(const Uuid& clip)> open;
    std::function<void()> dragBegan;
    // Whether the drag ended in a drop.
    std::function<void(bool dropped)> dragEnded;
    std::function<void()> dragUnavailable;
};

struct IslandDownloadsActions {
    // With `leaveIslandAsIs`, the island neither folds nor changes.
    std::function<void(const DownloadItem&, bool leaveIslandAsIs)> open;
    std::function<void(const DownloadItem&)> reveal;
    std::function<void(const DownloadItem&)> copy;
    std::function<void(const DownloadItem&)> copyLink;
    std::function<void(const DownloadItem&)> trash;
    std::function<void(const std::string& folderUrl)> openFolder;
    std::function<void()> dragBegan;
    std::function<void(bool dropped)> dragEnded;
    std::function<void()> dragUnavailable;
    std::function<void()> openSettings;
    std::function<void()> openPrivacySettings;
};

struct IslandDisplaysActions {
    std::function<void(IslandDisplayID, double brightness)> setBrightness;
    std::function<void(IslandDisplayID)> turnOff;
    std::function<void(IslandDisplayID)> turnOn;
    std::function<void(IslandDisplayID)> keepOff;
    std::function<void()> sleepDisplays;
    std::function<void(bool on)> setNightShift;
    std::function<void(bool on)> setTrueTone;
    std::function<void()> openDisplaySettings;
};

struct IslandWallpaperActions {
    std::function<void(const WallpaperItem&, const WallpaperTarget&)> use;
    std::function<void(const WallpaperCollection&, const WallpaperTarget&)> shuffle;
    std::function<void()> undo;
    std::function<void(WallpaperPlacement, const WallpaperTarget&)> setPlacement;
    std::function<void()> add;
    std::function<void(const std::string& folderUrl)> removeFolder;
    std::function<void(const std::string& folderUrl)> openFolder;
    std::function<void()> openSystemSettings;
    std::function<void()> openPrivacySettings;
};

struct IslandScreenshotActions {
    std::function<void(ScreenshotMode, std::optional<ScreenshotDelay>)> capture;
    std::function<void(const Uuid& screenshot, ScreenshotUse)> use;
    std::function<void()> dismiss;
    std::function<void()> dragBegan;
    std::function<void(bool dropped)> dragEnded;
    std::function<void()> showPage;
    std::function<void()> openPrivacySettings;
};

struct IslandRecordingActions {
    std::function<void(ScreenRecordingMode)> start;
    std::function<void()> stop;
    std::function<void()> togglePause;
    std::function<void()> discard;
    std::function<void(const std::string& fileUrl, IslandRecordingUse)> use;
    std::function<void()> dismiss;
    std::function<void()> dragBegan;
    std::function<void(bool dropped)> dragEnded;
    // The privacy page that fits the failure the recording preview shows.
    std::function<void(const ScreenRecordingFailure&)> openPrivacySettings;
};

struct IslandColorPickerActions {
    std::function<void()> pick;
    std::function<void()> dismiss;
    std::function<void()> showPage;
};

struct IslandRemindersActions {
    std::function<void()> connect;
    std::function<void()> openPrivacySettings;
    std::function<void()> openRemindersApp;
    std::function<void()> dictate;
    std::function<void(const IslandReminderAnswer&)> answer;
};

struct IslandActions {
    std::function<void()> openSettings;
    std::function<void(const SettingsDestination&)> openSettingsAt;
    std::function<void(IslandTool)> press;
    std::function<void(KeepAwakeDuration)> keepAwake;
    std::function<void(bool)> stayActive;
    std::function<void(KeyboardLockDuration)> keyboardLock;
    std::function<void()> cleanScreen;
    std::function<void(FocusMode)> focus;
    std::function<void()> resetStopwatch;
    IslandTimerActions timer;
    std::function<void()> stripClicked;
    std::function<void()> stripHovered;
    std::function<void()> expandIsland;
    IslandClipboardActions clipboard;
    IslandDownloadsActions downloads;
    IslandDisplaysActions displays;
    IslandWallpaperActions wallpaper;
    IslandScreenshotActions screenshot;
    IslandRecordingActions recording;
    IslandColorPickerActions colorPicker;
    std::function<void(IslandDictationAction)> dictation;
    std::function<void(const IslandAssistantAction&)> assistant;
    std::function<void(const IslandMicrophoneAction&)> microphone;
    std::function<void(const IslandMeetingAction&)> meeting;
    IslandRemindersActions reminders;
    std::function<void(const IslandNoticeAction&)> notice;
    std::function<void(bool dragging)> appsDragging;
    std::function<void()> moveIsland;
};

}  // namespace korvane
