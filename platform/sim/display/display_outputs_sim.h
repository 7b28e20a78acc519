#pragma once

// DisplayOutputsSim: displays a test lists (`displays`, change() tells the handlers) and the
// shades laid over them by id. Deterministic.

#include <map>
#include <utility>
#include <vector>

#include "platform/display/display_outputs.h"

namespace korvane::platform {

class DisplayOutputsSim final : public DisplayOutputs {
public:
    std::vector<DisplayOutput> outputs() override { return displays; }
    Subscription onChange(std::function<void()> changed) override {
        return changes_.subscribe([changed = std::move(changed)](const int&) { changed(); });
    }
    void setShade(std::uint32_t displayID, std::optional<double> opacity) override {
        bool shown = false;
        for (const DisplayOutput& display : displays)
            shown = shown || (display.id == displayID && display.isInUse);
        if (opacity && *opacity > 0) {
            if (shown)
                shades[displayID] = *opacity;
        } else {
            shades.erase(displayID);
        }
    }

    void sleepDisplays() override { ++sleeps; }

    bool canSwitchDisplays() override { return switches; }
    // Takes the listed display out of use, or back into use at its frame; `refusesSwitching`
    // answers false and changes nothing. Like the display server's, the change is not told
    // while the caller switches (a test tells it with change()).
    bool setEnabled(std::uint32_t displayID, bool on) override {
        switchRequests.emplace_back(displayID, on);
        if (!switches || refusesSwitching)
            return false;
        for (DisplayOutput& display : displays) {
            if (display.id == displayID) {
                display.isInUse = on;
                shades.erase(displayID);
                return true;
            }
        }
        return false;
    }

    void change(std::vector<DisplayOutput> next) {
        displays = std::move(next);
        changes_.assign(changes_.get() + 1);
    }

    std::vector<DisplayOutput> displays;
    std::map<std::uint32_t, double> shades;
    int sleeps = 0;
    bool switches = true;
    bool refusesSwitching = false;
    std::vector<std::pair<std::uint32_t, bool>> switchRequests;

private:
    Observable<int> changes_{0};
};

}  // namespace korvane::platform
