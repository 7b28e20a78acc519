#pragma once

// AskPanelSim: the ask bar's window for tests. It keeps its frame, whether it shows and has the
// keyboard, and its opacity; records its calls in `calls` ("makeKeyAndOrderFront", "orderFront",
// "fadeIn 0.15"); and the test presses Escape or takes the keyboard away with pressEscape() and
// resignKey(), as the user would. `destroyed` is set when the window goes.

#include <memory>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "platform/windows/ask_panel.h"

namespace korvane::platform {

class AskPanelSim final : public AskPanel {
public:
    explicit AskPanelSim(const Rect& frame, std::shared_ptr<bool> destroyed = nullptr)
        : frame_(frame), destroyed_(std::move(destroyed)) {}
    ~AskPanelSim() override {
        if (destroyed_) *destroyed_ = true;
    }

    void setFrame(const Rect& frame) override { frame_ = frame; }
    Rect frame() const override { return frame_; }
    void makeKeyAndOrderFront() override {
        calls.push_back("makeKeyAndOrderFront");
        visible_ = key_ = true;
    }
    void orderFront() override {
        calls.push_back("orderFront");
        visible_ = true;
    }
    bool isVisible() const override { return visible_; }
    bool isKey() const override { return key_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }
    double alpha() const override { return alpha_; }
    void fadeIn(double seconds) override {
        calls.push_back(fmt::format("fadeIn {}", seconds));
        alpha_ = 1;
    }
    std::optional<ScreenRect> screenFrame() const override { return screen; }

    void pressEscape() {
        if (onCancel) onCancel();
    }
    void resignKey() {
        key_ = false;
        if (onResignKey) onResignKey();
    }

    std::vector<std::string> calls;
    std::optional<ScreenRect> screen;

private:
    Rect frame_;
    std::shared_ptr<bool> destroyed_;
    bool visible_ = false;
    bool key_ = false;
    double alpha_ = 1;
};

}  // namespace korvane::platform
