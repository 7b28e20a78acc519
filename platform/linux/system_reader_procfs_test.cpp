#include "platform/linux/system_reader_procfs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <map>

#include "core/files/atomic_file.h"
#include "platform/linux/files/internal/procfs_counters.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace {

namespace fs = std::filesystem;

std::string processStat(int pid, std::string_view name, int utime, int stime, int started,
                        int rssPages, int parent = 1) {
    // pid (comm) state ppid pgrp session tty tpgid flags minflt cminflt majflt cmajflt utime
    // stime cutime cstime priority nice threads itrealvalue starttime vsize rss ...
    return std::to_string(pid) + " (" + std::string(name) + ") S " + std::to_string(parent) +
           " 1 1 0 -1 0 0 0 0 0 " + std::to_string(utime) + " " + std::to_string(stime) +
           " 0 0 20 0 1 0 " + std::to_string(started) + " 1000 " + std::to_string(rssPages) +
           " 0 0 0\n";
}

class SystemReaderProcfsTest : public ::testing::Test {
protected:
    void write(const std::map<std::string, std::string>& files) {
        for (const auto& [path, content] : files)
            ASSERT_TRUE(writeFileAtomically(temp_.path() / path, content).ok()) << path;
    }
    void folder(const std::string& path) { fs::create_directories(temp_.path() / path); }
    SystemReaderProcfs reader() {
        return SystemReaderProcfs(temp_.path(), ::getuid(),
                                  std::vector<fs::path>{temp_.path() / "applications"});
    }

    testing::TempFolder temp_;
};

