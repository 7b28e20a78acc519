#pragma once

// MeetingsPanelSim: the Meetings page's window for tests and screenshots. It keeps its frame,
// whether it shows and has the keyboard, its opacity and its order; records its calls in `calls`
// ("makeKeyAndOrderFront", "orderFront", "orderOut", "fadeIn 0.15"); and the test presses Escape
// or takes the keyboard away with pressEscape() and resignKey(), as the user would. pressEscape()
// goes on using the window after `onCancel` returns, as a real window's key handling does, so a
// window destroyed from its own Escape shows up under the sanitizer. `destroyed` is set when the
// window goes.

#include <fmt/core.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/windows/meetings_panel.h"

namespace korvane::platform {

class MeetingsPanelSim final : public MeetingsPanel {
public:
    explicit MeetingsPanelSim(const Rect& frame, std::shared_ptr<bool> destroyed = nullptr)
        : frame_(frame), destroyed_(std::move(destroyed)) {}
    ~MeetingsPanelSim() override {
        if (destroyed_)
            *destroyed_ = true;
    }

    void setFrame(const Rect& frame) override {
        calls.push_back("setFrame");
        frame_ = frame;
    }
    Rect frame() const override { return frame_; }
    void makeKeyAndOrderFront() override {
        calls.push_back("makeKeyAndOrderFront");
        visible_ = key_ = true;
    }
    void orderFront() override {
        calls.push_back("orderFront");
        visible_ = true;
    }
    void orderOut() override {
        calls.push_back("orderOut");
        if (key_)
            resignKey();
        visible_ = false;
    }
    bool isVisible() const override { return visible_; }
    bool isKey() const override { return key_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }
    double alpha() const override { return alpha_; }
    void fadeIn(double seconds) override {
        calls.push_back(fmt::format("fadeIn {}", seconds));
        alpha_ = 1;
    }

    std::uint32_t windowNumber() const override { return number; }

    // Escape typed into the window: the key is handled, then the window marks it done.
    void pressEscape() {
        if (onCancel)
            onCancel();
        ++escapesHandled;
    }
    void resignKey() {
        key_ = false;
        if (onResignKey)
            onResignKey();
    }

    std::vector<std::string> calls;
    int escapesHandled = 0;
    // The desktop's number the window reports.
    std::uint32_t number = 0;

private:
    Rect frame_;
    std::shared_ptr<bool> destroyed_;
    bool visible_ = false;
    bool key_ = false;
    double alpha_ = 1;
};

}  // namespace korvane::platform
