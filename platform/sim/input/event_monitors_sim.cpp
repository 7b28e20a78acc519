#include "platform/sim/input/event_monitors_sim.h"

namespace korvane::platform {

std::optional<Subscription> EventMonitorsSim::addGlobalMonitor(MonitoredEventMask mask,
                                                               GlobalHandler handler) {
    if (refuse_ || !handler)
        return std::nullopt;
    return monitors_.addGlobal(mask, std::move(handler));
}

std::optional<Subscription> EventMonitorsSim::addLocalMonitor(MonitoredEventMask mask,
                                                              LocalHandler handler) {
    if (refuse_ || !handler)
        return std::nullopt;
    return monitors_.addLocal(mask, std::move(handler));
}

void EventMonitorsSim::sendToOtherApplication(const MonitoredEvent& event) {
    MonitoredEvent seen = event;
    seen.window = 0;
    seen.parentWindow = 0;
    monitors_.deliverGlobal(seen);
}

bool EventMonitorsSim::sendToOwnWindow(const MonitoredEvent& event) {
    return monitors_.deliverLocal(event);
}

}  // namespace korvane::platform
