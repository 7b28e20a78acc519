#pragma once

// AskBarControllerSim and AssistantPanelControllerSim: the ask bar and the assistant panel for
// tests. Each records its calls, in order, in `calls` and keeps whether it is up; the ask bar
// keeps its last frame and finish() ends it by itself as the user would.

#include <string>
#include <vector>

#include "assistant/ask_bar_controller.h"
#include "assistant/assistant_panel_controller.h"

namespace korvane::testing {

class AskBarControllerSim final : public AskBarController {
public:
    void present(Rect frame, bool focus, std::optional<double> revealDelay) override {
        calls.push_back(std::string("present") + (focus ? " focus" : "") +
                        (revealDelay ? " delay " + std::to_string(*revealDelay) : ""));
        presentedAt = frame;
        presented = true;
        key = focus;
    }
    void close() override {
        calls.push_back("close");
        presented = false;
        key = false;
    }
    bool isPresented() const override { return presented; }
    bool isKey() const override { return key; }

    // The bar ends by itself (Escape or focus lost): it goes away and tells the island.
    void finish(AskFinish how) {
        presented = false;
        key = false;
        if (onFinish) onFinish(how);
    }

    std::vector<std::string> calls;
    std::optional<Rect> presentedAt;
    bool presented = false;
    bool key = false;
};

class AssistantPanelControllerSim final : public AssistantPanelController {
public:
    void show() override {
        calls.push_back("show");
        shown = true;
    }
    void hide() override {
        calls.push_back("hide");
        shown = false;
    }
    bool isShown() const override { return shown; }

    std::vector<std::string> calls;
    bool shown = false;
};

}  // namespace korvane::testing
