#include "tools/system_monitor/system_snapshot.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using platform::ProcessOwner;
using platform::ProcessReading;

ProcessReading process(std::int32_t pid, std::int32_t owner, std::uint64_t cpuTime,
                       std::uint64_t footprint = 0, std::uint64_t started = 1,
                       std::uint64_t energy = 0) {
    return ProcessReading{.pid = pid,
                          .owner = owner,
                          .started = started,
                          .cpuTime = cpuTime,
                          .energy = energy,
                          .footprint = footprint};
}

TEST(SystemReadingTest, RawValuesMapOnlyTheirOwnNumbers) {
    EXPECT_EQ(platform::memoryPressureFromRaw(4), MemoryPressure::critical);
    EXPECT_EQ(platform::memoryPressureFromRaw(1), MemoryPressure::normal);
    for (const int raw : {0, 3, 5, -1})
        EXPECT_FALSE(platform::memoryPressureFromRaw(raw)) << raw;
    EXPECT_EQ(platform::thermalLevelFromRaw(2), ThermalLevel::serious);
    EXPECT_FALSE(platform::thermalLevelFromRaw(4));
    EXPECT_FALSE(platform::thermalLevelFromRaw(-1));
    EXPECT_GT(ThermalLevel::serious, ThermalLevel::fair);
    EXPECT_LT(ThermalLevel::serious, ThermalLevel::critical);
    EXPECT_EQ(systemRankingFromRaw("cpu"), SystemRanking::cpu);
    EXPECT_FALSE(systemRankingFromRaw("CPU"));
    EXPECT_EQ(systemRankingRaw(SystemRanking::energy), "energy");
}

TEST(SystemReadingTest, NetworkMapsCompareWhateverTheirFillingOrder) {
    SystemReading a;
    a.network["en0"] = {1, 2};
    a.network["eth1"] = {3, 4};
    SystemReading b;
    b.network["eth1"] = {3, 4};
    b.network["en0"] = {1, 2};
    EXPECT_EQ(a, b);
}

TEST(CPULoadTest, SumsTicksOverCoresAndWrapsCounters) {
    const std::vector<CPUTicks> previous{{100, 50, 800, 0}, {10, 10, 900, 0}};
    const std::vector<CPUTicks> current{{150, 70, 830, 10}, {10, 10, 1000, 0}};
    const auto load = CPULoad::between(previous, current, {});
    ASSERT_TRUE(load);
    EXPECT_NEAR(load->cores[0], 80.0 / 110, 1e-9);
    EXPECT_EQ(load->cores[1], 0);
    EXPECT_NEAR(load->total, 80.0 / 210, 1e-9);
    EXPECT_NEAR(load->user, 60.0 / 210, 1e-9);
    EXPECT_NEAR(load->system, 20.0 / 210, 1e-9);
    // Kinds of another count read as unknown.
    EXPECT_EQ(load->kinds, std::vector<CPUCoreKind>(2, CPUCoreKind::unknown));

    const auto wrapped = CPULoad::between({{0xFFFFFFF0u, 0, 0, 0}}, {{0x10, 0, 32, 0}},
                                          {CPUCoreKind::performance});
    ASSERT_TRUE(wrapped);
    EXPECT_DOUBLE_EQ(wrapped->cores[0], 0.5);
    EXPECT_EQ(wrapped->kinds, std::vector<CPUCoreKind>{CPUCoreKind::performance});
}

TEST(CPULoadTest, AbsentWithoutMovementOrMatchingLists) {
    EXPECT_FALSE(CPULoad::between({{1, 1, 1, 1}}, {{1, 1, 1, 1}}, {}));
    EXPECT_FALSE(CPULoad::between({}, {}, {}));
    EXPECT_FALSE(CPULoad::between({{1, 1, 1, 1}}, {{2, 2, 2, 2}, {3, 3, 3, 3}}, {}));
}

TEST(CPULoadTest, CoreGroupsAreRunsOfLikeKind) {
    CPULoad load;
    load.cores = {0, 0, 0, 0, 0};
    load.kinds = {CPUCoreKind::performance, CPUCoreKind::performance, CPUCoreKind::efficiency,
                  CPUCoreKind::performance, CPUCoreKind::performance};
    EXPECT_EQ(load.coreGroups(),
              (std::vector<std::vector<std::size_t>>{{0, 1}, {2}, {3, 4}}));
    EXPECT_TRUE(CPULoad{}.coreGroups().empty());
}

