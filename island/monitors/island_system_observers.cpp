#include "island/monitors/island_system_observers.h"

#include "platform/system/system_events.h"

namespace korvane {

using platform::SystemEvent;

IslandSystemObservers::IslandSystemObservers(platform::SystemEvents& events, Scheduler& mainQueue,
                                             IslandSystemReactions& reactions)
    : events_(events), mainQueue_(mainQueue), reactions_(reactions) {}

void IslandSystemObservers::registerObservers() {
    if (unlockWatcher_)
        return;
    observers_.push_back(events_.observe(SystemEvent::screenParametersChanged,
                                         [this] { reactions_.screenParametersChanged(); }));
    observers_.push_back(events_.observe(SystemEvent::activeSpaceChanged, [this] {
        reactions_.activeSpaceChanged();
        reactions_.scheduleMeetingAlertDelivery();
    }));
    for (SystemEvent event : {SystemEvent::screensDidWake, SystemEvent::sessionDidBecomeActive}) {
        observers_.push_back(
            events_.observe(event, [this] { reactions_.scheduleMeetingAlertDelivery(); }));
    }
    unlockWatcher_ = std::make_unique<ScreenUnlockWatcher>(
        events_, mainQueue_, [this] { reactions_.scheduleMeetingAlertDelivery(); });
}

void IslandSystemObservers::registerMenuTracking() {
    if (menuRegistered_)
        return;
    menuRegistered_ = true;
    observers_.push_back(events_.observe(SystemEvent::menuDidBeginTracking,
                                         [this] { reactions_.menuDidBeginTracking(); }));
}

}  // namespace korvane
