#pragma once

// Readings of sample machines for the System Monitor's views: the pictures of its page and widgets
// and the benchmarks that draw them.

#include <chrono>
#include <cmath>
#include <cstddef>
#include <string>

#include "tools/system_monitor/system_history.h"
#include "tools/system_monitor/system_snapshot.h"

namespace korvane::app {

// A machine of eight cores (measuring: before its first reading shows), or of 64 cores of two
// kinds with a GPU, power readings and fans.
enum class SampleMachine { measuring, fewCores, manyCores };

// The machine's readings at `now`: its cores at work, memory, transfers, storage and four apps.
inline SystemSnapshot sampleSystemSnapshot(SampleMachine machine, WallTime now) {
    SystemSnapshot snapshot;
    const std::size_t cores = machine == SampleMachine::manyCores ? 64 : 8;
    CPULoad load;
    for (std::size_t i = 0; i < cores; ++i) {
        load.cores.push_back(0.08 + 0.8 * std::fabs(std::sin(static_cast<double>(i) * 1.7)));
        load.kinds.push_back(machine == SampleMachine::manyCores && i < 16 ? CPUCoreKind::efficiency
                             : machine == SampleMachine::manyCores ? CPUCoreKind::performance
                                                                   : CPUCoreKind::unknown);
    }
    load.total = 0.34;
    load.user = 0.24;
    load.system = 0.10;
    snapshot.cpu = load;
    snapshot.thermal =
        machine == SampleMachine::manyCores ? ThermalLevel::fair : ThermalLevel::nominal;
    snapshot.memory = MemoryUsage{.physical = 16ull << 30,
                                  .app = 6ull << 30,
                                  .wired = 2ull << 30,
                                  .compressed = 1ull << 29,
                                  .cached = 5ull << 30,
                                  .swapUsed = 300ull << 20,
                                  .pressure = platform::MemoryPressure::normal};
    snapshot.network = TransferRate{1'234'567, 84'000};
    snapshot.disk = TransferRate{2'400'000, 640'000};
    snapshot.storage = StorageSpace{
        512'000'000'000, machine == SampleMachine::manyCores ? 18'000'000'000 : 201'000'000'000};
    if (machine == SampleMachine::manyCores) {
        snapshot.gpu = 0.42;
        snapshot.power = 48.5;
        snapshot.fans = {FanReading{1850, 1200, 5200}, FanReading{.rpm = 60}};
    }
    snapshot.apps = {
        AppUsage{.id = "2210-88",
                 .name = "Firefox",
                 .bundleURL = std::string("firefox.desktop"),
                 .kind = AppUsage::Kind::app,
                 .cpu = 48.2,
                 .memory = 1900ull << 20,
                 .processCount = 9},
        AppUsage{.id = "3100-90",
                 .name = "Mousepad",
                 .bundleURL = std::string("mousepad.desktop"),
                 .kind = AppUsage::Kind::app,
                 .cpu = 3.1,
                 .memory = 80ull << 20,
                 .processCount = 1},
        AppUsage{.id = "process:python3",
                 .name = "python3",
                 .cpu = 22.6,
                 .memory = 640ull << 20,
                 .processCount = 3,
                 .instances = 3},
        AppUsage{.id = "process:xterm",
                 .name = "xterm",
                 .cpu = 0.4,
                 .memory = 12ull << 20,
                 .processCount = 2},
    };
    snapshot.systemProcessesCPU = 12.5;
    snapshot.bootTime = now - std::chrono::hours(27) - std::chrono::minutes(14);
    return snapshot;
}

// A minute and a half of the machine's history, a point every 2 s.
inline SystemHistory sampleSystemHistory(SampleMachine machine) {
    SystemHistory history;
    for (int i = 0; i <= 45; ++i) {
        const double t = 1000 + i * 2;
        SystemHistory::Point point{.time = t};
        point.cpu = 0.25 + 0.15 * std::sin(i / 4.0);
        point.received = 600'000 + 500'000 * std::sin(i / 3.0);
        point.sent = 70'000 + 30'000 * std::cos(i / 5.0);
        if (machine == SampleMachine::manyCores)
            point.power = 40 + 10 * std::sin(i / 6.0);
        history.append(point);
    }
    return history;
}

}  // namespace korvane::app
