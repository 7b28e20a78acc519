#pragma once

// BacklightsSim: backlights a test lists, set as asked unless `refuses` says otherwise.
// Deterministic.

#include <algorithm>

#include "platform/display/backlights.h"

namespace korvane::platform {

class BacklightsSim final : public Backlights {
public:
    std::vector<Backlight> backlights() override { return panels; }
    void setLevel(const std::string& name, double level,
                  std::function<void(bool set)> done) override {
        auto found = std::find_if(panels.begin(), panels.end(),
                                  [&](const Backlight& panel) { return panel.name == name; });
        const bool set = found != panels.end() && !refuses;
        if (set)
            found->level = level;
        done(set);
    }

    std::vector<Backlight> panels;
    bool refuses = false;
};

}  // namespace korvane::platform
