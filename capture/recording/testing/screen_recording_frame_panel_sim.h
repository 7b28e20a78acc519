#pragma once

// ScreenRecordingFramePanelSim: ScreenRecordingFramePanel for tests. The displays and the pointer
// are set by the test; it keeps where the window is, whether it is on screen, what it draws and
// every drawing in order, and how often the window was made.

#include <vector>

#include "capture/recording/frame/screen_recording_frame_panel.h"

namespace korvane::testing {

class ScreenRecordingFramePanelSim final : public ScreenRecordingFramePanel {
public:
    std::vector<Rect> displays() override { return displayList; }
    std::optional<Point> pointerLocation() override { return pointer; }
    void show(const Rect& display, const ScreenRecordingFrameContent& content) override {
        if (!window) {
            window = kWindowNumber;
            ++made;
        }
        placedOn = display;
        onScreen = true;
        drawn.push_back(content);
    }
    void draw(const ScreenRecordingFrameContent& content) override { drawn.push_back(content); }
    void hide() override { onScreen = false; }
    std::optional<std::uint32_t> windowNumber() const override { return window; }

    // What the window draws now; none before anything was drawn.
    std::optional<ScreenRecordingFrameContent> shows() const {
        if (drawn.empty())
            return std::nullopt;
        return drawn.back();
    }

    static constexpr std::uint32_t kWindowNumber = 0x3c00007;
    std::vector<Rect> displayList;
    std::optional<Point> pointer;
    std::optional<std::uint32_t> window;
    std::optional<Rect> placedOn;
    bool onScreen = false;
    int made = 0;
    std::vector<ScreenRecordingFrameContent> drawn;
};

}  // namespace korvane::testing
