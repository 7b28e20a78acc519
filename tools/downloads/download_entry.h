#pragma once

// DownloadEntry: one direct child of a watched folder as a listing found it; DownloadLiveProgress:
// the progress a downloading application publishes for a file (none does on this desktop, so the
// service's live list stays empty, but the list building takes it as its input). Plain values,
// any thread.

#include <cstdint>
#include <optional>
#include <string>

#include "core/time/clock.h"
#include "tools/downloads/download_item.h"

namespace korvane {

struct DownloadEntry {
    // The file or folder as found, as an absolute path.
    std::string path;
    // A plain folder.
    bool isFolder = false;
    // Bytes; none for folders.
    std::optional<std::int64_t> size;
    // When it is taken to have arrived: its birth time where the file system keeps one, else its
    // modification time.
    WallTime added{};
    std::optional<WallTime> modified;
    std::optional<std::string> typeIdentifier;
    std::optional<DownloadSource> source;
    // Only for a partial download kept as a folder named "….download": the bytes of the data
    // file inside it.
    std::optional<std::int64_t> bundledSize;

    bool operator==(const DownloadEntry&) const = default;
};

struct DownloadLiveProgress {
    std::string filePath;
    std::int64_t completed = 0;
    // Below 1: the publisher gives no total.
    std::int64_t total = 0;
    std::optional<double> throughput;
    std::optional<double> remaining;
    bool isPaused = false;
    bool canPause = false;
    bool canCancel = false;
    std::optional<std::string> source;
    // When the service first saw this progress.
    std::optional<WallTime> seen;

    bool operator==(const DownloadLiveProgress&) const = default;
};

}  // namespace korvane
