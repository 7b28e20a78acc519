#include "platform/linux/files/folder_events_inotify.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <vector>

namespace korvane::platform {
namespace {

constexpr std::uint32_t kWatchedEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                         IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF |
                                         IN_UNMOUNT | IN_ONLYDIR;

FolderEventSet eventsOf(std::uint32_t mask) {
    FolderEventSet events;
    events.written =
        (mask & (IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE)) != 0;
    events.removed = (mask & IN_DELETE_SELF) != 0;
    events.renamed = (mask & IN_MOVE_SELF) != 0;
    events.revoked = (mask & (IN_UNMOUNT | IN_IGNORED)) != 0;
    return events;
}

}  // namespace

FolderEventsInotify::FolderEventsInotify()
    : inotify_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
      self_(std::make_shared<FolderEventsInotify*>(this)) {
    if (inotify_ < 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(inotify_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readEvents(); });
}

FolderEventsInotify::~FolderEventsInotify() {
    *self_ = nullptr;
    notifier_.reset();
    if (inotify_ >= 0)
        ::close(inotify_);
}

std::optional<Subscription> FolderEventsInotify::watch(
    const std::filesystem::path& folder, std::function<void(FolderEventSet)> changed) {
    if (inotify_ < 0)
        return std::nullopt;
    const int descriptor = ::inotify_add_watch(inotify_, folder.c_str(), kWatchedEvents);
    if (descriptor < 0)
        return std::nullopt;
    const int id = nextId_++;
    watches_[descriptor][id] =
        std::make_shared<std::function<void(FolderEventSet)>>(std::move(changed));
    return Subscription([weak = std::weak_ptr(self_), descriptor, id] {
        if (const auto self = weak.lock(); self && *self)
            (*self)->unwatch(descriptor, id);
    });
}

void FolderEventsInotify::unwatch(int descriptor, int id) {
    const auto found = watches_.find(descriptor);
    if (found == watches_.end())
        return;
    found->second.erase(id);
    if (found->second.empty()) {
        watches_.erase(found);
        // Its IN_IGNORED then finds no watcher.
        ::inotify_rm_watch(inotify_, descriptor);
    }
}

void FolderEventsInotify::readEvents() {
    alignas(inotify_event) std::array<char, 16 * 1024> buffer;
    std::map<int, FolderEventSet> pending;
    for (;;) {
        const ssize_t length = ::read(inotify_, buffer.data(), buffer.size());
        if (length <= 0)
            break;
        for (ssize_t offset = 0; offset + static_cast<ssize_t>(sizeof(inotify_event)) <= length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            const FolderEventSet events = eventsOf(event->mask);
            FolderEventSet& merged = pending[event->wd];
            merged.written = merged.written || events.written;
            merged.removed = merged.removed || events.removed;
            merged.renamed = merged.renamed || events.renamed;
            merged.revoked = merged.revoked || events.revoked;
        }
    }
    const std::weak_ptr weak(self_);
    for (const auto& [descriptor, events] : pending) {
        const auto found = watches_.find(descriptor);
        if (found == watches_.end())
            continue;
        // The callbacks may end watches, this one's included.
        std::vector<std::shared_ptr<std::function<void(FolderEventSet)>>> called;
        for (const auto& [id, callback] : found->second)
            called.push_back(callback);
        if (events.folderGone()) {
            // A renamed folder would go on reporting under its new name: the watch ends here.
            watches_.erase(found);
            ::inotify_rm_watch(inotify_, descriptor);
        }
        for (const auto& callback : called) {
            (*callback)(events);
            if (const auto self = weak.lock(); !self || !*self)
                return;
        }
    }
}

}  // namespace korvane::platform
