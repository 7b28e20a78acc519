#pragma once

// DesktopAppearanceSim: panel hints set by the test (none at first, as without a desktop);
// setHints() stands for the user switching the desktop's theme. Main thread.

#include "platform/desktop_appearance.h"

namespace korvane::platform {

class DesktopAppearanceSim final : public DesktopAppearance {
public:
    explicit DesktopAppearanceSim(PanelHints hints = {}) : hints_(std::move(hints)) {}

    PanelHints panelHints() const override { return hints_; }
    void setHints(PanelHints hints) { hints_ = std::move(hints); }

private:
    PanelHints hints_;
};

}  // namespace korvane::platform
