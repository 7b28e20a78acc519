#pragma once

// NetworkPathMonitorSim: a network path the test sets; every watcher hears the current path at
// once and each change as it is set. Main thread only.

#include <map>
#include <memory>

#include "platform/system/network_path.h"

namespace korvane::platform {

class NetworkPathMonitorSim final : public NetworkPathMonitor {
public:
    Subscription watch(std::function<void(NetworkPath)> update) override;

    // Changes the path; watchers hear of it when it differs from the current one.
    void setPath(NetworkPath path);
    const NetworkPath& path() const { return path_; }

private:
    NetworkPath path_;
    std::shared_ptr<std::map<int, std::function<void(NetworkPath)>>> watchers_ =
        std::make_shared<std::map<int, std::function<void(NetworkPath)>>>();
    int nextId_ = 0;
};

}  // namespace korvane::platform
