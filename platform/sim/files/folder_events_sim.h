#pragma once

// FolderEventsSim: folder events a test sends by hand. `watchable` names the folders that can be
// watched (empty: every folder); `send` calls the watchers of a folder at once, on the calling
// thread. Main thread, like the port.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/files/folder_events.h"

namespace korvane::platform {

class FolderEventsSim final : public FolderEvents {
public:
    std::optional<Subscription> watch(const std::filesystem::path& folder,
                                      std::function<void(FolderEventSet)> changed) override {
        const std::string path = folder.string();
        if (!refused.empty() && refused.contains(path))
            return std::nullopt;
        const int id = nextId_++;
        watchers_[id] = {path,
                         std::make_shared<std::function<void(FolderEventSet)>>(std::move(changed))};
        return Subscription([this, id] { watchers_.erase(id); });
    }

    // Calls every watcher of `folder` with `events`.
    void send(const std::filesystem::path& folder, FolderEventSet events) {
        std::vector<std::shared_ptr<std::function<void(FolderEventSet)>>> called;
        for (const auto& [id, watcher] : watchers_) {
            if (watcher.folder == folder.string())
                called.push_back(watcher.changed);
        }
        for (const auto& changed : called)
            (*changed)(events);
    }
    // How many watches of `folder` are held.
    int watchCount(const std::filesystem::path& folder) const {
        int count = 0;
        for (const auto& [id, watcher] : watchers_)
            count += watcher.folder == folder.string() ? 1 : 0;
        return count;
    }

    // Folders whose watch is refused.
    std::set<std::string> refused;

private:
    struct Watcher {
        std::string folder;
        std::shared_ptr<std::function<void(FolderEventSet)>> changed;
    };
    std::map<int, Watcher> watchers_;
    int nextId_ = 0;
};

}  // namespace korvane::platform
