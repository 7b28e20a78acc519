#include "tools/downloads/download_growth.h"

#include <algorithm>

namespace korvane {
namespace {

constexpr Duration kWindow = std::chrono::seconds(4);
constexpr Duration kMinimumSpan = std::chrono::milliseconds(900);
constexpr Duration kStallAfter = std::chrono::seconds(15);

}  // namespace

void DownloadGrowth::record(std::int64_t size, WallTime at) {
    if (!readings.empty() && readings.back().size != size)
        lastChange = at;
    readings.push_back({at, size});
    std::erase_if(readings, [&](const Reading& r) { return at - r.time > kWindow; });
}

std::optional<double> DownloadGrowth::throughput() const {
    if (readings.empty())
        return std::nullopt;
    const Reading& oldest = readings.front();
    const Reading& newest = readings.back();
    const Duration span = newest.time - oldest.time;
    if (span < kMinimumSpan || newest.size < oldest.size)
        return std::nullopt;
    return static_cast<double>(newest.size - oldest.size) /
           std::chrono::duration<double>(span).count();
}

PartialDownloadState partialDownloadState(const DownloadEntry& entry, const DownloadGrowth* growth,
                                          WallTime now) {
    const std::int64_t done = entry.bundledSize ? *entry.bundledSize : entry.size.value_or(0);
    WallTime lastSign = entry.modified.value_or(entry.added);
    if (growth && growth->lastChange)
        lastSign = std::max(lastSign, *growth->lastChange);
    PartialDownloadState state;
    state.status =
        now - lastSign <= kStallAfter ? DownloadStatus::downloading : DownloadStatus::stalled;
    state.progress.completed = std::max<std::int64_t>(done, 0);
    if (growth)
        state.progress.throughput = growth->throughput();
    // A speed of 0 is a reading, but a progress carries only speeds above 0.
    if (state.progress.throughput && *state.progress.throughput <= 0)
        state.progress.throughput.reset();
    return state;
}

}  // namespace korvane
