#include "platform/linux/system_reader_procfs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <unordered_map>

#include "platform/linux/files/applications/desktop_entries.h"
#include "platform/linux/files/applications/desktop_entry_command.h"
#include "platform/linux/files/internal/procfs_counters.h"
#include "platform/linux/files/xdg_data_folders.h"

namespace korvane::platform {
namespace fs = std::filesystem;

namespace {

// Storage is read at most once a minute.
constexpr double kStorageInterval = 60;
// Desktop files and process files are small; more is damage.
constexpr std::size_t kDesktopFileLimit = 256 << 10;

std::vector<fs::path> defaultApplicationFolders() {
    std::vector<fs::path> folders;
    for (const fs::path& data : xdgDataFolders())
        folders.push_back(data / "applications");
    return folders;
}

// What /proc/<pid>/stat says of a process: its name and the fields after it.
struct ProcessStat {
    std::string name;
    std::int32_t parent = 0;
    std::uint64_t cpuTicks = 0;
    std::uint64_t started = 0;
    std::uint64_t residentPages = 0;
};

std::optional<ProcessStat> parseProcessStat(std::string_view text) {
    // "pid (name) state ppid ..."; the name may hold spaces and parentheses, so it ends at the
    // last ')'.
    const auto open = text.find('(');
    const auto close = text.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return std::nullopt;
    ProcessStat stat;
    stat.name = std::string(text.substr(open + 1, close - open - 1));
    std::string_view rest = text.substr(close + 1);
    // Fields from the third on: utime is the 14th, stime the 15th, starttime the 22nd and rss
    // the 24th.
    std::uint64_t values[22] = {};
    int index = 3;
    while (index <= 24) {
        const auto start = rest.find_first_not_of(' ');
        if (start == std::string_view::npos)
            return std::nullopt;
        rest.remove_prefix(start);
        const auto end = std::min(rest.find(' '), rest.size());
        const std::string_view field = rest.substr(0, end);
        if (index == 4) {
            // A parent the field cannot name stays 0, which no process is.
            std::int32_t parent = 0;
            const auto [at, error] =
                std::from_chars(field.data(), field.data() + field.size(), parent);
            if (error == std::errc{} && at == field.data() + field.size())
                stat.parent = parent;
        }
        if (index >= 14) {
            std::int64_t value = 0;
            const auto [at, error] =
                std::from_chars(field.data(), field.data() + field.size(), value);
            if (error != std::errc{} || at != field.data() + field.size())
                return std::nullopt;
            values[index - 3] = value > 0 ? static_cast<std::uint64_t>(value) : 0;
        }
        rest.remove_prefix(end);
        ++index;
    }
    stat.cpuTicks = values[14 - 3] + values[15 - 3];
    stat.started = values[22 - 3];
    stat.residentPages = values[24 - 3];
    return stat;
}

// The app-....scope or app-...@....service unit a process runs in, from /proc/<pid>/cgroup; empty
// when it runs in none (a terminal's children, a session started without systemd).
std::string applicationUnit(std::string_view cgroup) {
    std::string unit;
    while (!cgroup.empty()) {
        const auto end = cgroup.find('\n');
        std::string_view line = cgroup.substr(0, end);
        if (line.substr(0, 3) == "0::") {
            line.remove_prefix(3);
            while (!line.empty()) {
                const auto slash = line.find('/');
                const std::string_view part = line.substr(0, slash);
                if (part.substr(0, 4) == "app-" &&
                    (part.ends_with(".scope") || part.ends_with(".service"))) {
                    unit = std::string(part);
                }
                if (slash == std::string_view::npos)
                    break;
                line.remove_prefix(slash + 1);
            }
        }
        if (end == std::string_view::npos)
            break;
        cgroup.remove_prefix(end + 1);
    }
    return unit;
}

std::string unescapedUnitName(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x') {
            unsigned value = 0;
            const auto [at, error] =
                std::from_chars(text.data() + i + 2, text.data() + i + 4, value, 16);
            if (error == std::errc{} && at == text.data() + i + 4 && value != 0) {
                out.push_back(static_cast<char>(value));
                i += 3;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// The desktop ids an application unit may stand for: "app-gnome-org.gnome.Terminal-1234.scope"
// gives "gnome-org.gnome.Terminal" and "org.gnome.Terminal" (the launcher's name first, the
// random part last, as systemd's desktop conventions write them).
std::vector<std::string> desktopIdCandidates(std::string_view unit) {
    unit.remove_prefix(4);
    if (unit.ends_with(".scope")) {
        unit.remove_suffix(6);
        const auto dash = unit.rfind('-');
        if (dash != std::string_view::npos)
            unit = unit.substr(0, dash);
    } else {
        unit.remove_suffix(8);
        unit = unit.substr(0, unit.find('@'));
    }
    std::vector<std::string> ids{unescapedUnitName(unit)};
    if (const auto dash = unit.find('-'); dash != std::string_view::npos)
        ids.push_back(unescapedUnitName(unit.substr(dash + 1)));
    return ids;
}

// The Name of a desktop file's [Desktop Entry] group; none when it has none.
std::optional<std::string> desktopEntryName(const fs::path& file) {
    const auto text = procfs::readSmallFile(file, kDesktopFileLimit);
    if (!text)
        return std::nullopt;
    std::string_view rest = *text;
    bool inEntry = false;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty() && line.front() == '[')
            inEntry = line == "[Desktop Entry]";
        else if (inEntry && line.substr(0, 5) == "Name=" && line.size() > 5)
            return std::string(line.substr(5));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return std::nullopt;
}

}  // namespace

struct SystemReaderProcfs::State {
    // One run of a process: a reused pid is another key.
    struct ProcessKey {
        std::int32_t pid = 0;
        std::uint64_t started = 0;
        bool operator==(const ProcessKey&) const = default;
    };

