#pragma once

// Backlights: the panels' own backlights (a laptop's built-in display), their levels and a way to
// set them. Main thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvane::platform {

struct Backlight {
    std::string name;  // the kernel's name ("intel_backlight")
    double level = 0;  // 0 to 1

    bool operator==(const Backlight&) const = default;
};

class Backlights {
public:
    virtual ~Backlights() = default;

    // Every backlight, the one the firmware or the panel's driver offers first; empty when there
    // is none.
    virtual std::vector<Backlight> backlights() = 0;
    // Sets a backlight to `level` (0 to 1); `done` hears on the main thread whether it was set
    // (false: no such backlight, or the desktop refused or did not answer).
    virtual void setLevel(const std::string& name, double level,
                          std::function<void(bool set)> done) = 0;
};

}  // namespace korvane::platform
