#pragma once

// MountedVolumesSim: mounts and unmounts a test makes with mount() and unmount(), told to every
// watcher at once; ejects answer `ejectFailure` and are recorded. Deterministic.

#include <map>
#include <mutex>
#include <vector>

#include "platform/files/mounted_volumes.h"

namespace korvane::platform {

class MountedVolumesSim final : public MountedVolumes {
public:
    Subscription watch(std::function<void(const std::string&, const MountedVolume&)> mounted,
                       std::function<void(const std::string&)> unmounted) override {
        const int id = nextId_++;
        watchers_[id] = {std::move(mounted), std::move(unmounted)};
        return Subscription([this, id] { watchers_.erase(id); });
    }
    std::optional<std::string> unmountAndEject(const std::string& location) override {
        const std::lock_guard lock(mutex_);
        ejected.push_back(location);
        return ejectFailure;
    }

    void mount(const std::string& location, const MountedVolume& volume) {
        for (auto& [id, watcher] : std::map(watchers_))
            watcher.first(location, volume);
    }
    void unmount(const std::string& location) {
        for (auto& [id, watcher] : std::map(watchers_))
            watcher.second(location);
    }
    bool isWatched() const { return !watchers_.empty(); }

    std::optional<std::string> ejectFailure;
    std::vector<std::string> ejected;

private:
    using Watcher = std::pair<std::function<void(const std::string&, const MountedVolume&)>,
                              std::function<void(const std::string&)>>;
    std::map<int, Watcher> watchers_;
    int nextId_ = 0;
    std::mutex mutex_;
};

}  // namespace korvane::platform
