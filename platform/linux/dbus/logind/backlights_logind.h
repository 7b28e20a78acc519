#pragma once

// BacklightsLogind: the backlights under the kernel's backlight folder ("/sys/class/backlight",
// a fixture tree in tests), the firmware's first, then the platform's, then the raw drivers';
// each level its actual_brightness (else brightness) over max_brightness. Levels are set through
// systemd-logind's Session.SetBrightness on the system bus, which lets the session's user set them
// without root; without a system bus, without logind, or with a logind that has no SetBrightness
// (older than systemd 243) every setting is refused. Main thread only.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/display/backlights.h"

class QObject;

namespace korvane::platform {

class DbusBusConnection;

class BacklightsLogind final : public Backlights {
public:
    // `systemBusAddress` empty: the machine's system bus; otherwise that bus (a test's).
    explicit BacklightsLogind(std::filesystem::path root = "/sys/class/backlight",
                              const std::string& systemBusAddress = {});
    ~BacklightsLogind() override;
    BacklightsLogind(const BacklightsLogind&) = delete;
    BacklightsLogind& operator=(const BacklightsLogind&) = delete;

    std::vector<Backlight> backlights() override;
    void setLevel(const std::string& name, double level,
                  std::function<void(bool set)> done) override;

private:
    std::filesystem::path root_;
    std::unique_ptr<DbusBusConnection> system_;
    // Owns the calls in flight; they end with it, before the connection closes.
    std::unique_ptr<QObject> calls_;
};

}  // namespace korvane::platform
