#include "platform/linux/files/internal/procfs_counters.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <map>
#include <system_error>

namespace korvane::platform::procfs {
namespace fs = std::filesystem;

namespace {

// The whitespace-separated fields of one line.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < line.size()) {
        const auto start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos)
            break;
        const auto end = line.find_first_of(" \t\r", start);
        out.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        at = end == std::string_view::npos ? line.size() : end;
    }
    return out;
}

template <class Visit>
void forEachLine(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        visit(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

template <class Number>
std::optional<Number> number(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<double> decimal(std::string_view text) {
    // from_chars for doubles is there in libstdc++ 12, and does not follow the locale.
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> readDecimal(const fs::path& path) {
    const auto text = readSmallFile(path, 256);
    if (!text)
        return std::nullopt;
    std::string_view value = *text;
    while (!value.empty() && (value.back() == '\n' || value.back() == ' '))
        value.remove_suffix(1);
    return decimal(value);
}

// The entries of a folder, sorted by name so that readings come in a stable order; empty when it
// cannot be listed.
std::vector<fs::path> sortedEntries(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(it->path());
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool pathExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

}  // namespace

std::optional<std::string> readSmallFile(const fs::path& path, std::size_t limit) {
    // Read in steps: the kernel's files say nothing of their size, and most are a few hundred
    // bytes, read many times a minute.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0)
        return std::nullopt;
    std::string content;
    std::size_t size = 0;
    while (size < limit) {
        content.resize(std::min(limit, std::max<std::size_t>(4096, size * 2)));
        const ssize_t got = ::read(file, content.data() + size, content.size() - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    ::close(file);
    content.resize(size);
    return content;
}

StatFile parseStat(std::string_view text) {
    StatFile stat;
    forEachLine(text, [&](std::string_view line) {
        const auto parts = fields(line);
        if (parts.empty())
            return;
        if (parts[0] == "btime" && parts.size() >= 2) {
            stat.bootSeconds = number<long long>(parts[1]);
            return;
        }
        // "cpuN user nice system idle iowait irq softirq steal ..."; the total line is "cpu".
        if (parts[0].size() <= 3 || parts[0].substr(0, 3) != "cpu" || parts.size() < 5 ||
            stat.cores.size() >= kMostCpus)
            return;
        std::uint64_t values[8] = {};
        for (std::size_t i = 1; i < parts.size() && i <= 8; ++i) {
            const auto value = number<std::uint64_t>(parts[i]);
            if (!value)
                return;
            values[i - 1] = *value;
        }
        // The counters are 64-bit here; the monitor keeps 32 bits and subtracts modulo 2^32.
        const auto low = [](std::uint64_t v) { return static_cast<std::uint32_t>(v); };
        stat.cores.push_back(CPUTicks{
            .user = low(values[0]),
            .system = low(values[2] + values[5] + values[6] + values[7]),
            .idle = low(values[3] + values[4]),
            .nice = low(values[1]),
        });
    });
    return stat;
}

std::optional<MemoryReading> parseMemory(std::string_view meminfo, std::string_view pressure,
                                         std::uint64_t pageSize) {
    if (pageSize == 0)
        return std::nullopt;
    std::map<std::string_view, std::uint64_t> kilobytes;
    forEachLine(meminfo, [&](std::string_view line) {
        const auto parts = fields(line);
        if (parts.size() < 2 || parts[0].empty() || parts[0].back() != ':')
            return;
        if (const auto value = number<std::uint64_t>(parts[1]))
            kilobytes[parts[0].substr(0, parts[0].size() - 1)] = *value;
    });
    const auto field = [&](std::string_view name) -> std::uint64_t {
        const auto found = kilobytes.find(name);
        return found == kilobytes.end() ? 0 : found->second;
    };
    const auto total = kilobytes.find("MemTotal");
    if (total == kilobytes.end() || total->second == 0)
        return std::nullopt;
    const auto pages = [&](std::uint64_t kb) { return kb * 1024 / pageSize; };
    const std::uint64_t shared = field("Shmem");
    const std::uint64_t fileBacked = field("Cached") + field("Buffers");

    MemoryReading memory;
    memory.pageSize = pageSize;
    memory.physical = total->second * 1024;
    memory.internalPages = pages(field("AnonPages") + shared);
    memory.externalPages = pages(fileBacked > shared ? fileBacked - shared : 0);
    memory.purgeablePages = 0;  // Linux keeps no figure of memory that may be dropped at once
    memory.wiredPages = pages(field("SUnreclaim") + field("KernelStack") + field("PageTables"));
    memory.compressorPages = pages(field("Zswap"));
    const std::uint64_t swapTotal = field("SwapTotal");
    const std::uint64_t swapFree = field("SwapFree");
    memory.swapUsed = (swapTotal > swapFree ? swapTotal - swapFree : 0) * 1024;

    // The share of the last ten seconds in which some (or every) task waited for memory.
    std::optional<double> someStall;
    std::optional<double> fullStall;
    forEachLine(pressure, [&](std::string_view line) {
        const auto parts = fields(line);
        if (parts.size() < 2 || parts[1].substr(0, 6) != "avg10=")
            return;
        const auto value = decimal(parts[1].substr(6));
        if (parts[0] == "some")
            someStall = value;
        else if (parts[0] == "full")
            fullStall = value;
    });
    if (someStall || fullStall) {
        memory.pressure = fullStall.value_or(0) >= 10   ? MemoryPressure::critical
                          : someStall.value_or(0) >= 10 ? MemoryPressure::warning
                                                        : MemoryPressure::normal;
    } else if (const auto available = kilobytes.find("MemAvailable");
               available != kilobytes.end()) {
        const double share =
            static_cast<double>(available->second) / static_cast<double>(total->second);
        memory.pressure = share < 0.05   ? MemoryPressure::critical
                          : share < 0.15 ? MemoryPressure::warning
                                         : MemoryPressure::normal;
    }
    return memory;
}

std::map<std::string, NetworkCounters> parseNetDev(std::string_view text) {
    std::map<std::string, NetworkCounters> counters;
    forEachLine(text, [&](std::string_view line) {
        const auto colon = line.find(':');
        if (colon == std::string_view::npos)
            return;
        const auto name = fields(line.substr(0, colon));
        const auto values = fields(line.substr(colon + 1));
        // received: bytes packets errs drop fifo frame compressed multicast; then sent: bytes ...
        if (name.size() != 1 || values.size() < 9)
            return;
        const auto received = number<std::uint64_t>(values[0]);
        const auto sent = number<std::uint64_t>(values[8]);
        if (received && sent)
            counters[std::string(name[0])] = NetworkCounters{*received, *sent};
    });
    return counters;
}

std::vector<std::size_t> parseCpuList(std::string_view text) {
    std::vector<std::size_t> cpus;
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.remove_suffix(1);
    while (!text.empty()) {
        const auto comma = text.find(',');
        const std::string_view range = text.substr(0, comma);
        const auto dash = range.find('-');
        const auto first = number<std::size_t>(range.substr(0, dash));
        const auto last =
            dash == std::string_view::npos ? first : number<std::size_t>(range.substr(dash + 1));
        // Bounded before the loop: a last processor of 2^64 - 1 would wrap the counter.
        if (!first || !last || *last < *first || *last >= kMostCpus ||
            cpus.size() + (*last - *first) >= kMostCpus)
            return {};
        for (std::size_t cpu = *first; cpu <= *last; ++cpu)
            cpus.push_back(cpu);
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    return cpus;
}

std::vector<CPUCoreKind> coreKinds(const fs::path& root, std::size_t count) {
    std::vector<CPUCoreKind> kinds(count, CPUCoreKind::unknown);
    const std::pair<const char*, CPUCoreKind> lists[] = {
        {"sys/devices/cpu_core/cpus", CPUCoreKind::performance},
        {"sys/devices/cpu_atom/cpus", CPUCoreKind::efficiency},
    };
    for (const auto& [file, kind] : lists) {
        const auto text = readSmallFile(root / file, 4096);
        if (!text)
            continue;
        for (const std::size_t cpu : parseCpuList(*text)) {
            if (cpu < count)
                kinds[cpu] = kind;
        }
    }
    return kinds;
}

std::map<std::string, NetworkCounters> networkCounters(const fs::path& root) {
    const auto text = readSmallFile(root / "proc/net/dev");
    if (!text)
        return {};
    auto counters = parseNetDev(*text);
    // Only interfaces with hardware behind them: no loopback, bridges, tunnels or containers.
    std::erase_if(counters, [&](const auto& entry) {
        return entry.first.find('/') != std::string::npos ||
               !pathExists(root / "sys/class/net" / entry.first / "device");
    });
    return counters;
}

std::optional<DiskCounters> diskCounters(const fs::path& root) {
    const auto text = readSmallFile(root / "proc/diskstats", 4 << 20);
    if (!text)
        return std::nullopt;
    std::optional<DiskCounters> disks;
    forEachLine(*text, [&](std::string_view line) {
        const auto parts = fields(line);
        // major minor name reads merged sectors-read ms writes merged sectors-written ...
        if (parts.size() < 10)
            return;
        std::string name(parts[2]);
        std::replace(name.begin(), name.end(), '/', '!');
        // Whole disks are in /sys/block, partitions not; virtual ones (loop, dm, zram) have no
        // device there.
        if (name.empty() || name[0] == '.' || !pathExists(root / "sys/block" / name / "device"))
            return;
        const auto read = number<std::uint64_t>(parts[5]);
        const auto written = number<std::uint64_t>(parts[9]);
        if (!read || !written)
            return;
        if (!disks)
            disks.emplace();
        disks->read += *read * 512;
        disks->written += *written * 512;
    });
    return disks;
}

std::optional<double> gpuUtilization(const fs::path& root) {
    std::optional<double> busiest;
    for (const fs::path& card : sortedEntries(root / "sys/class/drm")) {
        const auto percent = readDecimal(card / "device/gpu_busy_percent");
        if (!percent)
            continue;
        const double fraction = std::clamp(*percent / 100, 0.0, 1.0);
        busiest = std::max(busiest.value_or(0), fraction);
    }
    return busiest;
}

Sensors hwmonSensors(const fs::path& root) {
    constexpr std::size_t kMostFans = 8;
    Sensors sensors;
    for (const fs::path& chip : sortedEntries(root / "sys/class/hwmon")) {
        for (int index = 1; index <= 16 && sensors.fans.size() < kMostFans; ++index) {
            const std::string fan = "fan" + std::to_string(index);
            const auto rpm = readDecimal(chip / (fan + "_input"));
            if (!rpm)
                continue;
            sensors.fans.push_back(FanReading{.rpm = *rpm >= 0 ? *rpm : 0,
                                              .minimum = readDecimal(chip / (fan + "_min")),
                                              .maximum = readDecimal(chip / (fan + "_max"))});
        }
        for (int index = 1; index <= 8 && !sensors.power; ++index) {
            const std::string power = "power" + std::to_string(index);
            auto microwatts = readDecimal(chip / (power + "_input"));
            if (!microwatts)
                microwatts = readDecimal(chip / (power + "_average"));
            if (!microwatts)
                continue;
            const double watts = *microwatts / 1e6;
            if (watts >= 0 && watts < 2000)
                sensors.power = watts;
        }
    }
    return sensors;
}

ThermalLevel thermalLevel(const fs::path& root) {
    ThermalLevel level = ThermalLevel::nominal;
    for (const fs::path& zone : sortedEntries(root / "sys/class/thermal")) {
        if (zone.filename().string().rfind("thermal_zone", 0) != 0)
            continue;
        const auto temperature = readDecimal(zone / "temp");
        if (!temperature)
            continue;
        std::optional<double> passive;
        std::optional<double> hot;
        std::optional<double> critical;
        for (int trip = 0; trip < 16; ++trip) {
            const std::string name = "trip_point_" + std::to_string(trip);
            const auto type = readSmallFile(zone / (name + "_type"), 64);
            const auto at = readDecimal(zone / (name + "_temp"));
            if (!type || !at || *at <= 0)
                continue;
            const auto lowest = [&](std::optional<double>& kept) {
                kept = std::min(kept.value_or(*at), *at);
            };
            if (type->rfind("critical", 0) == 0)
                lowest(critical);
            else if (type->rfind("hot", 0) == 0)
                lowest(hot);
            else if (type->rfind("passive", 0) == 0)
                lowest(passive);
        }
        // Millidegrees Celsius; a zone without trip points is judged by common laptop limits.
        // Serious from where the kernel starts to throttle (passive cooling), fair in the ten
        // degrees below.
        const double t = *temperature;
        const double throttling = passive.value_or(hot.value_or(85000));
        ThermalLevel zoneLevel = ThermalLevel::nominal;
        if (t >= critical.value_or(95000))
            zoneLevel = ThermalLevel::critical;
        else if (t >= throttling)
            zoneLevel = ThermalLevel::serious;
        else if (t >= throttling - 10000)
            zoneLevel = ThermalLevel::fair;
        level = std::max(level, zoneLevel);
    }
    return level;
}

}  // namespace korvane::platform::procfs
