#pragma once

// CameraMirrorControllerSim: a CameraMirrorController for tests that records where it was shown
// and follows show and hide in `isShowing`.

#include <vector>

#include "tools/camera_mirror/camera_mirror_controller.h"

namespace korvane::testing {

class CameraMirrorControllerSim final : public CameraMirrorController {
public:
    struct Shown {
        std::optional<platform::Screen> screen;
        Point anchor;
    };

    void show(const std::optional<platform::Screen>& screen, Point anchor) override {
        if (isShowing.get())
            return;
        shown.push_back({screen, anchor});
        isShowing.set(true);
    }
    void hide() override {
        ++hides;
        isShowing.set(false);
    }

    std::vector<Shown> shown;
    int hides = 0;
};

}  // namespace korvane::testing
