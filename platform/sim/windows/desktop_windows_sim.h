#pragma once

// DesktopWindowsSim: the focused window and the window list as the test sets them. Starts with
// no focused window and an empty list. Activating a listed window makes it the focused one (not
// full screen) and is recorded. Records the windows kept on every desktop. One thread.

#include <vector>

#include "platform/windows/desktop_windows.h"

namespace korvane::platform {

class DesktopWindowsSim final : public DesktopWindows {
public:
    std::optional<FocusedWindow> focusedWindow() override { return focused_; }
    std::optional<std::vector<ListedWindow>> onScreenWindows() override { return windows_; }
    bool activate(std::uint32_t id) override {
        if (!windows_)
            return false;
        for (const ListedWindow& window : *windows_)
            if (window.id == id && id != 0) {
                focused_ = FocusedWindow{window.ownerProcessId, false, window.bounds, id};
                activated_.push_back(id);
                return true;
            }
        return false;
    }
    // The windows activated, in order.
    const std::vector<std::uint32_t>& activated() const { return activated_; }

    void keepOnEveryDesktop(QWindow& window) override { keptOnEveryDesktop_.push_back(&window); }
    const std::vector<QWindow*>& keptOnEveryDesktop() const { return keptOnEveryDesktop_; }

    void setFocusedWindow(std::optional<FocusedWindow> window) { focused_ = window; }
    void setOnScreenWindows(std::optional<std::vector<ListedWindow>> windows) {
        windows_ = std::move(windows);
    }

private:
    std::optional<FocusedWindow> focused_;
    std::vector<QWindow*> keptOnEveryDesktop_;
    std::vector<std::uint32_t> activated_;
    std::optional<std::vector<ListedWindow>> windows_{std::vector<ListedWindow>{}};
};

}  // namespace korvane::platform
