#include "island/monitors/screen_unlock_watcher.h"

#include "platform/system/system_events.h"

namespace korvane {

ScreenUnlockWatcher::ScreenUnlockWatcher(platform::SystemEvents& events, Scheduler& mainQueue,
                                         std::function<void()> handler)
    : handler_(std::make_shared<std::function<void()>>(std::move(handler))) {
    std::weak_ptr<std::function<void()>> weak = handler_;
    unlocks_ = events.observe(platform::SystemEvent::screenUnlocked, [weak, &mainQueue] {
        mainQueue.post([weak] {
            if (auto handler = weak.lock(); handler && *handler)
                (*handler)();
        });
    });
}

ScreenUnlockWatcher::~ScreenUnlockWatcher() = default;

}  // namespace korvane
