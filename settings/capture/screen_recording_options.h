#pragma once

// ScreenRecordingOptions: what the screen recorder needs from the settings for one recording,
// built by AppSettings::screenRecordingOptions(). A plain value, safe to copy between threads.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "settings/capture/screen_recording_format.h"

namespace korvane {

struct ScreenRecordingOptions {
    bool microphone = false;
    bool systemAudio = false;
    bool showsClicks = false;
    std::int64_t framesPerSecond = 30;  // 30 or 60
    ScreenRecordingFormat format = ScreenRecordingFormat::mp4;
    std::int64_t countdown = 3;  // whole seconds before recording starts; 0 for none
    // The audio input device to record; none for the system's default input.
    std::optional<std::string> microphoneID;
    std::filesystem::path folder;  // a directory

    bool operator==(const ScreenRecordingOptions&) const = default;
};

}  // namespace korvane
