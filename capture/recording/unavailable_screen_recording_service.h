#pragma once

// UnavailableScreenRecordingService: the program's screen recorder until it is built: it stays
// idle, so nothing records, and the recording operations do nothing. It records nothing. Main
// thread.

#include <filesystem>

#include "capture/recording/screen_recording_service.h"

namespace korvane {

class UnavailableScreenRecordingService final : public ScreenRecordingService {
public:
    void start(const ScreenRecordingTarget&) override {}
    void stop() override {}
    void togglePause() override {}
    void discard() override {}
    void cancelCountdown() override {}
    void copy(const std::filesystem::path&) override {}
    void reveal(const std::filesystem::path&) override {}
    void makeGIF(const ScreenRecordingResult&) override {}
    void deleteRecording(const std::filesystem::path&) override {}
};

}  // namespace korvane
