#pragma once

// AssistantPanelWindowSim: an assistant panel window in memory for tests and headless runs. It
// keeps its frame (raised to the minimum size, as a window manager would), minimum size,
// visibility, keyboard, opacity and sharing type, and reports moves and resizes at once, as the
// desktop does for setFrame() and the user's drags alike; userSetsFrameForTest() is the user's
// drag or resize. It can be told whether hiding from captures is possible. Main thread.

#include <algorithm>

#include "platform/windows/assistant_panel_window.h"

namespace korvane::platform {

class AssistantPanelWindowSim final : public AssistantPanelWindow {
public:
    explicit AssistantPanelWindowSim(Rect frame = {}, bool hidesFromCapture = false)
        : frame_(frame), hidesFromCapture_(hidesFromCapture) {}

    void setFrame(const Rect& frame) override {
        ++setFrameCount;
        place(frame);
    }
    Rect frame() const override { return frame_; }
    void setMinimumSize(const Size& size) override { minimum_ = size; }
    Size minimumSize() const override { return minimum_; }
    void makeKeyAndOrderFront() override {
        visible_ = true;
        key_ = true;
        ++orderFrontCount;
    }
    void orderFront() override {
        visible_ = true;
        ++orderFrontCount;
    }
    void orderOut() override {
        visible_ = false;
        key_ = false;
    }
    bool isVisible() const override { return visible_; }
    bool isKey() const override { return key_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }
    double alpha() const override { return alpha_; }
    void setSharingType(WindowSharingType type) override { sharing_ = type; }
    WindowSharingType sharingType() const override { return sharing_; }
    bool canHideFromCapture() const override { return hidesFromCapture_; }

    void userSetsFrameForTest(const Rect& frame) { place(frame); }

    int orderFrontCount = 0;
    int setFrameCount = 0;

private:
    void place(Rect frame) {
        frame.width = std::max(frame.width, minimum_.width);
        frame.height = std::max(frame.height, minimum_.height);
        const Rect old = frame_;
        frame_ = frame;
        if ((old.x != frame.x || old.y != frame.y) && onMove)
            onMove();
        if ((old.width != frame.width || old.height != frame.height) && onResize)
            onResize();
    }

    Rect frame_;
    Size minimum_;
    bool visible_ = false;
    bool key_ = false;
    double alpha_ = 1;
    WindowSharingType sharing_ = WindowSharingType::readOnly;
    bool hidesFromCapture_;
};

}  // namespace korvane::platform
