#pragma once

// The settings of the capture tools: screenshots, screen recording, the colour picker and the
// camera mirror (their shortcuts are in shortcut_settings.h). Five screenshot settings and the
// recording folder default to the system screenshot tool's preferences
// (system_screenshot_defaults.h) until the user sets them. One group of AppSettings
// (app_settings.h); each key is the member's name.

#include <cstdint>
#include <optional>
#include <string>

#include "settings/capture/camera_mirror_shape.h"
#include "settings/capture/color_format.h"
#include "settings/capture/screen_recording_format.h"
#include "settings/capture/screenshot_file_format.h"
#include "settings/storage/setting.h"
#include "settings/storage/setting_geometry.h"

namespace korvane {

struct SettingsLoad;

struct CaptureSettings {
    explicit CaptureSettings(const SettingsLoad& load);

    Setting<bool> screenshotCopiesToClipboard;
    Setting<bool> screenshotSavesToFolder;
    Setting<std::string> screenshotFolder;  // a folder path
    Setting<ScreenshotFileFormat> screenshotFormat;
    Setting<bool> screenshotShowsPreview;
    Setting<bool> screenshotWindowShadow;
    Setting<bool> screenshotKeepsRecents;
    Setting<bool> screenRecordingMicrophone;
    Setting<bool> screenRecordingSystemAudio;
    Setting<bool> screenRecordingShowsClicks;
    Setting<bool> screenRecordingCountsDown;
    // Any whole number loads; recordings run at 60 frames per second only for exactly 60.
    Setting<std::int64_t> screenRecordingFramesPerSecond;
    Setting<ScreenRecordingFormat> screenRecordingFormat;
    Setting<std::string> screenRecordingFolder;  // a folder path
    Setting<ColorFormat> colorPickerFormat;
    Setting<bool> colorPickerCopiesOnPick;
    Setting<bool> colorPickerLowercaseHex;
    Setting<bool> colorPickerShowsCard;
    Setting<CameraMirrorShape> cameraMirrorShape;
    Setting<bool> cameraMirrorFlips;
    Setting<bool> cameraMirrorGuides;
    Setting<double> cameraMirrorHeight;
    // Loads only from exactly two finite numbers (storedPoint).
    Setting<std::optional<CameraMirrorPlace>> cameraMirrorPlace;
};

}  // namespace korvane
