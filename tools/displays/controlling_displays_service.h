#pragma once

// ControllingDisplaysService: the display service over the desktop's displays. It publishes the
// displays the desktop lists, in their order, each with its brightness control and level, and
// reads them again whenever the desktop reports a change. A display's brightness is set by
// dimming it with a shade (DDC/CI is not reached, so no display is `ddc`); a display that mirrors
// another has no control. Turning a display
// off is refused (none); putting the displays to sleep asks the desktop. Night light and colour
// adaptation do not exist here: their switches change nothing.
// A built-in panel with a backlight is `native`: its level is the backlight's, and a level set
// is published only once the backlight took it (a refused setting changes nothing).
//
// Main thread; `outputs` and `backlights` outlive the service.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/backlights.h"
#include "platform/display/display_outputs.h"
#include "tools/displays/displays_service.h"

namespace korvane {

class ControllingDisplaysService final : public DisplaysService {
public:
    // `backlights` none: no display is `native`.
    explicit ControllingDisplaysService(platform::DisplayOutputs& outputs,
                                        platform::Backlights* backlights = nullptr);

    void start() override;
    void setNightShift(bool) override {}
    void setTrueTone(bool) override {}
    void refreshColorAdaptation() override {}
    void setBrightness(double brightness, std::uint32_t displayID) override;
    std::optional<bool> turnOff(std::uint32_t) override { return std::nullopt; }
    void turnOn(std::uint32_t) override {}
    void sleepDisplays() override;

    // Reads the displays again and publishes what changed; a display that has gone loses its
    // dimming and its shade.
    void refresh();
    // Takes every shade away: each display has its full light again.
    void restoreAll();

private:
    std::optional<DisplayBrightnessControl> controlOf(const platform::DisplayOutput& output) const;
    void publish();

    platform::DisplayOutputs& outputs_;
    platform::Backlights* backlights_;
    // The built-in panel's backlight and its level, when it has one.
    std::optional<platform::Backlight> backlight_;
    std::vector<platform::DisplayOutput> readings_;
    std::map<std::uint32_t, double> dimmed_;  // below 1; no entry: undimmed
    Subscription changes_;
    bool started_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
