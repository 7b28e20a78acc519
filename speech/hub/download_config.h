#pragma once

// DownloadConfig: the settings that bound every model-file transfer of the speech package, and the
// package's process-wide offline switch. Plain values; safe from any thread.

#include <cstdint>

namespace korvane::speech {

struct DownloadConfig {
    // Time limit of every transfer request, in seconds.
    double timeout = 1800;
    // Bytes that must arrive within each stall window; below 1 the stall watchdog is off.
    std::int64_t minStallBytes = 1048576;
    // Length of one stall window in seconds; 0 or less also keeps the watchdog off.
    double stallWindow = 120;
    // Files of one folder transferred at the same time (the single-file transfer ignores it).
    int maxConcurrentFiles = 4;

    // The defaults above.
    static const DownloadConfig& defaults();

    bool operator==(const DownloadConfig&) const = default;
};

// The offline switch: off at start. While on, no request reaches the model hub; downloads and
// listings fail with DownloadError::Kind::networkDisabled and loading works from the cache alone.
// Read at the start of each operation.
bool hubOfflineMode();
void setHubOfflineMode(bool offline);

}  // namespace korvane::speech
