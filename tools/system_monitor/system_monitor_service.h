#pragma once

// SystemMonitorService: the one system-monitor service, whose snapshot (processor, memory,
// network, disks, power, fans and the user's applications) and 90-second history the island's
// System page and widget show. It reads the machine only while a view holds a run (`monitor()`),
// so nothing is read while no monitor is on screen. The program's form is
// ReadingSystemMonitorService (reading_system_monitor_service.h); tests use the sim in testing/.
//
// Main thread.

#include <optional>
#include <string>

#include "core/observable.h"
#include "tools/system_monitor/system_history.h"
#include "tools/system_monitor/system_snapshot.h"

namespace korvane {

class SystemMonitorService {
public:
    virtual ~SystemMonitorService() = default;

    // The latest snapshot; none until the first reading. Kept when monitoring stops.
    Observable<std::optional<SystemSnapshot>> snapshot;
    // One point per snapshot over the last 90 seconds; kept when monitoring stops.
    Observable<SystemHistory> history;
    // The order of the top-apps list, set by the page's picker; kept in memory only.
    Observable<SystemRanking> ranking{SystemRanking::cpu};

    // Reads the machine at the service's pace while the returned token lives; a newer run takes
    // over from an older one, which then stops without touching anything.
    [[nodiscard]] virtual Subscription monitor() = 0;

    // The icon file of the application whose desktop file is `bundleURL` (an AppUsage's), asked of
    // the desktop once per file and kept; empty when it has none.
    virtual std::string icon(const std::string& bundleURL) = 0;

    // The power figure to show: the mean over the history's last 5 seconds, else the snapshot's.
    std::optional<double> smoothedPower() const {
        if (auto mean = history.get().average(&SystemHistory::Point::power, 5))
            return mean;
        return snapshot.get() ? snapshot.get()->power : std::nullopt;
    }
};

}  // namespace korvane
