#pragma once

// BannerSwitchFocusService: Focus on a desktop whose only Focus is its banner switch (GNOME's Do
// Not Disturb, which hides other programs' notification banners). Do Not Disturb turns the
// banners off; the Focus tool's press turns Do Not Disturb on or off again; every other mode
// answers that the system has no such mode. Where the desktop has no switch, Do Not Disturb is
// missing too and a press fails. Requests are carried out at once, so they end in the order
// made. The state and the directory follow the switch as the service reads it: at construction,
// after each request and on refresh() (the desktop's own settings can flip it too). Main thread;
// `banners` outlives the service.

#include <functional>

#include "tools/focus_service.h"

namespace korvane {

namespace platform {
class DesktopBannerSwitch;
}

class BannerSwitchFocusService final : public FocusService {
public:
    explicit BannerSwitchFocusService(platform::DesktopBannerSwitch& banners);

    void request(FocusMode mode, std::function<void(FocusOutcome)> done) override;
    void serialized(Intent intent, std::function<void(FocusOutcome)> done) override;
    void refresh() override;

private:
    FocusOutcome setDoNotDisturb(bool on);

    platform::DesktopBannerSwitch& banners_;
};

}  // namespace korvane
