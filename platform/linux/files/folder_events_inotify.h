#pragma once

// FolderEventsInotify: folder events from one inotify instance read on the main loop (a socket
// notifier on its descriptor, no thread). Each watched folder reports files created, removed or
// moved in or out, and files closed after writing, as `written`; the folder's own removal,
// renaming, unmounting or the kernel dropping the watch as `removed`, `renamed` and `revoked`.
// Writes into an open file (IN_MODIFY) are not asked for: a download in progress would report
// without end. Watching a folder twice gives two watches over one kernel watch.
//
// Main thread: made, used and destroyed on the Qt main thread.

#include <map>
#include <memory>

#include "platform/files/folder_events.h"

class QSocketNotifier;

namespace korvane::platform {

class FolderEventsInotify final : public FolderEvents {
public:
    FolderEventsInotify();
    ~FolderEventsInotify() override;
    FolderEventsInotify(const FolderEventsInotify&) = delete;
    FolderEventsInotify& operator=(const FolderEventsInotify&) = delete;

    std::optional<Subscription> watch(const std::filesystem::path& folder,
                                      std::function<void(FolderEventSet)> changed) override;

private:
    void readEvents();
    void unwatch(int descriptor, int id);

    int inotify_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    // Per kernel watch: the callers' callbacks by their id.
    std::map<int, std::map<int, std::shared_ptr<std::function<void(FolderEventSet)>>>> watches_;
    int nextId_ = 0;
    std::shared_ptr<FolderEventsInotify*> self_;
};

}  // namespace korvane::platform
