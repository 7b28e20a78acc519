#pragma once

// The downloads subsystem's records of one listed download: where its file is and will be, the
// links it came from (when the browser recorded them), and how far it has come. Plain values, any
// thread; the service publishes them and every downloads view reads them.

#include <cstdint>
#include <optional>
#include <string>

#include "core/time/clock.h"

namespace korvane {

// `finished` carries no progress; `downloading` and `stalled` carry a DownloadProgress.
enum class DownloadStatus { downloading, stalled, finished };

// The links a download came from: the file's own link and the page it was found on (http or
// https addresses, never file URLs).
struct DownloadSource {
    std::optional<std::string> file;
    std::optional<std::string> page;

    bool operator==(const DownloadSource&) const = default;
};

// How far a downloading or stalled file has come, normalized when made: `completed` never
// negative, `total` only when at least 1, `throughput` (bytes a second) only above 0.
struct DownloadProgress {
    std::int64_t completed = 0;
    std::optional<std::int64_t> total;
    std::optional<double> throughput;
    // Seconds left as the publisher said.
    std::optional<double> remaining;
    bool isPaused = false;
    bool canPause = false;
    bool canCancel = false;

    bool operator==(const DownloadProgress&) const = default;
};

struct DownloadItem {
    // The identity across rebuilds: the standardized path of the file, or for a partial file
    // normally the path its finished file will have.
    std::string id;
    // The name shown: the file's, or for a partial file its final name.
    std::string name;
    // Where the file is as found (a file URL; for a partial file, the partial file itself).
    std::string url;
    // Where the finished file is or will be (a file URL).
    std::string finalURL;
    // The watched folder it belongs to (a file URL).
    std::string folder;
    WallTime added{};
    // Bytes on disk, or bytes done for a partial file.
    std::optional<std::int64_t> size;
    bool isFolder = false;
    // The content's type, when known (a MIME type on this desktop).
    std::optional<std::string> typeIdentifier;
    std::optional<DownloadSource> source;
    DownloadStatus status = DownloadStatus::finished;
    // Present exactly while the status is downloading or stalled.
    std::optional<DownloadProgress> progress;

    bool operator==(const DownloadItem&) const = default;

    // Downloading and not paused: what every summary, ring and ordering counts.
    bool isActive() const {
        return status == DownloadStatus::downloading && !(progress && progress->isPaused);
    }
    bool isFinished() const { return status == DownloadStatus::finished; }
};

}  // namespace korvane
