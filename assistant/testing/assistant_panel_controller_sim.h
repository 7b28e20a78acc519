#pragma once

// AssistantPanelControllerSim: an AssistantPanelController for tests that follows show and hide
// in isShown() and counts both.

#include "assistant/assistant_panel_controller.h"

namespace korvane::testing {

class AssistantPanelControllerSim final : public AssistantPanelController {
public:
    void show() override {
        ++shows;
        shown = true;
    }
    void hide() override {
        ++hides;
        shown = false;
    }
    bool isShown() const override { return shown; }

    bool shown = false;
    int shows = 0;
    int hides = 0;
};

}  // namespace korvane::testing
