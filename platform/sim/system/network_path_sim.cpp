#include "platform/sim/system/network_path_sim.h"

#include <vector>

namespace korvane::platform {

Subscription NetworkPathMonitorSim::watch(std::function<void(NetworkPath)> update) {
    const int id = nextId_++;
    (*watchers_)[id] = update;
    update(path_);
    std::weak_ptr<std::map<int, std::function<void(NetworkPath)>>> weak = watchers_;
    return Subscription([weak, id] {
        if (auto watchers = weak.lock())
            watchers->erase(id);
    });
}

void NetworkPathMonitorSim::setPath(NetworkPath path) {
    if (path == path_)
        return;
    path_ = path;
    // A watcher may unsubscribe while told, so the calls go over a copy.
    std::vector<std::function<void(NetworkPath)>> updates;
    for (const auto& [id, update] : *watchers_)
        updates.push_back(update);
    for (const auto& update : updates)
        update(path_);
}

}  // namespace korvane::platform
