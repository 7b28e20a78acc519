#include "tools/system_monitor/system_snapshot.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/localized.h"
#include "core/text/text_normalize.h"
#include "core/text/text_search.h"

namespace korvane {
namespace {

using platform::ProcessOwner;
using platform::ProcessReading;

std::uint64_t saturatingDifference(std::uint64_t current, std::uint64_t previous) {
    return current > previous ? current - previous : 0;
}

// A group of processes under one owning process, while the apps list is made.
struct Group {
    ProcessReading owner;
    std::uint64_t cpuTime = 0;
    std::uint64_t energy = 0;
    std::uint64_t memory = 0;
    int count = 0;
};

MemoryUsage memoryUsage(const platform::MemoryReading& memory) {
    const std::uint64_t anonymous = saturatingDifference(memory.internalPages, memory.purgeablePages);
    return MemoryUsage{
        .physical = memory.physical,
        .app = anonymous * memory.pageSize,
        .wired = memory.wiredPages * memory.pageSize,
        .compressed = memory.compressorPages * memory.pageSize,
        .cached = (memory.externalPages + memory.purgeablePages) * memory.pageSize,
        .swapUsed = memory.swapUsed,
        .pressure = memory.pressure,
    };
}

}  // namespace

std::optional<CPULoad> CPULoad::between(const std::vector<CPUTicks>& previous,
                                        const std::vector<CPUTicks>& current,
                                        const std::vector<CPUCoreKind>& kinds) {
    if (current.empty() || previous.size() != current.size())
        return std::nullopt;
    CPULoad load;
    load.cores.reserve(current.size());
    double userSum = 0;
    double systemSum = 0;
    double allSum = 0;
    for (std::size_t i = 0; i < current.size(); ++i) {
        // Unsigned subtraction wraps, so a counter that passed 2^32 still gives its small step.
        const auto delta = [](std::uint32_t now, std::uint32_t before) {
            return static_cast<double>(static_cast<std::uint32_t>(now - before));
        };
        const double user = delta(current[i].user, previous[i].user) +
                            delta(current[i].nice, previous[i].nice);
        const double system = delta(current[i].system, previous[i].system);
        const double idle = delta(current[i].idle, previous[i].idle);
        const double busy = user + system;
        const double all = busy + idle;
        load.cores.push_back(all > 0 ? busy / all : 0);
        userSum += user;
        systemSum += system;
        allSum += all;
    }
    if (!(allSum > 0))
        return std::nullopt;
    load.total = (userSum + systemSum) / allSum;
    load.user = userSum / allSum;
    load.system = systemSum / allSum;
    load.kinds = kinds.size() == current.size()
                     ? kinds
                     : std::vector<CPUCoreKind>(current.size(), CPUCoreKind::unknown);
    return load;
}

std::vector<std::vector<std::size_t>> CPULoad::coreGroups() const {
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < cores.size(); ++i) {
        const CPUCoreKind kind = i < kinds.size() ? kinds[i] : CPUCoreKind::unknown;
        const CPUCoreKind before =
            i > 0 && i - 1 < kinds.size() ? kinds[i - 1] : CPUCoreKind::unknown;
        if (groups.empty() || kind != before)
            groups.emplace_back();
        groups.back().push_back(i);
    }
    return groups;
}

std::optional<TransferRate> TransferRate::between(
    const std::map<std::string, platform::NetworkCounters>& previous,
    const std::map<std::string, platform::NetworkCounters>& current, double elapsed) {
    if (!(elapsed > 0))
        return std::nullopt;
    std::uint64_t received = 0;
    std::uint64_t sent = 0;
    for (const auto& [name, counters] : current) {
        const auto before = previous.find(name);
        if (before == previous.end())
            continue;
        received += saturatingDifference(counters.received, before->second.received);
        sent += saturatingDifference(counters.sent, before->second.sent);
    }
    return TransferRate{static_cast<double>(received) / elapsed,
                        static_cast<double>(sent) / elapsed};
}

std::vector<AppUsage> AppUsage::grouped(const std::vector<ProcessReading>& previous,
                                        const std::vector<ProcessReading>& current,
                                        const std::map<std::int32_t, ProcessOwner>& owners,
                                        double elapsed) {
    if (!(elapsed > 0))
        return {};
    std::unordered_map<std::int32_t, const ProcessReading*> before;
    before.reserve(previous.size());
    for (const ProcessReading& process : previous)
        before.try_emplace(process.pid, &process);
    std::unordered_map<std::int32_t, const ProcessReading*> now;
    now.reserve(current.size());
    bool energyKnown = false;
    for (const ProcessReading& process : current) {
        now.try_emplace(process.pid, &process);
        energyKnown = energyKnown || process.energy != 0;
    }

    std::unordered_map<std::int32_t, Group> groups;
    groups.reserve(current.size());
    for (const ProcessReading& process : current) {
        const auto owning = now.find(process.owner);
        const ProcessReading& owner = owning != now.end() ? *owning->second : process;
        auto [entry, made] = groups.try_emplace(owner.pid, Group{.owner = owner});
        Group& group = entry->second;
        group.memory += process.footprint;
        group.count += 1;
        const auto earlier = before.find(process.pid);
        if (earlier != before.end() && earlier->second->started == process.started) {
            group.cpuTime += saturatingDifference(process.cpuTime, earlier->second->cpuTime);
            group.energy += saturatingDifference(process.energy, earlier->second->energy);
        }
    }
    std::vector<const Group*> ordered;
    ordered.reserve(groups.size());
    for (const auto& [pid, group] : groups)
        ordered.push_back(&group);
    std::sort(ordered.begin(), ordered.end(),
              [](const Group* a, const Group* b) { return a->owner.pid < b->owner.pid; });

    std::vector<AppUsage> rows;
    rows.reserve(ordered.size());
    // Merged rows of plain processes, by the canonically composed form of their name.
    std::unordered_map<std::string, std::size_t> processRows;
    for (const Group* group : ordered) {
        const auto known = owners.find(group->owner.pid);
        AppUsage row;
        row.id = fmt::format("{}-{}", group->owner.pid, group->owner.started);
        row.name = known != owners.end() ? known->second.name : std::to_string(group->owner.pid);
        row.bundleURL = known != owners.end() ? known->second.bundleURL : std::nullopt;
        row.kind = row.bundleURL ? Kind::app : Kind::process;
        row.cpu = static_cast<double>(group->cpuTime) / (elapsed * 1e9) * 100;
        row.memory = group->memory;
        if (energyKnown)
            row.power = static_cast<double>(group->energy) / elapsed / 1e9;
        row.processCount = group->count;
        row.instances = 1;
        if (row.kind == Kind::app) {
            rows.push_back(std::move(row));
            continue;
        }
        const std::string key = normalizeText(row.name, NormalizationForm::Nfc);
        const auto merged = processRows.find(key);
        if (merged == processRows.end()) {
            row.id = "process:" + row.name;
            processRows.emplace(key, rows.size());
            rows.push_back(std::move(row));
            continue;
        }
        AppUsage& into = rows[merged->second];
        into.cpu += row.cpu;
        into.memory += row.memory;
        if (energyKnown)
            into.power = into.power.value_or(0) + row.power.value_or(0);
        into.processCount += row.processCount;
        into.instances += 1;
    }
    return rows;
}

