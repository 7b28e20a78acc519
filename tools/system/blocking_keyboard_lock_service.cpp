#include "tools/system/blocking_keyboard_lock_service.h"

#include <chrono>

#include "core/scheduling/scheduler.h"
#include "platform/input/keyboard_block.h"

namespace korvane {

BlockingKeyboardLockService::BlockingKeyboardLockService(platform::KeyboardBlock& block,
                                                         Scheduler& mainQueue)
    : block_(block),
      mainQueue_(mainQueue),
      expiry_(mainQueue, [&mainQueue] { return mainQueue.clock().now(); }),
      alive_(std::make_shared<BlockingKeyboardLockService*>(this)) {}

BlockingKeyboardLockService::~BlockingKeyboardLockService() {
    alive_.reset();
    if (isLocked())
        block_.remove();
}

bool BlockingKeyboardLockService::lock(KeyboardLockDuration duration, bool cleansScreen) {
    const std::weak_ptr<BlockingKeyboardLockService*> weak = alive_;
    const bool held = block_.install([weak](platform::KeyboardBlockEvent event) {
        if (const auto self = weak.lock())
            (*self)->handle(event);
    });
    if (!held) {
        // Whatever ran before ends too: the keyboard is free.
        unlock();
        return false;
    }
    const KeyboardLockSession started =
        keyboardLockSession(duration, cleansScreen, mainQueue_.clock().now());
    session.set(started);
    expiry_.schedule(started.timed.endsAt, [weak] {
        if (const auto self = weak.lock())
            (*self)->expireIfDue();
    });
    log_.info("Keyboard locked");
    return true;
}

void BlockingKeyboardLockService::unlock() {
    expiry_.schedule(std::nullopt, {});
    escapeTimer_ = Subscription();
    block_.remove();
    if (session.get())
        log_.info("Keyboard unlocked");
    session.set(std::nullopt);
    escapeHeldSince.set(std::nullopt);
}

void BlockingKeyboardLockService::expireIfDue() {
    const auto& running = session.get();
    if (running && running->timed.endsAt && mainQueue_.clock().now() >= *running->timed.endsAt)
        unlock();
}

void BlockingKeyboardLockService::handle(platform::KeyboardBlockEvent event) {
    switch (event) {
        case platform::KeyboardBlockEvent::keyPressed:
            keyPresses.assign(keyPresses.get() + 1);
            return;
        case platform::KeyboardBlockEvent::escapeDown: {
            const std::weak_ptr<BlockingKeyboardLockService*> weak = alive_;
            escapeTimer_ =
                mainQueue_.after(std::chrono::duration_cast<Duration>(
                                     std::chrono::duration<double>(kEscapeHoldSeconds)),
                                 [weak] {
                                     if (const auto self = weak.lock()) {
                                         (*self)->log_.info("Keyboard unlocked by holding escape");
                                         (*self)->unlock();
                                     }
                                 });
            escapeHeldSince.set(mainQueue_.clock().now());
            return;
        }
        case platform::KeyboardBlockEvent::escapeUp:
            // A release after the hold began; one before the lock (no hold) changes nothing.
            if (!escapeTimer_.active())
                return;
            escapeTimer_ = Subscription();
            escapeHeldSince.set(std::nullopt);
            return;
    }
}

}  // namespace korvane
