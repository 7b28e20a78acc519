#pragma once

// WallClockChangesLinux: the wall clock set, through a realtime timerfd armed with
// TFD_TIMER_CANCEL_ON_SET (the kernel cancels it whenever the clock is set), and the local time
// zone changed, through inotify on the folder that holds "localtime" and "timezone" (/etc). On a
// change of zone the process's zone is read again (tzset and ICU's default zone), then the
// observers hear of it. Both are watched from Qt's event loop.
//
// Made, used and destroyed on the main thread, which runs the Qt event loop. A kernel that
// refuses the timerfd or inotify leaves that change unheard, and the log says so once.

#include <filesystem>
#include <memory>

#include "platform/system/wall_clock_changes.h"

namespace korvane::platform {

class WallClockChangesLinux final : public WallClockChanges {
public:
    explicit WallClockChangesLinux(std::filesystem::path zoneFolder = "/etc");
    ~WallClockChangesLinux() override;
    WallClockChangesLinux(const WallClockChangesLinux&) = delete;
    WallClockChangesLinux& operator=(const WallClockChangesLinux&) = delete;

    Subscription observe(std::function<void()> changed) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace korvane::platform
