#pragma once

// PictureRecordingService: the screen-recording service of a picture. Its status is set once by the
// preview, and it acts on nothing.

#include "capture/recording/screen_recording_service.h"

namespace korvane::app {

class PictureRecordingService final : public ScreenRecordingService {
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

}  // namespace korvane::app
