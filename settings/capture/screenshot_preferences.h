#pragma once

// ScreenshotPreferences: what the screenshot service needs from the settings for one capture,
// built by AppSettings::screenshotPreferences(). A plain value, safe to copy between threads.

#include <filesystem>

#include "settings/capture/screenshot_file_format.h"

namespace korvane {

struct ScreenshotPreferences {
    bool copiesToClipboard = true;
    bool savesToFolder = true;
    std::filesystem::path folder;  // a directory
    ScreenshotFileFormat format = ScreenshotFileFormat::png;
    bool windowShadow = true;
    bool keepsRecents = true;

    bool operator==(const ScreenshotPreferences&) const = default;
};

}  // namespace korvane
