#pragma once

// IslandCaptureStageFake: an island stage in memory for the capture hand-back and the reports: it
// holds the presentation, the displays and the pointer, applies shows and folds as the controller
// does, and records what it was asked in `log` ("show expanded 1 animated", "fold", "fold at once",
// "linger 6", "end keyboard captures", "post"). Test code only.

#include <string>
#include <vector>

#include "island/capture/island_capture_stage.h"

namespace korvane::testing {

class IslandCaptureStageFake final : public IslandCaptureStage {
public:
    bool started() const override { return isStarted; }
    IslandPresentation presentation() const override { return shownPresentation; }
    std::optional<IslandDisplay> activeDisplay() const override { return islandDisplay; }
    std::optional<IslandDisplay> activeScreenDisplay() const override { return screenDisplay; }
    bool isFullScreen(const IslandDisplay& display) const override {
        for (const IslandDisplay& candidate : fullScreenDisplays)
            if (candidate == display)
                return true;
        return false;
    }
    void fold() override {
        log.push_back("fold");
        shownPresentation = IslandPresentation::compact;
    }
    Point pointerLocation() const override { return pointer; }

    std::vector<IslandDisplay> displays() const override { return knownDisplays; }
    void showIsland(IslandPresentation presentation, const IslandDisplay& display, bool entered,
                    bool animated) override {
        log.push_back("show " + name(presentation) + " " + std::to_string(indexOf(display)) +
                      (entered ? " entered" : "") + (animated ? " animated" : ""));
        shownPresentation = presentation;
        islandDisplay = display;
    }
    void foldWithoutAnimation() override {
        log.push_back("fold at once");
        shownPresentation = IslandPresentation::compact;
    }
    void linger(double seconds) override {
        log.push_back("linger " + std::to_string(int(seconds)));
    }
    void endKeyboardCaptures() override { log.push_back("end keyboard captures"); }
    bool post(const IslandNotice& notice) override {
        log.push_back("post");
        posted.push_back(notice);
        return true;
    }

    // The index of `display` in `knownDisplays`, -1 when it is not one of them.
    int indexOf(const IslandDisplay& display) const {
        for (std::size_t i = 0; i < knownDisplays.size(); ++i)
            if (knownDisplays[i] == display)
                return static_cast<int>(i);
        return -1;
    }
    static std::string name(IslandPresentation presentation) {
        static constexpr const char* kNames[] = {"hidden", "compact", "peek", "expanded", "notice"};
        return kNames[static_cast<int>(presentation)];
    }

    // Two displays side by side: a laptop screen (0) and an external one to its right (1).
    std::vector<IslandDisplay> knownDisplays = {
        IslandDisplay{Rect{0, 0, 1512, 982}, Rect{676, 950, 160, 32}, 37, 0, std::nullopt},
        IslandDisplay{Rect{1512, 0, 1920, 1080}, std::nullopt, 24, 0, Rect{2392, 1052, 160, 28}},
    };
    bool isStarted = true;
    IslandPresentation shownPresentation = IslandPresentation::compact;
    std::optional<IslandDisplay> islandDisplay = knownDisplays[0];
    std::optional<IslandDisplay> screenDisplay = knownDisplays[0];
    std::vector<IslandDisplay> fullScreenDisplays;
    Point pointer{700, 960};

    std::vector<std::string> log;
    std::vector<IslandNotice> posted;
};

}  // namespace korvane::testing
