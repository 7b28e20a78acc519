#pragma once

// BacklightsLogind: the backlights under the kernel's backlight folder ("/sys/class/backlight",
// a fixture tree in tests), the firmware's first, then the platform's, then the raw drivers';
// each level its actual_brightness (else brightness) over max_brightness. Levels are set through
// systemd-logind's Session.SetBrightness on the system bus, which lets the session's user set them
// without root; without a system bus or logind every setting is refused. Main thread only.

#include <filesystem>

#include "platform/display/backlights.h"

namespace korvane::platform {

class BacklightsLogind final : public Backlights {
public:
    explicit BacklightsLogind(std::filesystem::path root = "/sys/class/backlight");

    std::vector<Backlight> backlights() override;
    void setLevel(const std::string& name, double level,
                  std::function<void(bool set)> done) override;

private:
    std::filesystem::path root_;
};

}  // namespace korvane::platform
