#include "platform/input/event_monitor_registry.h"

#include <vector>

namespace korvane::platform {

Subscription EventMonitorRegistry::addGlobal(MonitoredEventMask mask,
                                             EventMonitors::GlobalHandler handler) {
    return keep({false, mask, std::move(handler), nullptr});
}

Subscription EventMonitorRegistry::addLocal(MonitoredEventMask mask,
                                            EventMonitors::LocalHandler handler) {
    return keep({true, mask, nullptr, std::move(handler)});
}

Subscription EventMonitorRegistry::keep(Monitor monitor) {
    const int id = nextId_++;
    monitors_->emplace(id, std::move(monitor));
    std::weak_ptr<Monitors> weak = monitors_;
    return Subscription([weak, id] {
        if (auto monitors = weak.lock())
            monitors->erase(id);
    });
}

bool EventMonitorRegistry::wantsGlobal(MonitoredEventType type) const {
    for (const auto& [id, monitor] : *monitors_) {
        if (!monitor.local && (monitor.mask & maskOf(type)))
            return true;
    }
    return false;
}

std::vector<int> EventMonitorRegistry::idsNow() const {
    std::vector<int> ids;
    ids.reserve(monitors_->size());
    for (const auto& [id, monitor] : *monitors_)
        ids.push_back(id);
    return ids;
}

const EventMonitorRegistry::Monitor* EventMonitorRegistry::asking(int id, bool local,
                                                                  MonitoredEventType type) const {
    const auto it = monitors_->find(id);
    if (it == monitors_->end() || it->second.local != local || !(it->second.mask & maskOf(type)))
        return nullptr;
    return &it->second;
}

void EventMonitorRegistry::deliverGlobal(const MonitoredEvent& event) {
    for (int id : idsNow()) {
        if (const Monitor* monitor = asking(id, false, event.type)) {
            // A copy: the handler may end its own monitor.
            const EventMonitors::GlobalHandler handler = monitor->global;
            handler(event);
        }
    }
}

bool EventMonitorRegistry::deliverLocal(const MonitoredEvent& event) {
    for (int id : idsNow()) {
        if (const Monitor* monitor = asking(id, true, event.type)) {
            const EventMonitors::LocalHandler handler = monitor->localHandler;
            if (!handler(event))
                return false;
        }
    }
    return true;
}

}  // namespace korvane::platform
