#pragma once

// DisplayOutputsSim: displays a test lists (`displays`, change() tells the handlers) and the
// shades laid over them by id. Deterministic.

#include <map>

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

    void change(std::vector<DisplayOutput> next) {
        displays = std::move(next);
        changes_.assign(changes_.get() + 1);
    }

    std::vector<DisplayOutput> displays;
    std::map<std::uint32_t, double> shades;
    int sleeps = 0;

private:
    Observable<int> changes_{0};
};

}  // namespace korvane::platform
