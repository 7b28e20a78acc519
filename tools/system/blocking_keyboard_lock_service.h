#pragma once

// BlockingKeyboardLockService: the program's keyboard lock over the desktop's keyboard block
// (platform/input/keyboard_block.h). lock() takes the keyboard and publishes the session (a new
// lock replaces the running one and keeps the keyboard held); a timed lock ends at its end on the
// main queue's clock; Escape held for 2 seconds ends any lock, and Escape let go sooner only
// clears `escapeHeldSince`; every other key press the block swallows is counted on `keyPresses`.
// unlock() cancels the end, gives the keyboard back, then clears the session and the Escape
// hold. Logs under "KeyboardLock".
//
// Main thread: the block reports and the timers run there.

#include <memory>

#include "core/logger.h"
#include "core/observable.h"
#include "tools/island_deadline_timer.h"
#include "tools/system/keyboard_lock_service.h"

namespace korvane {

class Scheduler;

namespace platform {
class KeyboardBlock;
enum class KeyboardBlockEvent;
}  // namespace platform

class BlockingKeyboardLockService final : public KeyboardLockService {
public:
    // How long Escape is held to unlock.
    static constexpr double kEscapeHoldSeconds = 2.0;

    // `block` and `mainQueue` (with its clock) outlive the service.
    BlockingKeyboardLockService(platform::KeyboardBlock& block, Scheduler& mainQueue);
    ~BlockingKeyboardLockService() override;
    BlockingKeyboardLockService(const BlockingKeyboardLockService&) = delete;
    BlockingKeyboardLockService& operator=(const BlockingKeyboardLockService&) = delete;

    bool lock(KeyboardLockDuration duration, bool cleansScreen) override;
    void unlock() override;

private:
    void handle(platform::KeyboardBlockEvent event);
    void expireIfDue();

    platform::KeyboardBlock& block_;
    Scheduler& mainQueue_;
    IslandDeadlineTimer expiry_;
    Subscription escapeTimer_;
    Logger log_{"app.korvane", "KeyboardLock"};
    // Reset first on destruction: the block's handler and the timers hold it weakly.
    std::shared_ptr<BlockingKeyboardLockService*> alive_;
};

}  // namespace korvane
