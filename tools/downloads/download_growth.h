#pragma once

// DownloadGrowth: the recent size readings of one partial file that no application reports
// progress for, turned into a speed and into the downloading-or-stalled status. Readings older
// than 4 seconds (from the newest) are dropped; a speed needs 0.9 seconds between the oldest and
// the newest; a file with no sign of change for more than 15 seconds has stalled. Plain value
// and pure rules; the caller supplies the time. Any thread.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/time/clock.h"
#include "tools/downloads/download_entry.h"
#include "tools/downloads/download_item.h"

namespace korvane {

struct DownloadGrowth {
    struct Reading {
        WallTime time{};
        std::int64_t size = 0;

        bool operator==(const Reading&) const = default;
    };

    // Oldest first.
    std::vector<Reading> readings;
    // When the size last differed from the reading before it; none until it has changed once.
    std::optional<WallTime> lastChange;

    bool operator==(const DownloadGrowth&) const = default;

    void record(std::int64_t size, WallTime at);
    // Bytes a second over the kept readings; 0 for a file that did not grow, none when the span is
    // too short or the file shrank.
    std::optional<double> throughput() const;
};

// The status of a partial file without live progress: downloading while its last sign of change
// (the growth's last change or the entry's modification, else its arrival) is at most 15
// seconds old, else stalled. Its progress has the bytes done, the growth's speed and nothing to
// pause or stop.
struct PartialDownloadState {
    DownloadStatus status = DownloadStatus::downloading;
    DownloadProgress progress;
};
PartialDownloadState partialDownloadState(const DownloadEntry& entry, const DownloadGrowth* growth,
                                          WallTime now);

}  // namespace korvane
