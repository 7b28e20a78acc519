#pragma once

// SystemReading: one reading of the machine for the system monitor, as the system reader makes it
// (platform/system/system_reader.h): cumulative counters, instantaneous values and the user's
// processes. Only differences between two readings mean anything; the monitor's snapshot
// (tools/system_monitor/system_snapshot.h) turns two of them into loads and rates. Plain values,
// compared memberwise, safe to hand from the reader's queue to the main thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/time/clock.h"

namespace korvane::platform {

// The cumulative ticks of one logical CPU since boot; 32-bit counters that wrap around.
struct CPUTicks {
    std::uint32_t user = 0;
    std::uint32_t system = 0;
    std::uint32_t idle = 0;
    std::uint32_t nice = 0;

    bool operator==(const CPUTicks&) const = default;
};

enum class CPUCoreKind { efficiency, performance, unknown };

// The platform's memory-pressure level numbers.
enum class MemoryPressure { normal = 1, warning = 2, critical = 4 };
// 1, 2 and 4 give the three levels; every other number gives none.
std::optional<MemoryPressure> memoryPressureFromRaw(int raw);

// The machine's memory, in pages of `pageSize` bytes (but `physical` and `swapUsed`, in bytes).
struct MemoryReading {
    std::uint64_t pageSize = 0;
    std::uint64_t physical = 0;
    std::uint64_t internalPages = 0;    // anonymous pages
    std::uint64_t externalPages = 0;    // file-backed pages
    std::uint64_t purgeablePages = 0;   // pages the system may drop at once
    std::uint64_t wiredPages = 0;       // pages the kernel keeps
    std::uint64_t compressorPages = 0;  // pages held compressed
    std::uint64_t swapUsed = 0;
    MemoryPressure pressure = MemoryPressure::normal;

    bool operator==(const MemoryReading&) const = default;
};

// One process of the current user. `pid` and `started` together name one run of a process, so a
// reused pid is another process.
struct ProcessReading {
    std::int32_t pid = 0;
    // The process responsible for this one (the application it runs for); `pid` when itself.
    std::int32_t owner = 0;
    std::uint64_t started = 0;
    std::uint64_t cpuTime = 0;    // nanoseconds of user and system time since the start
    std::uint64_t energy = 0;     // nanojoules billed to the process; 0 where none is known
    std::uint64_t footprint = 0;  // bytes of physical memory

    bool operator==(const ProcessReading&) const = default;
};

// The application a process belongs to: its name (or the process's name) and, for an installed
// application, its desktop file.
struct ProcessOwner {
    std::string name;
    std::optional<std::string> bundleURL;

    bool operator==(const ProcessOwner&) const = default;
};

struct NetworkCounters {
    std::uint64_t received = 0;
    std::uint64_t sent = 0;

    bool operator==(const NetworkCounters&) const = default;
};

struct DiskCounters {
    std::uint64_t read = 0;
    std::uint64_t written = 0;

    bool operator==(const DiskCounters&) const = default;
};

struct FanReading {
    double rpm = 0;
    std::optional<double> minimum;
    std::optional<double> maximum;

    bool operator==(const FanReading&) const = default;
};

// Ordered by their numbers: nominal is the lowest.
enum class ThermalLevel { nominal = 0, fair = 1, serious = 2, critical = 3 };
// 0...3 give the four levels; every other number gives none.
std::optional<ThermalLevel> thermalLevelFromRaw(int raw);

// The start-up volume's capacity and what is available on it, in bytes.
struct StorageSpace {
    std::int64_t total = 0;
    std::int64_t available = 0;

    bool operator==(const StorageSpace&) const = default;
};

struct SystemReading {
    double time = 0;  // seconds since the system started
    std::vector<CPUTicks> cores;
    // The kind of each core; empty or of another length when the kinds are unknown.
    std::vector<CPUCoreKind> coreKinds;
    std::optional<MemoryReading> memory;
    std::map<std::string, NetworkCounters> network;  // by interface name
    std::optional<DiskCounters> disk;
    std::optional<double> gpu;  // the busiest accelerator's use, 0...1
    std::vector<ProcessReading> processes;
    std::map<std::int32_t, ProcessOwner> owners;  // by the owning process's id
    std::vector<FanReading> fans;
    std::optional<double> power;  // watts
    ThermalLevel thermal = ThermalLevel::nominal;
    std::optional<StorageSpace> storage;
    std::optional<WallTime> bootTime;

    bool operator==(const SystemReading&) const = default;
};

}  // namespace korvane::platform