double rankingMetric(SystemRanking ranking, const AppUsage& row) {
    switch (ranking) {
        case SystemRanking::cpu:
            return row.cpu;
        case SystemRanking::memory:
            return static_cast<double>(row.memory);
        case SystemRanking::energy:
            return row.power.value_or(0);
    }
    return 0;
}

std::optional<SystemRanking> systemRankingFromRaw(std::string_view raw) {
    for (const SystemRanking ranking : kAllSystemRankings) {
        if (systemRankingRaw(ranking) == raw)
            return ranking;
    }
    return std::nullopt;
}

std::string_view systemRankingRaw(SystemRanking ranking) {
    switch (ranking) {
        case SystemRanking::cpu:
            return "cpu";
        case SystemRanking::memory:
            return "memory";
        case SystemRanking::energy:
            return "energy";
    }
    return "cpu";
}

bool sortsBefore(SystemRanking ranking, const AppUsage& a, const AppUsage& b) {
    const double left = rankingMetric(ranking, a);
    const double right = rankingMetric(ranking, b);
    if (left != right)
        return left > right;
    // The file manager's order: case set aside, runs of digits by their value.
    const int names = compareText(foldCase(a.name), foldCase(b.name));
    if (names != 0)
        return names < 0;
    // Code point order of UTF-8 bytes is the order of their scalar values.
    return normalizeText(a.id, NormalizationForm::Nfc) < normalizeText(b.id, NormalizationForm::Nfc);
}

SystemSnapshot SystemSnapshot::between(const std::optional<SystemReading>& previous,
                                       const SystemReading& current) {
    SystemSnapshot snapshot;
    snapshot.gpu = current.gpu;
    snapshot.storage = current.storage;
    snapshot.fans = current.fans;
    snapshot.power = current.power;
    snapshot.thermal = current.thermal;
    snapshot.bootTime = current.bootTime;
    if (current.memory)
        snapshot.memory = memoryUsage(*current.memory);

    const double elapsed = previous ? current.time - previous->time : 0;
    if (!previous || !(elapsed > 0))
        return snapshot;
    snapshot.cpu = CPULoad::between(previous->cores, current.cores, current.coreKinds);
    snapshot.network = TransferRate::between(previous->network, current.network, elapsed);
    if (previous->disk && current.disk) {
        snapshot.disk = TransferRate{
            static_cast<double>(saturatingDifference(current.disk->read, previous->disk->read)) /
                elapsed,
            static_cast<double>(
                saturatingDifference(current.disk->written, previous->disk->written)) /
                elapsed};
    }
    snapshot.apps = AppUsage::grouped(previous->processes, current.processes, current.owners,
                                      elapsed);
    if (snapshot.cpu) {
        double cores = 0;
        for (const double core : snapshot.cpu->cores)
            cores += core;
        double apps = 0;
        for (const AppUsage& row : snapshot.apps)
            apps += row.cpu;
        const double outside = cores * 100 - apps;
        snapshot.systemProcessesCPU = outside > 0 ? outside : 0;
    }
    return snapshot;
}

std::vector<AppUsage> SystemSnapshot::topApps(SystemRanking ranking, std::size_t limit) const {
    if (limit == 0)
        return {};
    std::vector<AppUsage> rows = apps;
    if (ranking == SystemRanking::cpu && systemProcessesCPU) {
        rows.push_back(AppUsage{
            .id = "system",
            .name = localized("SystemSnapshot", "System Processes"),
            .bundleURL = std::nullopt,
            .kind = AppUsage::Kind::systemProcesses,
            .cpu = *systemProcessesCPU,
            .memory = 0,
            .power = std::nullopt,
            .processCount = 0,
            .instances = 1,
        });
    }
    const std::size_t count = std::min(limit, rows.size());
    std::partial_sort(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(count), rows.end(),
                      [ranking](const AppUsage& a, const AppUsage& b) {
                          return sortsBefore(ranking, a, b);
                      });
    rows.resize(count);
    return rows;
}

}  // namespace korvane
