#pragma once

// EventMonitorRegistry: the monitors an EventMonitors adapter keeps, and handing an event to
// them in the order they were added. A monitor lives until its subscription ends (a subscription
// that outlives the registry ends nothing). Handlers may add or remove monitors while an event is
// handed out: each monitor still alive when its turn comes is called, one removed meanwhile is
// not, and one added meanwhile waits for the next event. One thread.

#include <map>
#include <memory>
#include <vector>

#include "platform/input/event_monitors.h"

namespace korvane::platform {

class EventMonitorRegistry {
public:
    Subscription addGlobal(MonitoredEventMask mask, EventMonitors::GlobalHandler handler);
    Subscription addLocal(MonitoredEventMask mask, EventMonitors::LocalHandler handler);

    // Some global monitor asks for events of `type`.
    bool wantsGlobal(MonitoredEventType type) const;
    void deliverGlobal(const MonitoredEvent& event);
    // Hands the event to the local monitors until one swallows it; true when none did.
    bool deliverLocal(const MonitoredEvent& event);

    // Monitors alive now, global and local together.
    int size() const { return static_cast<int>(monitors_->size()); }

private:
    struct Monitor {
        bool local = false;
        MonitoredEventMask mask = 0;
        EventMonitors::GlobalHandler global;
        EventMonitors::LocalHandler localHandler;
    };
    using Monitors = std::map<int, Monitor>;

    Subscription keep(Monitor monitor);
    // The ids of the monitors alive now, so a handler may change the monitors while they run.
    std::vector<int> idsNow() const;
    // The monitor `id` when it is still alive, of that side and asks for `type`.
    const Monitor* asking(int id, bool local, MonitoredEventType type) const;

    std::shared_ptr<Monitors> monitors_ = std::make_shared<Monitors>();
    int nextId_ = 0;
};

}  // namespace korvane::platform
