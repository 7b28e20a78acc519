#include "platform/linux/display/lock_screen_space_linux.h"

#include "core/logger.h"

namespace korvane::platform {

bool LockScreenSpaceLinux::add(std::uint64_t) {
    if (!told_) {
        told_ = true;
        static const Logger log("app.korvane", "LockScreen");
        log.warning(
            "Widgets over the lock screen are not available: this desktop has no layer above "
            "its screen locker");
    }
    return false;
}

}  // namespace korvane::platform
