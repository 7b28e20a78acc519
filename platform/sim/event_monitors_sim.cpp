#include "platform/sim/event_monitors_sim.h"

#include <vector>

namespace korvane::platform {

std::optional<Subscription> EventMonitorsSim::addGlobalMonitor(MonitoredEventMask mask,
                                                               GlobalHandler handler) {
    if (refuse_ || !handler)
        return std::nullopt;
    return keep({false, mask, std::move(handler), nullptr});
}

std::optional<Subscription> EventMonitorsSim::addLocalMonitor(MonitoredEventMask mask,
                                                              LocalHandler handler) {
    if (refuse_ || !handler)
        return std::nullopt;
    return keep({true, mask, nullptr, std::move(handler)});
}

Subscription EventMonitorsSim::keep(Monitor monitor) {
    const int id = nextId_++;
    monitors_->emplace(id, std::move(monitor));
    std::weak_ptr<std::map<int, Monitor>> weak = monitors_;
    return Subscription([weak, id] {
        if (auto monitors = weak.lock())
            monitors->erase(id);
    });
}

void EventMonitorsSim::sendToOtherApplication(const MonitoredEvent& event) {
    MonitoredEvent seen = event;
    seen.window = 0;
    seen.parentWindow = 0;
    // A handler may remove monitors: each one still alive when its turn comes is called.
    std::vector<int> ids;
    for (const auto& [id, monitor] : *monitors_)
        ids.push_back(id);
    for (int id : ids) {
        auto it = monitors_->find(id);
        if (it == monitors_->end() || it->second.local || !(it->second.mask & maskOf(event.type)))
            continue;
        const GlobalHandler handler = it->second.global;
        handler(seen);
    }
}

bool EventMonitorsSim::sendToOwnWindow(const MonitoredEvent& event) {
    std::vector<int> ids;
    for (const auto& [id, monitor] : *monitors_)
        ids.push_back(id);
    for (int id : ids) {
        auto it = monitors_->find(id);
        if (it == monitors_->end() || !it->second.local || !(it->second.mask & maskOf(event.type)))
            continue;
        const LocalHandler handler = it->second.localHandler;
        if (!handler(event))
            return false;
    }
    return true;
}

}  // namespace korvane::platform