TEST_F(SystemReaderProcfsTest, ReadsAFullFixtureTree) {
    write({
        {"proc/uptime", "1234.50 999.0\n"},
        {"proc/stat",
         "cpu  10 20 30 40 50 0 0 0 0 0\ncpu0 1 2 3 4 5 6 7 8 0 0\ncpu1 10 0 5 100 0 0 0 0 0 0\n"
         "intr 1 2 3\nbtime 1700000000\nprocs_running 2\n"},
        {"proc/meminfo",
         "MemTotal:       16000000 kB\nMemFree:  1000 kB\nMemAvailable:   8000000 kB\n"
         "Buffers:            400 kB\nCached:          2000 kB\nSwapTotal:  1000 kB\n"
         "SwapFree:  600 kB\nAnonPages: 4000 kB\nShmem: 400 kB\nKernelStack: 40 kB\n"
         "PageTables: 40 kB\nSUnreclaim: 120 kB\nUnexpected field without value\n"},
        {"proc/pressure/memory",
         "some avg10=12.50 avg60=1.00 avg300=0.10 total=100\n"
         "full avg10=1.00 avg60=0.00 avg300=0.00 total=10\n"},
        {"proc/net/dev",
         "Inter-|   Receive                  |  Transmit\n"
         " face |bytes packets errs drop fifo frame compressed multicast|bytes\n"
         "    lo: 999 1 0 0 0 0 0 0 999 1 0 0 0 0 0 0\n"
         "  eth0: 5000 10 0 0 0 0 0 0 7000 12 0 0 0 0 0 0\n"
         "docker0: 1 1 0 0 0 0 0 0 1 1 0 0 0 0 0 0\n"},
        {"proc/diskstats",
         "   8       0 sda 100 0 2000 0 50 0 4000 0 0 0 0\n"
         "   8       1 sda1 100 0 2000 0 50 0 4000 0 0 0 0\n"
         "   7       0 loop0 1 0 99 0 1 0 99 0 0 0 0\n"},
        {"sys/devices/cpu_core/cpus", "0\n"},
        {"sys/devices/cpu_atom/cpus", "1\n"},
        {"sys/class/hwmon/hwmon0/fan1_input", "1850\n"},
        {"sys/class/hwmon/hwmon0/fan1_min", "600\n"},
        {"sys/class/hwmon/hwmon0/fan2_input", "-5\n"},
        {"sys/class/hwmon/hwmon0/fan2_max", "5000\n"},
        {"sys/class/hwmon/hwmon1/power1_average", "12500000\n"},
        {"sys/class/thermal/thermal_zone0/temp", "80000\n"},
        {"sys/class/thermal/thermal_zone0/trip_point_0_type", "passive\n"},
        {"sys/class/thermal/thermal_zone0/trip_point_0_temp", "85000\n"},
        {"proc/100/stat", processStat(100, "edit or (x)", 300, 100, 5000, 10)},
        {"proc/100/cgroup",
         "0::/user.slice/user-1000.slice/user@1000.service/app.slice/"
         "app-gnome-org.example.Editor-4242.scope\n"},
        {"proc/101/stat", processStat(101, "editor-helper", 50, 50, 5100, 20)},
        {"proc/101/cgroup",
         "0::/user.slice/user-1000.slice/user@1000.service/app.slice/"
         "app-gnome-org.example.Editor-4242.scope\n"},
        {"proc/200/stat", processStat(200, "tool", 1, 1, 6000, 1)},
        {"proc/200/cgroup", "0::/user.slice/user-1000.slice/session-2.scope\n"},
        {"proc/300/stat", "300 (broken) S garbage\n"},
        {"applications/org.example.Editor.desktop",
         "[Desktop Action New]\nName=New Window\n[Desktop Entry]\nType=Application\n"
         "Name=Example Editor\nName[de]=Beispiel\n"},
    });
    folder("sys/class/net/eth0/device");
    folder("sys/class/net/lo");
    folder("sys/block/sda/device");
    folder("sys/block/loop0");

    SystemReaderProcfs live = reader();
    const SystemReading reading = live.read();
    EXPECT_DOUBLE_EQ(reading.time, 1234.5);
    ASSERT_EQ(reading.cores.size(), 2u);
    EXPECT_EQ(reading.cores[0],
              (CPUTicks{.user = 1, .system = 3 + 6 + 7 + 8, .idle = 4 + 5, .nice = 2}));
    EXPECT_EQ(reading.coreKinds,
              (std::vector<CPUCoreKind>{CPUCoreKind::performance, CPUCoreKind::efficiency}));
    ASSERT_TRUE(reading.bootTime);
    EXPECT_EQ(reading.bootTime->time_since_epoch(), std::chrono::seconds(1700000000));

    ASSERT_TRUE(reading.memory);
    EXPECT_EQ(reading.memory->physical, 16000000ull * 1024);
    EXPECT_EQ(reading.memory->swapUsed, 400u * 1024);
    EXPECT_EQ(reading.memory->internalPages * reading.memory->pageSize, 4400u * 1024);
    EXPECT_EQ(reading.memory->externalPages * reading.memory->pageSize, 2000u * 1024);
    EXPECT_EQ(reading.memory->pressure, MemoryPressure::warning);

    EXPECT_EQ(reading.network, (std::map<std::string, NetworkCounters>{{"eth0", {5000, 7000}}}));
    EXPECT_EQ(reading.disk, (DiskCounters{2000 * 512, 4000 * 512}));
    ASSERT_EQ(reading.fans.size(), 2u);
    EXPECT_EQ(reading.fans[0], (FanReading{1850, 600, std::nullopt}));
    EXPECT_EQ(reading.fans[1], (FanReading{0, std::nullopt, 5000}));
    EXPECT_EQ(reading.power, 12.5);
    EXPECT_EQ(reading.thermal, ThermalLevel::fair);
    EXPECT_TRUE(reading.storage);

    // The unparsable process is left out; the helper belongs to the editor's first process.
    ASSERT_EQ(reading.processes.size(), 3u);
    std::map<int, ProcessReading> byPid;
    for (const auto& process : reading.processes)
        byPid[process.pid] = process;
    EXPECT_EQ(byPid[101].owner, 100);
    EXPECT_EQ(byPid[200].owner, 200);
    EXPECT_EQ(byPid[100].started, 5000u);
    EXPECT_EQ(byPid[100].cpuTime, 400u * (1'000'000'000ull / ::sysconf(_SC_CLK_TCK)));
    EXPECT_EQ(byPid[101].footprint, 20u * ::sysconf(_SC_PAGESIZE));
    ASSERT_EQ(reading.owners.size(), 2u);
    EXPECT_EQ(reading.owners.at(100).name, "Example Editor");
    EXPECT_EQ(reading.owners.at(100).bundleURL,
              (temp_.path() / "applications/org.example.Editor.desktop").string());
    // No application unit and no executable to read: the process's own name.
    EXPECT_EQ(reading.owners.at(200), (ProcessOwner{"tool", std::nullopt}));

    // A process that went away is gone at the next reading; the others stay.
    fs::remove_all(temp_.path() / "proc/200");
    const SystemReading next = live.read();
    EXPECT_EQ(next.processes.size(), 2u);
    EXPECT_FALSE(next.owners.contains(200));
}

// Outside an application unit (a desktop without systemd's app scopes) a process is the
// application whose desktop entry runs its executable alone, and the processes it starts of the
// same executable are its own; a terminal's entry, an entry kept off the menus and a command that
// hands an interpreter a script name no process.
TEST_F(SystemReaderProcfsTest, AProcessOutsideAUnitIsTheApplicationThatRunsItsExecutable) {
    write({
        {"proc/400/stat", processStat(400, "mousepad", 10, 10, 7000, 5)},
        {"proc/500/stat", processStat(500, "firefox-esr", 40, 10, 7100, 50)},
        {"proc/501/stat", processStat(501, "Web Content", 30, 5, 7200, 40, 500)},
        {"proc/502/stat", processStat(502, "Web Content", 20, 5, 7300, 30, 501)},
        {"proc/600/stat", processStat(600, "python3", 5, 5, 7400, 9)},
        {"proc/700/stat", processStat(700, "vim", 1, 1, 7500, 2)},
        {"proc/800/stat", processStat(800, "helper", 1, 1, 7600, 2, 500)},
        {"applications/org.xfce.mousepad.desktop",
         "[Desktop Entry]\nType=Application\nName=Mousepad\nExec=mousepad %U\n"},
        {"applications/org.xfce.mousepad-settings.desktop",
         "[Desktop Entry]\nType=Application\nName=Mousepad Settings\nExec=mousepad\n"
         "NoDisplay=true\n"},
        {"applications/firefox-esr.desktop",
         "[Desktop Entry]\nType=Application\nName=Firefox\n"
         "Exec=/usr/lib/firefox-esr/firefox-esr %u\n"},
        {"applications/tool.desktop",
         "[Desktop Entry]\nType=Application\nName=A Tool\nExec=python3 /opt/tool.py\n"},
        {"applications/vim.desktop",
         "[Desktop Entry]\nType=Application\nName=Vim\nExec=vim %F\nTerminal=true\n"},
    });
    const std::pair<const char*, const char*> programs[] = {
        {"proc/400/exe", "/usr/bin/mousepad"},
        {"proc/500/exe", "/usr/lib/firefox-esr/firefox-esr"},
        {"proc/501/exe", "/usr/lib/firefox-esr/firefox-esr"},
        {"proc/502/exe", "/usr/lib/firefox-esr/firefox-esr"},
        {"proc/600/exe", "/usr/bin/python3.11"},
        {"proc/700/exe", "/usr/bin/vim"},
        {"proc/800/exe", "/usr/bin/helper"},
    };
    for (const auto& [link, target] : programs)
        fs::create_symlink(target, temp_.path() / link);
    // The python process runs a program named python3 where the entry names python3 too.
    fs::remove(temp_.path() / "proc/600/exe");
    fs::create_symlink("/usr/bin/python3", temp_.path() / "proc/600/exe");

    const SystemReading reading = reader().read();
    std::map<int, ProcessReading> byPid;
    for (const auto& process : reading.processes)
        byPid[process.pid] = process;
    ASSERT_EQ(byPid.size(), 7u);
    EXPECT_EQ(byPid[501].owner, 500) << "started by the browser";
    EXPECT_EQ(byPid[502].owner, 500) << "started by a process the browser started";
    EXPECT_EQ(byPid[800].owner, 800) << "another program the browser started is its own";

    const auto app = [&](const char* name, const char* file) {
        return ProcessOwner{name, (temp_.path() / "applications" / file).string()};
    };
    EXPECT_EQ(reading.owners.at(400), app("Mousepad", "org.xfce.mousepad.desktop"));
    EXPECT_EQ(reading.owners.at(500), app("Firefox", "firefox-esr.desktop"));
    EXPECT_FALSE(reading.owners.contains(501));
    EXPECT_EQ(reading.owners.at(600), (ProcessOwner{"python3", std::nullopt}));
    EXPECT_EQ(reading.owners.at(700), (ProcessOwner{"vim", std::nullopt}));
    EXPECT_EQ(reading.owners.at(800), (ProcessOwner{"helper", std::nullopt}));
}

TEST_F(SystemReaderProcfsTest, AnEmptyTreeGivesAnEmptyReading) {
    const SystemReading reading = reader().read();
    EXPECT_TRUE(reading.cores.empty());
    EXPECT_FALSE(reading.memory);
    EXPECT_TRUE(reading.network.empty());
    EXPECT_FALSE(reading.disk);
    EXPECT_TRUE(reading.processes.empty());
    EXPECT_TRUE(reading.fans.empty());
    EXPECT_FALSE(reading.power);
    EXPECT_FALSE(reading.bootTime);
}

TEST(ProcfsCountersTest, MemoryPressureFromAvailableMemoryWhenThereIsNoPressureFile) {
    const struct {
        const char* available;
        MemoryPressure pressure;
    } cases[] = {{"500", MemoryPressure::normal},
                 {"100", MemoryPressure::warning},
                 {"40", MemoryPressure::critical}};
    for (const auto& item : cases) {
        const std::string meminfo =
            std::string("MemTotal: 1000 kB\nMemAvailable: ") + item.available + " kB\n";
        const auto memory = procfs::parseMemory(meminfo, "", 4096);
        ASSERT_TRUE(memory);
        EXPECT_EQ(memory->pressure, item.pressure) << item.available;
    }
    EXPECT_FALSE(procfs::parseMemory("MemFree: 10 kB\n", "", 4096));
    const auto stalled =
        procfs::parseMemory("MemTotal: 1000 kB\n", "some avg10=50.0\nfull avg10=20.0\n", 4096);
    EXPECT_EQ(stalled->pressure, MemoryPressure::critical);
}

TEST(ProcfsCountersTest, CpuListsAndOddStatLines) {
    EXPECT_EQ(procfs::parseCpuList("0-3,8,10-11\n"),
              (std::vector<std::size_t>{0, 1, 2, 3, 8, 10, 11}));
    EXPECT_TRUE(procfs::parseCpuList("3-1").empty());
    EXPECT_TRUE(procfs::parseCpuList("x").empty());
    EXPECT_EQ(procfs::parseCpuList("0-8191").size(), procfs::kMostCpus);
    // Lists naming processors the kernel cannot have are no lists: the last of them once looped
    // for ever, its counter wrapping at 2^64 - 1 while the list grew.
    for (const char* hostile : {"18446744073709551615", "18446744073709551614-18446744073709551615",
                                "0-18446744073709551615", "8192", "0-8191,0-8191", "0-4294967295"})
        EXPECT_TRUE(procfs::parseCpuList(hostile).empty()) << hostile;
    // A core line with a field that is no number is left out; a short old-kernel line is read.
    const auto stat = procfs::parseStat("cpu0 1 2 x 4\ncpu1 1 2 3 4\ncpufreq\n");
    ASSERT_EQ(stat.cores.size(), 1u);
    EXPECT_EQ(stat.cores[0], (CPUTicks{.user = 1, .system = 3, .idle = 4, .nice = 2}));
}

TEST(SystemReaderProcfsLiveTest, ReadsThisMachine) {
    SystemReaderProcfs reader;
    const SystemReading first = reader.read();
    const SystemReading second = reader.read();
    EXPECT_FALSE(second.cores.empty());
    EXPECT_GT(second.time, 0);
    EXPECT_GE(second.time, first.time);
    ASSERT_TRUE(second.memory);
    EXPECT_GT(second.memory->physical, 0u);
    EXPECT_TRUE(second.storage);
    EXPECT_TRUE(second.bootTime);
    const auto own = std::find_if(second.processes.begin(), second.processes.end(),
                                  [](const ProcessReading& p) { return p.pid == ::getpid(); });
    ASSERT_NE(own, second.processes.end());
    EXPECT_GT(own->footprint, 0u);
    EXPECT_TRUE(second.owners.contains(own->owner));
}

}  // namespace
}  // namespace korvane::platform
