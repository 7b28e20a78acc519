#pragma once

// IslandPanelWindowSim: an island panel in memory for tests and headless runs: it keeps its
// frame, input area, visibility and sharing type, counts how often it was ordered front, and can be told
// whether hiding from captures is possible (as on a desktop that can). Each sim panel has a
// window id of its own from the moment it is made, never 0. Main thread.

#include "platform/windows/island_panel_window.h"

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
    std::uint64_t windowId() const override { return windowId_; }
    void setInputArea(const std::optional<Rect>& area) override { inputArea_ = area; }
    std::optional<Rect> inputArea() const override { return inputArea_; }
    void setSharingType(WindowSharingType type) override { sharing_ = type; }
    WindowSharingType sharingType() const override { return sharing_; }
    bool canHideFromCapture() const override { return hidesFromCapture_; }

    int orderFrontCount() const { return orderFrontCount_; }

private:
    static std::uint64_t nextWindowId() {
        static std::uint64_t last = 0x400000;
        return ++last;
    }

    Rect frame_;
    bool hidesFromCapture_;
    std::uint64_t windowId_ = nextWindowId();
    std::optional<Rect> inputArea_;
    bool visible_ = false;
    int orderFrontCount_ = 0;
    WindowSharingType sharing_ = WindowSharingType::readOnly;
};

}  // namespace korvane::platform
