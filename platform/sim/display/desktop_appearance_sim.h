#pragma once

// DesktopAppearanceSim: panel hints and accessibility settings set by the test (none and off at
// first, as without a desktop); setHints() stands for the user switching the desktop's theme,
// setDisplayAccessibility() for the user changing those settings, setColourScheme() for the user
// choosing dark or light colours (light at first), which tells every follower. Main thread. Main
// thread.

#include "platform/display/desktop_appearance.h"

namespace korvane::platform {

class DesktopAppearanceSim final : public DesktopAppearance {
public:
    explicit DesktopAppearanceSim(PanelHints hints = {}) : hints_(std::move(hints)) {}

    PanelHints panelHints() const override { return hints_; }
    void setHints(PanelHints hints) { hints_ = std::move(hints); }
    DisplayAccessibility displayAccessibility() const override { return accessibility_; }
    void setDisplayAccessibility(DisplayAccessibility settings) { accessibility_ = settings; }
    Subscription followColourScheme(std::function<void(ColourScheme)> changed) override {
        return scheme_.subscribe(std::move(changed), true);
    }
    void setColourScheme(ColourScheme scheme) { scheme_.set(scheme); }

private:
    PanelHints hints_;
    DisplayAccessibility accessibility_;
    Observable<ColourScheme> scheme_{ColourScheme::light};
};

}  // namespace korvane::platform
