#pragma once

// FolderEvents: tells when something happens in or to a watched folder: a file inside it was
// created, removed, moved in or out, or closed after writing (`written`), or the folder itself
// was removed, renamed, or its file system went away (`removed`, `renamed`, `revoked`). Writes
// into an open file are not reported: a folder being downloaded into would report without end.
// After `removed`, `renamed` or `revoked` the watch reports nothing more.
//
// Main thread: `watch` is called there and `changed` runs there.

#include <filesystem>
#include <functional>
#include <optional>

#include "core/observable.h"

namespace korvane::platform {

struct FolderEventSet {
    bool written = false;
    bool removed = false;
    bool renamed = false;
    bool revoked = false;

    bool operator==(const FolderEventSet&) const = default;
    // The folder itself went away: removed, renamed or revoked.
    bool folderGone() const { return removed || renamed || revoked; }
};

class FolderEvents {
public:
    virtual ~FolderEvents() = default;

    // Watches `folder` until the subscription ends; none when it cannot be watched (missing, not
    // a folder, no permission, no watches left).
    [[nodiscard]] virtual std::optional<Subscription> watch(
        const std::filesystem::path& folder, std::function<void(FolderEventSet)> changed) = 0;
};

}  // namespace korvane::platform
