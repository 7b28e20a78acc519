#pragma once

// ScreensSim: displays, pointer and focused window as the test sets them. Starts with one
// 1440 x 900 display whose bottom 60 pixels are a panel, the pointer in its middle and no
// focused window. Unlike Linux, a test may give a display a camera housing. setScreens() tells
// the change observers when the set differs.

#include "platform/display/screens.h"

namespace korvane::platform {

class ScreensSim final : public Screens {
public:
    std::vector<Screen> screens() override { return screens_; }
    std::optional<ScreenPoint> pointerLocation() override { return pointer_; }
    std::optional<ScreenRect> focusedWindowFrame() override { return focusedWindow_; }
    int statusBarThickness() override { return statusBarThickness_; }
    Subscription onScreensChanged(std::function<void()> handler) override {
        return changes_.subscribe([handler = std::move(handler)](const int&) { handler(); });
    }

    void setScreens(std::vector<Screen> screens) {
        if (screens == screens_)
            return;
        screens_ = std::move(screens);
        changes_.assign(changes_.get() + 1);
    }
    void setPointerLocation(std::optional<ScreenPoint> point) { pointer_ = point; }
    void setFocusedWindowFrame(std::optional<ScreenRect> frame) { focusedWindow_ = frame; }
    void setStatusBarThickness(int thickness) { statusBarThickness_ = thickness; }

private:
    std::vector<Screen> screens_{{{0, 0, 1440, 900}, {0, 0, 1440, 840}}};
    std::optional<ScreenPoint> pointer_{ScreenPoint{720, 450}};
    std::optional<ScreenRect> focusedWindow_;
    int statusBarThickness_ = 24;
    Observable<int> changes_{0};
};

}  // namespace korvane::platform