    struct ProcessKeyHash {
        std::size_t operator()(const ProcessKey& key) const {
            return std::hash<std::uint64_t>()(key.started * 1000003u ^
                                              static_cast<std::uint32_t>(key.pid));
        }
    };

    fs::path root;
    unsigned uid = 0;
    std::vector<fs::path> applicationFolders;
    std::uint64_t pageSize = 4096;
    std::uint64_t nanosecondsPerTick = 10'000'000;

    std::optional<std::vector<CPUCoreKind>> coreKinds;
    std::optional<WallTime> bootTime;
    std::optional<StorageSpace> storage;
    std::optional<double> storageReadAt;
    // Per run of a process: its application unit (read once) and its owner's description.
    std::unordered_map<ProcessKey, std::string, ProcessKeyHash> units;
    std::unordered_map<ProcessKey, ProcessOwner, ProcessKeyHash> owners;
    // Desktop ids already looked up: their name and file, or none.
    std::unordered_map<std::string, std::optional<ProcessOwner>> desktopEntries;
    // The installed entries, read once when a program outside an application unit is first
    // named, and the programs already looked up among them.
    std::optional<DesktopEntries> entries;
    std::unordered_map<std::string, std::optional<ProcessOwner>> programEntries;

    std::optional<double> uptime() const {
        const auto text = procfs::readSmallFile(root / "proc/uptime", 256);
        if (!text)
            return std::nullopt;
        const std::string_view first = std::string_view(*text).substr(0, text->find(' '));
        double value = 0;
        const auto [at, error] = std::from_chars(first.data(), first.data() + first.size(), value);
        if (error != std::errc{} || at != first.data() + first.size())
            return std::nullopt;
        return value;
    }

