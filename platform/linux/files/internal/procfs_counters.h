#pragma once

// The kernel's counter files read into the system monitor's reading
// (platform/system/system_reading.h), for SystemReaderProcfs. Each reader takes the root folder the
// files lie under and leaves its part empty when a file is missing or holds unexpected fields. Any
// thread.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/system_reading.h"

namespace korvane::platform::procfs {

// The file's content, at most `limit` bytes; none when it cannot be opened.
std::optional<std::string> readSmallFile(const std::filesystem::path& path,
                                         std::size_t limit = 1 << 20);

// The most processors the kernel may have (its NR_CPUS is 8192 at most).
inline constexpr std::size_t kMostCpus = 8192;

struct StatFile {
    std::vector<CPUTicks> cores;
    std::optional<long long> bootSeconds;  // btime
};
// /proc/stat: the "cpuN" lines (the total line left out, kMostCpus at most) and btime.
StatFile parseStat(std::string_view text);

// /proc/meminfo and /proc/pressure/memory (empty when the kernel keeps none) into a reading with
// pages of `pageSize` bytes; none without MemTotal.
std::optional<MemoryReading> parseMemory(std::string_view meminfo, std::string_view pressure,
                                         std::uint64_t pageSize);

// Every row of /proc/net/dev.
std::map<std::string, NetworkCounters> parseNetDev(std::string_view text);

// The core kinds from the hybrid CPU lists ("0-7,16"); all unknown where the machine has none.
std::vector<CPUCoreKind> coreKinds(const std::filesystem::path& root, std::size_t count);
// A kernel CPU list such as "0-3,8,10-11": the processors it names, in its order. Empty when it
// is malformed, names a processor from kMostCpus on ("18446744073709551615" included) or names
// more than kMostCpus in all.
std::vector<std::size_t> parseCpuList(std::string_view text);

std::map<std::string, NetworkCounters> networkCounters(const std::filesystem::path& root);
std::optional<DiskCounters> diskCounters(const std::filesystem::path& root);
std::optional<double> gpuUtilization(const std::filesystem::path& root);

struct Sensors {
    std::vector<FanReading> fans;
    std::optional<double> power;
};
// The hwmon fans (at most 8) and the first power figure in watts (0 up to 2000).
Sensors hwmonSensors(const std::filesystem::path& root);
ThermalLevel thermalLevel(const std::filesystem::path& root);

}  // namespace korvane::platform::procfs
