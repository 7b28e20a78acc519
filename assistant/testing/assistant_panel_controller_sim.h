#pragma once

// AssistantPanelControllerSim: an AssistantPanelController for tests that follows show and hide
// in isShown(), counts both and runs `onShow` after each show, so a test can put it in order with
// other sims' calls.

#include <functional>

#include "assistant/panel/assistant_panel_controller.h"

namespace korvane::testing {

class AssistantPanelControllerSim final : public AssistantPanelController {
public:
    void show() override {
        ++shows;
        shown = true;
        if (onShow) onShow();
    }
    void hide() override {
        ++hides;
        shown = false;
    }
    bool isShown() const override { return shown; }

    bool shown = false;
    int shows = 0;
    int hides = 0;
    std::function<void()> onShow;
};

}  // namespace korvane::testing
