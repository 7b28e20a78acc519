#pragma once

// DesktopAppearanceSim: panel hints and accessibility settings set by the test (none and off at
// first, as without a desktop); setHints() stands for the user switching the desktop's theme,
// setDisplayAccessibility() for the user changing those settings. Main thread.

#include "platform/display/desktop_appearance.h"

namespace korvane::platform {

class DesktopAppearanceSim final : public DesktopAppearance {
public:
    explicit DesktopAppearanceSim(PanelHints hints = {}) : hints_(std::move(hints)) {}

    PanelHints panelHints() const override { return hints_; }
    void setHints(PanelHints hints) { hints_ = std::move(hints); }
    DisplayAccessibility displayAccessibility() const override { return accessibility_; }
    void setDisplayAccessibility(DisplayAccessibility settings) { accessibility_ = settings; }

private:
    PanelHints hints_;
    DisplayAccessibility accessibility_;
};

}  // namespace korvane::platform
