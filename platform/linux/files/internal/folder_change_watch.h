#pragma once

// FolderChangeWatch: tells when anything changes in a set of folders (files created, written,
// moved, removed; the folders themselves moved or removed), through inotify. A burst of changes
// (a sync tool writing many files) gives one call: the call comes `quietTime` after the first
// change of the burst, on the main queue, and changes that arrive before it are part of it.
// Folders are added as they are found; a removed folder drops out by itself.
//
// Made and used on the main thread; one worker thread, started with the first folder watched,
// waits for the kernel's events and posts them to the main queue. Destroying the watch stops the
// thread and any pending call.

#include <filesystem>
#include <functional>
#include <memory>

#include "core/time/clock.h"

namespace korvane {
class Scheduler;
}

namespace korvane::platform::internal {

class FolderChangeWatch {
public:
    FolderChangeWatch(Scheduler& mainQueue, Duration quietTime, std::function<void()> changed);
    ~FolderChangeWatch();
    FolderChangeWatch(const FolderChangeWatch&) = delete;
    FolderChangeWatch& operator=(const FolderChangeWatch&) = delete;

    // Watches `folder` too (again: nothing). False when the kernel refuses (no such folder,
    // no inotify).
    bool watch(const std::filesystem::path& folder);

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace korvane::platform::internal