    std::optional<StorageSpace> storageSpace() const {
        struct statvfs volume {};
        if (::statvfs(root.c_str(), &volume) != 0 || volume.f_blocks == 0)
            return std::nullopt;
        return StorageSpace{
            .total = static_cast<std::int64_t>(volume.f_blocks * volume.f_frsize),
            .available = static_cast<std::int64_t>(volume.f_bavail * volume.f_frsize)};
    }

    // The user's processes, with the unit each runs in (into `runUnits`, by pid).
    std::vector<ProcessReading> processes(std::unordered_map<std::int32_t, std::string>& runUnits) {
        std::vector<ProcessReading> list;
        const fs::path proc = root / "proc";
        const int folder = ::open(proc.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            return list;
        std::unordered_map<ProcessKey, std::string, ProcessKeyHash> seenUnits;
        std::unordered_map<std::int32_t, std::int32_t> parents;
        std::error_code error;
        for (fs::directory_iterator it(proc, error), end; !error && it != end;
             it.increment(error)) {
            const std::string name = it->path().filename().string();
            std::int32_t pid = 0;
            const auto [at, bad] = std::from_chars(name.data(), name.data() + name.size(), pid);
            if (bad != std::errc{} || at != name.data() + name.size() || pid <= 0)
                continue;
            struct stat owner {};
            if (::fstatat(folder, name.c_str(), &owner, 0) != 0 || owner.st_uid != uid)
                continue;
            // A process that exits while it is read leaves no file behind: it is left out.
            const auto statText = procfs::readSmallFile(proc / name / "stat", 4096);
            const auto stat = statText ? parseProcessStat(*statText) : std::nullopt;
            if (!stat)
                continue;
            const ProcessKey key{pid, stat->started};
            auto unit = units.find(key);
            std::string runUnit;
            if (unit != units.end()) {
                runUnit = unit->second;
            } else {
                const auto cgroup = procfs::readSmallFile(proc / name / "cgroup", 64 << 10);
                runUnit = cgroup ? applicationUnit(*cgroup) : std::string();
            }
            seenUnits.emplace(key, runUnit);
            runUnits[pid] = runUnit;
            parents[pid] = stat->parent;
            list.push_back(ProcessReading{
                .pid = pid,
                .owner = pid,
                .started = stat->started,
                .cpuTime = stat->cpuTicks * nanosecondsPerTick,
                .energy = 0,
                .footprint = stat->residentPages * pageSize,
            });
            commNames[pid] = stat->name;
        }
        ::close(folder);
        units = std::move(seenUnits);
        // The processes of one application unit belong to its first process.
        std::unordered_map<std::string, const ProcessReading*> firsts;
        for (const ProcessReading& process : list) {
            const std::string& runUnit = runUnits[process.pid];
            if (runUnit.empty())
                continue;
            auto [first, made] = firsts.try_emplace(runUnit, &process);
            if (!made &&
                (process.started < first->second->started ||
                 (process.started == first->second->started && process.pid < first->second->pid))) {
                first->second = &process;
            }
        }
        for (ProcessReading& process : list) {
            const std::string& runUnit = runUnits[process.pid];
            if (!runUnit.empty())
                process.owner = firsts[runUnit]->pid;
        }
        ownByLaunchingCopies(list, runUnits, parents);
        return list;
    }

    // Outside an application unit, a process started by another of the same program (a browser's
    // content processes, started by the browser) belongs to the first of that line: one program
    // run once is one application, however many processes it starts.
    void ownByLaunchingCopies(std::vector<ProcessReading>& list,
                              const std::unordered_map<std::int32_t, std::string>& runUnits,
                              const std::unordered_map<std::int32_t, std::int32_t>& parents) {
        std::unordered_map<std::int32_t, fs::path> programs;
        for (const ProcessReading& process : list) {
            if (!runUnits.at(process.pid).empty())
                continue;
            std::error_code error;
            fs::path program =
                fs::read_symlink(root / "proc" / std::to_string(process.pid) / "exe", error);
            if (!error && !program.empty())
                programs.emplace(process.pid, std::move(program));
        }
        for (ProcessReading& process : list) {
            const auto own = programs.find(process.pid);
            if (own == programs.end())
                continue;
            std::int32_t owner = process.pid;
            // Bounded: a reading taken while pids are reused may show a loop.
            for (int step = 0; step < 64; ++step) {
                const auto parent = parents.find(owner);
                if (parent == parents.end())
                    break;
                const auto launcher = programs.find(parent->second);
                if (launcher == programs.end() || launcher->second != own->second ||
                    parent->second == process.pid)
                    break;
                owner = parent->second;
            }
            process.owner = owner;
        }
    }

    std::optional<ProcessOwner> desktopEntry(const std::string& id) {
        if (const auto known = desktopEntries.find(id); known != desktopEntries.end())
            return known->second;
        std::optional<ProcessOwner> entry;
        if (id.find('/') == std::string::npos && !id.empty() && id[0] != '.') {
            for (const fs::path& folder : applicationFolders) {
                const fs::path file = folder / (id + ".desktop");
                if (auto name = desktopEntryName(file)) {
                    entry = ProcessOwner{std::move(*name), file.string()};
                    break;
                }
            }
        }
        desktopEntries.emplace(id, entry);
        return entry;
    }

    // The installed application that runs as `program` alone (its Exec= names it and nothing
    // more but the files it opens), the entry whose id names it first: "mousepad" is Mousepad's,
    // "firefox-esr" Firefox's. Entries run in a terminal and those kept off the menus are left
    // out, and so is a command that hands its program more (an interpreter given a script is no
    // application of its own); none when no entry is left.
    std::optional<ProcessOwner> desktopEntryRunning(const std::string& program) {
        if (const auto known = programEntries.find(program); known != programEntries.end())
            return known->second;
        if (!entries)
            entries.emplace(applicationFolders);
        const DesktopEntry* chosen = nullptr;
        for (const DesktopEntry& entry : entries->all()) {
            if (entry.terminal || entry.noDisplay || entry.program != program)
                continue;
            const auto command = desktopEntryCommand(entry.exec, {});
            if (!command || command->size() != 1)
                continue;
            const bool named = entry.id == program || entry.id.ends_with("." + program);
            if (!chosen || (named && chosen->id != program && !chosen->id.ends_with("." + program)))
                chosen = &entry;
        }
        std::optional<ProcessOwner> owner;
        if (chosen)
            owner = ProcessOwner{chosen->name, chosen->file};
        programEntries.emplace(program, owner);
        return owner;
    }

    ProcessOwner processOwner(std::int32_t pid, const std::string& unit) {
        if (!unit.empty()) {
            for (const std::string& id : desktopIdCandidates(unit)) {
                if (auto entry = desktopEntry(id))
                    return *entry;
            }
        }
        std::error_code error;
        const fs::path executable =
            fs::read_symlink(root / "proc" / std::to_string(pid) / "exe", error);
        if (!error && !executable.filename().empty()) {
            // A replaced executable reads "name (deleted)".
            std::string name = executable.filename().string();
            if (name.ends_with(" (deleted)"))
                name.resize(name.size() - 10);
            if (auto entry = desktopEntryRunning(name))
                return *entry;
            return ProcessOwner{name, std::nullopt};
        }
        if (const auto comm = commNames.find(pid); comm != commNames.end() && !comm->second.empty())
            return ProcessOwner{comm->second, std::nullopt};
        return ProcessOwner{std::to_string(pid), std::nullopt};
    }

    std::map<std::int32_t, ProcessOwner> ownersFor(
        const std::vector<ProcessReading>& list,
        const std::unordered_map<std::int32_t, std::string>& runUnits) {
        std::unordered_map<std::int32_t, const ProcessReading*> byPid;
        for (const ProcessReading& process : list)
            byPid.try_emplace(process.pid, &process);
        std::map<std::int32_t, ProcessOwner> result;
        std::unordered_map<ProcessKey, ProcessOwner, ProcessKeyHash> cache;
        for (const ProcessReading& process : list) {
            const auto owning = byPid.find(process.owner);
            const ProcessReading& owner = owning != byPid.end() ? *owning->second : process;
            if (result.contains(owner.pid))
                continue;
            const ProcessKey key{owner.pid, owner.started};
            auto cached = owners.find(key);
            ProcessOwner described;
            if (cached != owners.end()) {
                described = cached->second;
            } else {
                const auto unit = runUnits.find(owner.pid);
                described =
                    processOwner(owner.pid, unit != runUnits.end() ? unit->second : std::string());
            }
            result.emplace(owner.pid, described);
            cache.emplace(key, std::move(described));
        }
        owners = std::move(cache);
        return result;
    }

    // The names of this reading's processes, for owners that have no executable to read.
    std::unordered_map<std::int32_t, std::string> commNames;
};

SystemReaderProcfs::SystemReaderProcfs(fs::path root, std::optional<unsigned> uid,
                                       std::optional<std::vector<fs::path>> applicationFolders)
    : state_(std::make_unique<State>()) {
    state_->root = std::move(root);
    state_->uid = uid.value_or(::getuid());
    state_->applicationFolders =
        applicationFolders ? std::move(*applicationFolders) : defaultApplicationFolders();
    if (const long page = ::sysconf(_SC_PAGESIZE); page > 0)
        state_->pageSize = static_cast<std::uint64_t>(page);
    if (const long ticks = ::sysconf(_SC_CLK_TCK); ticks > 0)
        state_->nanosecondsPerTick = 1'000'000'000ull / static_cast<std::uint64_t>(ticks);
}

SystemReaderProcfs::~SystemReaderProcfs() = default;

SystemReading SystemReaderProcfs::read() {
    State& state = *state_;
    SystemReading reading;
    reading.time = state.uptime().value_or(0);

    const auto statText = procfs::readSmallFile(state.root / "proc/stat", 4 << 20);
    const procfs::StatFile stat = statText ? procfs::parseStat(*statText) : procfs::StatFile{};
    reading.cores = stat.cores;
    if (!state.coreKinds)
        state.coreKinds = procfs::coreKinds(state.root, reading.cores.size());
    if (!state.bootTime && stat.bootSeconds && *stat.bootSeconds > 0)
        state.bootTime = WallTime(std::chrono::seconds(*stat.bootSeconds));
    if (!state.storageReadAt || reading.time - *state.storageReadAt >= kStorageInterval) {
        state.storage = state.storageSpace();
        state.storageReadAt = reading.time;
    }

    state.commNames.clear();
    std::unordered_map<std::int32_t, std::string> runUnits;
    reading.processes = state.processes(runUnits);

    const auto meminfo = procfs::readSmallFile(state.root / "proc/meminfo");
    const auto pressure = procfs::readSmallFile(state.root / "proc/pressure/memory", 4096);
    if (meminfo)
        reading.memory = procfs::parseMemory(*meminfo, pressure.value_or(""), state.pageSize);
    reading.network = procfs::networkCounters(state.root);
    reading.disk = procfs::diskCounters(state.root);
    reading.gpu = procfs::gpuUtilization(state.root);
    reading.owners = state.ownersFor(reading.processes, runUnits);

    procfs::Sensors sensors = procfs::hwmonSensors(state.root);
    reading.fans = std::move(sensors.fans);
    reading.power = sensors.power;
    reading.thermal = procfs::thermalLevel(state.root);
    reading.coreKinds = state.coreKinds.value_or(std::vector<CPUCoreKind>{});
    reading.storage = state.storage;
    reading.bootTime = state.bootTime;
    return reading;
}

void SystemReaderProcfs::releaseSensors() {
    // The sensors are read afresh each time; nothing stays open between readings.
}

}  // namespace korvane::platform
