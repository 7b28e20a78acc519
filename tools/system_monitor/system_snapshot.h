#pragma once

// SystemSnapshot: what the system monitor shows, made from two consecutive readings of the
// machine (platform/system/system_reading.h): CPU loads per core, the memory breakdown, network and
// disk rates, and the user's processes grouped by the application responsible for them. Pure
// arithmetic over plain values, any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/system_reading.h"

namespace korvane {

using platform::CPUCoreKind;
using platform::CPUTicks;
using platform::FanReading;
using platform::MemoryPressure;
using platform::StorageSpace;
using platform::SystemReading;
using platform::ThermalLevel;

struct CPULoad {
    // Fractions 0...1 of all ticks of all cores: busy, user (nice included) and system.
    double total = 0;
    double user = 0;
    double system = 0;
    std::vector<double> cores;  // each core's busy fraction
    std::vector<CPUCoreKind> kinds;  // as many as `cores`

    bool operator==(const CPULoad&) const = default;

    // The load between two tick lists; none when the current list is empty, the lists differ in
    // length or no core's counters moved. Kinds of another count than the cores read as unknown.
    static std::optional<CPULoad> between(const std::vector<CPUTicks>& previous,
                                          const std::vector<CPUTicks>& current,
                                          const std::vector<CPUCoreKind>& kinds);
    // The core indices in runs of like kind, in order ([P, E, P] gives [[0], [1], [2]]).
    std::vector<std::vector<std::size_t>> coreGroups() const;
};

struct MemoryUsage {
    std::uint64_t physical = 0;
    std::uint64_t app = 0;
    std::uint64_t wired = 0;
    std::uint64_t compressed = 0;
    std::uint64_t cached = 0;
    std::uint64_t swapUsed = 0;
    MemoryPressure pressure = MemoryPressure::normal;

    bool operator==(const MemoryUsage&) const = default;
};

// Bytes per second in and out (received and sent; read and written).
struct TransferRate {
    double incoming = 0;
    double outgoing = 0;

    bool operator==(const TransferRate&) const = default;

    // The rate over every interface both maps hold; none when `elapsed` is not positive. A counter
    // that went backwards adds nothing.
    static std::optional<TransferRate> between(
        const std::map<std::string, platform::NetworkCounters>& previous,
        const std::map<std::string, platform::NetworkCounters>& current, double elapsed);
};

// One row of the apps list.
struct AppUsage {
    enum class Kind { app, process, systemProcesses };

    // "<owner pid>-<owner started>" for an application, "process:<name>" for merged plain
    // processes, "system" for the System Processes row.
    std::string id;
    std::string name;
    std::optional<std::string> bundleURL;
    Kind kind = Kind::process;
    double cpu = 0;  // percent of one core over the interval
    std::uint64_t memory = 0;
    std::optional<double> power;  // watts; none when no process reports energy
    int processCount = 0;
    int instances = 1;

    bool operator==(const AppUsage&) const = default;

    // The current processes grouped by owner, over `elapsed` seconds since `previous`; empty when
    // `elapsed` is not positive. Rows stand in ascending order of the owning pid.
    static std::vector<AppUsage> grouped(const std::vector<platform::ProcessReading>& previous,
                                         const std::vector<platform::ProcessReading>& current,
                                         const std::map<std::int32_t, platform::ProcessOwner>& owners,
                                         double elapsed);
};

// The order of the top-apps list.
enum class SystemRanking { cpu, memory, energy };

// "cpu", "memory", "energy" (exactly); every other text gives none.
std::optional<SystemRanking> systemRankingFromRaw(std::string_view raw);
std::string_view systemRankingRaw(SystemRanking ranking);
inline constexpr SystemRanking kAllSystemRankings[] = {SystemRanking::cpu, SystemRanking::memory,
                                                       SystemRanking::energy};
// The figure `ranking` orders rows by: CPU percent, memory bytes, watts (0 without).
double rankingMetric(SystemRanking ranking, const AppUsage& row);
// Whether `a` comes before `b` in `ranking`'s order: the larger metric first, then the names in
// the file manager's order, then the lower id.
bool sortsBefore(SystemRanking ranking, const AppUsage& a, const AppUsage& b);

struct SystemSnapshot {
    std::optional<CPULoad> cpu;
    std::optional<double> gpu;
    std::optional<MemoryUsage> memory;
    std::optional<TransferRate> network;
    std::optional<TransferRate> disk;
    std::optional<StorageSpace> storage;
    std::vector<AppUsage> apps;
    // Percent of one core used outside the user's processes; present exactly with `cpu`.
    std::optional<double> systemProcessesCPU;
    std::vector<FanReading> fans;
    std::optional<double> power;
    ThermalLevel thermal = ThermalLevel::nominal;
    std::optional<WallTime> bootTime;

    bool operator==(const SystemSnapshot&) const = default;

    // The snapshot between `previous` (ignored unless it is earlier) and `current`.
    static SystemSnapshot between(const std::optional<SystemReading>& previous,
                                  const SystemReading& current);

    // At most `limit` rows, best first in `ranking`'s order; the CPU ranking adds the System
    // Processes row when `systemProcessesCPU` is known.
    std::vector<AppUsage> topApps(SystemRanking ranking, std::size_t limit) const;
};

}  // namespace korvane
