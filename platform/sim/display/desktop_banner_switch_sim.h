#pragma once

// DesktopBannerSwitchSim: a desktop banner switch in memory, present or not. Main thread.

#include "platform/display/desktop_banner_switch.h"

namespace korvane::platform {

class DesktopBannerSwitchSim final : public DesktopBannerSwitch {
public:
    // Where `present` is false the desktop has no switch.
    explicit DesktopBannerSwitchSim(bool present = true) : present_(present) {}

    std::optional<bool> bannersShown() const override {
        return present_ ? std::optional<bool>(shown_) : std::nullopt;
    }
    bool showBanners(bool shown) override {
        if (!present_)
            return false;
        shown_ = shown;
        return true;
    }

private:
    bool present_;
    bool shown_ = true;
};

}  // namespace korvane::platform
