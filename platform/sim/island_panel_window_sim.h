#pragma once

// IslandPanelWindowSim: an island panel in memory for tests and headless runs: it keeps its
// frame, visibility and sharing type, counts how often it was ordered front, and can be told
// whether hiding from captures is possible (as on a desktop that can). Main thread.

#include "platform/island_panel_window.h"

namespace korvane::platform {

class IslandPanelWindowSim final : public IslandPanelWindow {
public:
    explicit IslandPanelWindowSim(Rect frame = {}, bool hidesFromCapture = false)
        : frame_(frame), hidesFromCapture_(hidesFromCapture) {}

    void setFrame(const Rect& frame) override { frame_ = frame; }
    Rect frame() const override { return frame_; }
    void orderFront() override {
        visible_ = true;
        ++orderFrontCount_;
    }
    void orderOut() override { visible_ = false; }
    bool isVisible() const override { return visible_; }
    void setSharingType(WindowSharingType type) override { sharing_ = type; }
    WindowSharingType sharingType() const override { return sharing_; }
    bool canHideFromCapture() const override { return hidesFromCapture_; }

    int orderFrontCount() const { return orderFrontCount_; }

private:
    Rect frame_;
    bool hidesFromCapture_;
    bool visible_ = false;
    int orderFrontCount_ = 0;
    WindowSharingType sharing_ = WindowSharingType::readOnly;
};

}  // namespace korvane::platform
