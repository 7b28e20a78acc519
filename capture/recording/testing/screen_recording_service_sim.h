#pragma once

// ScreenRecordingServiceSim: a ScreenRecordingService for tests that records every call, in
// order, as a line in `calls` ("start screen 2", "stop", "copy /tmp/a.mp4", ...). The published
// values are the base class's: a test sets them as the service would. Acts on nothing.
// willStart(), didEnd() and didFinish() tell the recording observer as the service would (nobody
// while none is set).

#include <string>
#include <vector>

#include "capture/recording/screen_recording_service.h"

namespace korvane::testing {

class ScreenRecordingServiceSim final : public ScreenRecordingService {
public:
    void willStart(const ScreenRecordingTarget& target) {
        if (recordingObserver)
            recordingObserver->willStart(target);
    }
    void didEnd() {
        if (recordingObserver)
            recordingObserver->didEnd();
    }
    void didFinish() {
        if (recordingObserver)
            recordingObserver->didFinish();
    }

    void start(const ScreenRecordingTarget& target) override {
        calls.push_back("start " + describe(target));
    }
    void stop() override { calls.push_back("stop"); }
    void togglePause() override { calls.push_back("togglePause"); }
    void discard() override { calls.push_back("discard"); }
    void cancelCountdown() override { calls.push_back("cancelCountdown"); }

    void copy(const std::filesystem::path& url) override {
        calls.push_back("copy " + url.string());
    }
    void reveal(const std::filesystem::path& url) override {
        calls.push_back("reveal " + url.string());
    }
    void makeGIF(const ScreenRecordingResult& recording) override {
        calls.push_back("makeGIF " + recording.url.string());
    }
    void deleteRecording(const std::filesystem::path& url) override {
        calls.push_back("delete " + url.string());
    }

    // "area <display> <x>,<y> <w>x<h>", "window <id>" or "screen <display>".
    static std::string describe(const ScreenRecordingTarget& target) {
        if (const auto* area = std::get_if<ScreenRecordingTarget::Area>(&target.value)) {
            const auto number = [](double v) { return std::to_string(static_cast<long long>(v)); };
            return "area " + std::to_string(area->display) + " " + number(area->rect.x) + "," +
                   number(area->rect.y) + " " + number(area->rect.width) + "x" +
                   number(area->rect.height);
        }
        if (const auto* window = std::get_if<ScreenRecordingTarget::Window>(&target.value))
            return "window " + std::to_string(window->id);
        return "screen " +
               std::to_string(std::get<ScreenRecordingTarget::Screen>(target.value).display);
    }

    std::vector<std::string> calls;
};

}  // namespace korvane::testing
