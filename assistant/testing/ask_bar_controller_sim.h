#pragma once

// AskBarControllerSim: the ask bar for tests. It records its calls, in order, in `calls`, keeps
// whether it is up and its last frame, and finish() ends it by itself as the user would.

#include <string>
#include <vector>

#include "assistant/ask_bar/ask_bar_controller.h"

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

}  // namespace korvane::testing