TEST(TransferRateTest, CountsOnlyInterfacesInBothReadingsAndNeverGoesBackwards) {
    const std::map<std::string, platform::NetworkCounters> previous{
        {"eth0", {1000, 500}}, {"gone", {1, 1}}, {"reset", {9000, 9000}}};
    const std::map<std::string, platform::NetworkCounters> current{
        {"eth0", {3000, 1500}}, {"new", {99999, 99999}}, {"reset", {10, 10}}};
    const auto rate = TransferRate::between(previous, current, 2);
    ASSERT_TRUE(rate);
    EXPECT_DOUBLE_EQ(rate->incoming, 1000);
    EXPECT_DOUBLE_EQ(rate->outgoing, 500);
    EXPECT_EQ(TransferRate::between({}, current, 2), (TransferRate{0, 0}));
    EXPECT_FALSE(TransferRate::between(previous, current, 0));
}

TEST(AppUsageTest, GroupsAuxiliaryProcessesUnderTheirOwner) {
    const std::vector<ProcessReading> previous{process(100, 100, 2'000'000'000),
                                               process(101, 100, 1'000'000'000)};
    const std::vector<ProcessReading> current{process(100, 100, 3'000'000'000, 10),
                                              process(101, 100, 1'500'000'000, 20),
                                              process(300, 999, 0, 5)};
    const std::map<std::int32_t, ProcessOwner> owners{
        {100, {"Editor", std::string("/usr/share/applications/editor.desktop")}},
        {300, {"helper", std::nullopt}}};
    const auto rows = AppUsage::grouped(previous, current, owners, 2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "100-1");
    EXPECT_EQ(rows[0].kind, AppUsage::Kind::app);
    EXPECT_DOUBLE_EQ(rows[0].cpu, 75);
    EXPECT_EQ(rows[0].processCount, 2);
    EXPECT_EQ(rows[0].memory, 30u);
    EXPECT_FALSE(rows[0].power);  // nobody reports energy
    // An owner outside the user's processes: the process stands for itself.
    EXPECT_EQ(rows[1].id, "process:helper");
    EXPECT_EQ(rows[1].processCount, 1);
}

TEST(AppUsageTest, ReusedPidsAndExitedProcessesAddNoTime) {
    const std::vector<ProcessReading> previous{process(5, 5, 1'000, 0, 1),
                                               process(6, 6, 5'000'000'000, 0, 1)};
    const std::vector<ProcessReading> current{process(5, 5, 9'000'000'000, 77, 2)};
    const auto rows = AppUsage::grouped(previous, current, {}, 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "5");
    EXPECT_EQ(rows[0].id, "process:5");
    EXPECT_EQ(rows[0].cpu, 0);
    EXPECT_EQ(rows[0].memory, 77u);
    EXPECT_TRUE(AppUsage::grouped(previous, current, {}, 0).empty());
}

TEST(AppUsageTest, MergesPlainProcessesByNameButKeepsApplicationInstancesApart) {
    const std::vector<ProcessReading> previous{
        process(10, 10, 0, 0, 1, 0), process(11, 11, 0, 0, 1, 0), process(20, 20, 0, 0, 1, 0),
        process(21, 21, 0, 0, 1, 0)};
    const std::vector<ProcessReading> current{
        process(10, 10, 1'000'000'000, 1, 1, 2'000'000'000),
        process(11, 11, 1'000'000'000, 2, 1, 0), process(20, 20, 0, 3, 1, 0),
        process(21, 21, 0, 4, 1, 0)};
    // "café" written composed and decomposed is one name.
    const std::map<std::int32_t, ProcessOwner> owners{
        {10, {"caf\u00e9", std::nullopt}},
        {11, {"cafe\u0301", std::nullopt}},
        {20, {"Browser", std::string("/b.desktop")}},
        {21, {"Browser", std::string("/b.desktop")}}};
    const auto rows = AppUsage::grouped(previous, current, owners, 1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "process:caf\u00e9");
    EXPECT_EQ(rows[0].instances, 2);
    EXPECT_EQ(rows[0].processCount, 2);
    EXPECT_DOUBLE_EQ(rows[0].cpu, 200);
    EXPECT_EQ(rows[0].memory, 3u);
    EXPECT_DOUBLE_EQ(*rows[0].power, 2);
    EXPECT_EQ(rows[1].id, "20-1");
    EXPECT_EQ(rows[2].id, "21-1");
    EXPECT_EQ(*rows[2].power, 0);
}

TEST(SystemSnapshotTest, WithoutAnEarlierReadingOnlyInstantValuesShow) {
    SystemReading current;
    current.time = 10;
    current.cores = {{1, 1, 1, 1}};
    current.memory = platform::MemoryReading{.pageSize = 4096,
                                             .physical = 1 << 30,
                                             .internalPages = 10,
                                             .externalPages = 3,
                                             .purgeablePages = 12,
                                             .wiredPages = 2,
                                             .compressorPages = 1,
                                             .swapUsed = 5};
    current.gpu = 0.25;
    current.power = 7;
    current.thermal = ThermalLevel::fair;
    for (const auto& previous : {std::optional<SystemReading>{}, std::optional(current)}) {
        const auto snapshot = SystemSnapshot::between(previous, current);
        EXPECT_FALSE(snapshot.cpu);
        EXPECT_FALSE(snapshot.network);
        EXPECT_FALSE(snapshot.disk);
        EXPECT_FALSE(snapshot.systemProcessesCPU);
        EXPECT_TRUE(snapshot.apps.empty());
        ASSERT_TRUE(snapshot.memory);
        EXPECT_EQ(snapshot.memory->app, 0u);  // more purgeable than internal pages
        EXPECT_EQ(snapshot.memory->cached, 15u * 4096);
        EXPECT_EQ(snapshot.memory->wired, 2u * 4096);
        EXPECT_EQ(snapshot.gpu, 0.25);
        EXPECT_EQ(snapshot.power, 7);
        EXPECT_EQ(snapshot.thermal, ThermalLevel::fair);
    }
}

TEST(SystemSnapshotTest, RatesAndTheSystemProcessesShare) {
    SystemReading previous;
    previous.time = 1;
    previous.cores = {{0, 0, 0, 0}};
    previous.disk = platform::DiskCounters{1000, 5000};
    previous.processes = {process(1, 1, 0)};
    SystemReading current = previous;
    current.time = 3;
    current.cores = {{50, 0, 50, 0}};
    current.disk = platform::DiskCounters{3000, 10};
    current.processes = {process(1, 1, 400'000'000)};
    const auto snapshot = SystemSnapshot::between(previous, current);
    ASSERT_TRUE(snapshot.disk);
    EXPECT_DOUBLE_EQ(snapshot.disk->incoming, 1000);
    EXPECT_DOUBLE_EQ(snapshot.disk->outgoing, 0);  // went backwards
    ASSERT_TRUE(snapshot.systemProcessesCPU);
    EXPECT_DOUBLE_EQ(*snapshot.systemProcessesCPU, 50 - 20);

    // The user's processes use more than the cores show: nothing is left for the system.
    current.processes = {process(1, 1, 4'000'000'000)};
    EXPECT_EQ(SystemSnapshot::between(previous, current).systemProcessesCPU, 0);
    current.disk.reset();
    EXPECT_FALSE(SystemSnapshot::between(previous, current).disk);
}

TEST(SystemSnapshotTest, SnapshotsDifferingInAppOrderAreUnequal) {
    SystemSnapshot a;
    a.apps = {AppUsage{.id = "1"}, AppUsage{.id = "2"}};
    SystemSnapshot b;
    b.apps = {AppUsage{.id = "2"}, AppUsage{.id = "1"}};
    EXPECT_NE(a, b);
}

TEST(SystemSnapshotTest, TopAppsRankByMetricThenNameThenId) {
    SystemSnapshot snapshot;
    snapshot.apps = {
        AppUsage{.id = "3-1", .name = "file10", .cpu = 5, .memory = 10},
        AppUsage{.id = "2-1", .name = "File2", .cpu = 5, .memory = 30},
        AppUsage{.id = "1-1", .name = "busy", .cpu = 50, .memory = 20, .power = 1.5},
        AppUsage{.id = "0-1", .name = "file2", .cpu = 5, .memory = 0},
    };
    snapshot.systemProcessesCPU = 20;
    const auto ids = [](const std::vector<AppUsage>& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows)
            out.push_back(row.id);
        return out;
    };
    EXPECT_EQ(ids(snapshot.topApps(SystemRanking::cpu, 10)),
              (std::vector<std::string>{"1-1", "system", "0-1", "2-1", "3-1"}));
    EXPECT_EQ(ids(snapshot.topApps(SystemRanking::memory, 2)),
              (std::vector<std::string>{"2-1", "1-1"}));
    EXPECT_EQ(ids(snapshot.topApps(SystemRanking::energy, 10)),
              (std::vector<std::string>{"1-1", "0-1", "2-1", "3-1"}));
    EXPECT_TRUE(snapshot.topApps(SystemRanking::cpu, 0).empty());
    snapshot.systemProcessesCPU.reset();
    EXPECT_EQ(snapshot.topApps(SystemRanking::cpu, 10).size(), 4u);
}

}  // namespace
}  // namespace korvane
