#include "island/views/system_monitor/system_monitor_cards.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include "core/scheduling/manual_scheduler.h"
#include "island/views/system_monitor/island_system_monitor_page_model.h"
#include "island/views/system_monitor/monitor_drawing.h"
#include "island/views/system_monitor/sparkline_painting.h"
#include "tools/system_monitor/monitor_value_text.h"
#include "tools/system_monitor/testing/system_monitor_service_sim.h"

namespace korvane {
namespace {

using platform::CPUCoreKind;

TEST(MonitorDrawingTest, CoreBarsShareTheirWidthBetweenTwoAndTenPoints) {
    std::vector<CPUCoreKind> kinds(4, CPUCoreKind::efficiency);
    kinds.insert(kinds.end(), 6, CPUCoreKind::performance);
    const auto bars = coreBars(std::vector<double>(10, 0.5), kinds, 160, 14);
    ASSERT_EQ(bars.size(), 10u);
    EXPECT_EQ(bars[0].track.width, 10);  // 13.6 capped
    EXPECT_TRUE(bars[0].efficiency);
    EXPECT_FALSE(bars[4].efficiency);
    EXPECT_EQ(bars[4].track.x - (bars[3].track.x + 10), 8) << "runs stand 8 apart";
    EXPECT_EQ(bars[1].track.x - (bars[0].track.x + 10), 2);
    EXPECT_EQ(coreBarWidth(24, 1, 60), 2);
    EXPECT_EQ(coreBarWidth(0, 0, 60), 0);
    // 64 cores merge into at most 43 bars that stay inside the card's 170 points.
    const auto many = coreBars(std::vector<double>(64, 0.5), {}, 170, 14);
    EXPECT_LE(many.size(), kMostCoreBars);
    EXPECT_LE(many.back().track.x + many.back().track.width, 170);
    const auto loads = coreBars({1.3, 0, -1, std::nan("")}, {}, 100, 14);
    EXPECT_EQ(loads[0].fill.height, 14);
    for (std::size_t i = 1; i < loads.size(); ++i)
        EXPECT_EQ(loads[i].fill.height, 2) << i;
}

TEST(MonitorDrawingTest, StackedSegmentsAndMeters) {
    EXPECT_EQ(stackedSegmentWidths({1, 2}, 0, 100), (std::vector<double>{0, 0}));
    EXPECT_EQ(stackedSegmentWidths({50, 0, 0}, 100, 100), (std::vector<double>{50, 0, 0}));
    EXPECT_EQ(stackedSegmentWidths({25, 25}, 100, 100), (std::vector<double>{24.5, 24.5}));
    EXPECT_TRUE(stackedSegmentWidths({}, 100, 100).empty());
    EXPECT_EQ(meterFillWidth(0.0, 100, 5), 5);
    EXPECT_EQ(meterFillWidth(1.7, 100, 5), 100);
    EXPECT_EQ(meterFillWidth(std::nan(""), 100, 5), 5);
    EXPECT_FALSE(meterFillWidth(std::nullopt, 100, 5));
}

TEST(MonitorDrawingTest, SparklineScalesBreaksAndMarksTheNewestPoint) {
    using HistoryPoint = SystemHistory::Point;
    SystemHistory history;
    EXPECT_FALSE(sparkline(history, {&HistoryPoint::power}, std::nullopt, 10, 100, 20).drawn);
    history.append(HistoryPoint{.time = 0, .power = 5});
    history.append(HistoryPoint{.time = 2, .power = 25});
    history.append(HistoryPoint{.time = 10, .power = 5});  // more than 6 s after: a run alone
    EXPECT_FALSE(sparkline(history, {&HistoryPoint::power}, std::nullopt, 10, 4, 20).drawn);
    EXPECT_FALSE(sparkline(history, {&HistoryPoint::power}, 0.0, 10, 100, 20).drawn);
    const Sparkline chart = sparkline(history, {&HistoryPoint::power}, std::nullopt, 10, 100, 20);
    ASSERT_TRUE(chart.drawn);
    ASSERT_EQ(chart.series.size(), 1u);
    ASSERT_EQ(chart.series[0].runs.size(), 1u) << "a lone point draws no line";
    // 25 W raised the top: its point stands at the top of the plot.
    EXPECT_DOUBLE_EQ(chart.series[0].runs[0].points[1].second, 2.5);
    ASSERT_TRUE(chart.series[0].newestDot);
    EXPECT_DOUBLE_EQ(chart.series[0].newestDot->first, 97.5);
}

TEST(MonitorDrawingTest, TheNetworkChartPaintsEachSeriesInItsOwnColourUpToItsNewestDot) {
    SystemHistory history;
    for (double t = 0; t <= 20; t += 2)
        history.append({.time = t, .received = 90'000, .sent = 10'000});
    const Sparkline chart = sparklineOf(history, SparklineChart::network, 120, 30);
    ASSERT_TRUE(chart.drawn);
    ASSERT_EQ(chart.series.size(), 2u);
    QImage canvas(120, 30, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        paintSparkline(painter, chart, {QColor(255, 0, 0), QColor(0, 0, 255)},
                       QColor(255, 255, 255, 60));
    }
    // Each series ends in a dot of its own colour: received in the first, sent in the second.
    const auto colourAt = [&](const std::optional<std::pair<double, double>>& dot) {
        return canvas.pixelColor(static_cast<int>(dot->first), static_cast<int>(dot->second));
    };
    ASSERT_TRUE(chart.series[0].newestDot && chart.series[1].newestDot);
    EXPECT_EQ(colourAt(chart.series[0].newestDot), QColor(255, 0, 0));
    EXPECT_EQ(colourAt(chart.series[1].newestDot), QColor(0, 0, 255));
    // Older than the first reading, the chart is empty; under the lines it is faintly shaded.
    EXPECT_EQ(canvas.pixelColor(1, 5).alpha(), 0);
    const int under = static_cast<int>(chart.series[0].runs[0].points[0].second) + 3;
    EXPECT_GT(canvas.pixelColor(static_cast<int>(chart.right) - 20, under).alpha(), 0);
    EXPECT_LT(canvas.pixelColor(static_cast<int>(chart.right) - 20, under).alpha(), 128);
}

TEST(SystemMonitorCardsTest, BeforeTheFirstSnapshotEveryFigureIsMissing) {
    const CpuCard cpu = cpuCard(std::nullopt);
    EXPECT_FALSE(cpu.figure);
    EXPECT_FALSE(cpu.thermal);
    EXPECT_EQ(cpu.accessibleValue, "");
    const MemoryCard memory = memoryCard(std::nullopt);
    EXPECT_FALSE(memory.pressure);
    EXPECT_EQ(memory.barTooltip, "");
    EXPECT_EQ(memory.accessibleValue, "\u2014");
    const NetworkTile network = networkTile(std::nullopt);
    EXPECT_EQ(network.received, "\u2014");
    EXPECT_EQ(network.tooltip, "");
    EXPECT_EQ(network.accessibleValue, "\u2014");
    const DiskTile disk = diskTile(std::nullopt, std::nullopt);
    EXPECT_FALSE(disk.fraction);
    EXPECT_EQ(disk.summary, "");
    const PowerTile power = powerTile(std::nullopt, {});
    EXPECT_EQ(power.draw, "\u2014");
    EXPECT_FALSE(power.fansShown);
    EXPECT_EQ(power.accessibleValue, "");
    const TopAppsCard apps = topAppsCard(std::nullopt, SystemRanking::cpu, WallTime{});
    EXPECT_EQ(apps.rankings.size(), 3u) << "energy is offered while nothing is known";
    EXPECT_TRUE(apps.rows.empty());
    EXPECT_EQ(apps.uptimeLine, "");
}

TEST(SystemMonitorCardsTest, BadgesFollowThermalStateAndMemoryPressure) {
    SystemSnapshot snapshot;
    snapshot.thermal = ThermalLevel::serious;
    snapshot.memory = MemoryUsage{.physical = 100, .pressure = platform::MemoryPressure::warning};
    const CpuCard hot = cpuCard(snapshot);
    ASSERT_TRUE(hot.thermal);
    EXPECT_EQ(hot.thermal->title, "Hot");
    EXPECT_EQ(hot.thermal->colour, MonitorColour::statusOrange);
    EXPECT_EQ(hot.thermal->symbol, "thermometer.high");
    EXPECT_NE(hot.thermal->tooltip.find("running hot"), std::string::npos);
    snapshot.thermal = ThermalLevel::fair;
    EXPECT_EQ(cpuCard(snapshot).thermal->tooltip, "Thermal state: Warm");
    const MemoryCard memory = memoryCard(snapshot);
    EXPECT_EQ(memory.pressure->title, "High");
    EXPECT_EQ(memory.pressure->colour, MonitorColour::statusAmber);
}

TEST(SystemMonitorCardsTest, AlmostFullVolumes) {
    EXPECT_TRUE(isAlmostFull({1'000'000'000'000, 99'000'000'000}));
    EXPECT_TRUE(isAlmostFull({100'000'000'000, 19'999'999'999}));
    EXPECT_FALSE(isAlmostFull({100'000'000'000, 20'000'000'000}));
    const DiskTile full = diskTile(StorageSpace{100'000'000'000, 19'000'000'000},
                                   TransferRate{1000, 2000});
    EXPECT_TRUE(full.almostFull);
    EXPECT_EQ(full.meter, MonitorColour::statusAmber);
    EXPECT_EQ(full.summary.rfind("Almost Full\n", 0), 0u);
    EXPECT_NE(full.summary.find("Reading "), std::string::npos);
    EXPECT_EQ(diskTile(StorageSpace{0, 0}, std::nullopt).fraction, 0);
}

TEST(SystemMonitorCardsTest, FansSpinFromOneHundredRpm) {
    const PowerTile tile =
        powerTile(12.0, {FanReading{.rpm = 0}, FanReading{.rpm = 80}, FanReading{.rpm = 1800}});
    EXPECT_TRUE(tile.fansSpinning);
    const std::string fastest = fanSpeedText(1800);
    EXPECT_EQ(tile.fanSpeed, fastest);
    EXPECT_EQ(tile.fansHelp, "Fan 1: Off\nFan 2: Off\nFan 3: " + fastest);
    EXPECT_EQ(tile.accessibleValue, powerText(12) + ", " + fastest);
    const PowerTile quiet = powerTile(std::nullopt, {FanReading{.rpm = 50}});
    EXPECT_FALSE(quiet.fansSpinning);
    EXPECT_EQ(quiet.fanSpeed, "Off");
    EXPECT_EQ(quiet.accessibleValue, "Fans off");
}

TEST(SystemMonitorCardsTest, TopAppsRankShareAndDescribe) {
    SystemSnapshot snapshot;
    snapshot.apps = {
        AppUsage{.id = "1-1", .name = "Editor", .cpu = 40, .memory = 10, .processCount = 3},
        AppUsage{.id = "process:tool", .name = "tool", .cpu = 20, .memory = 5, .processCount = 1,
                 .instances = 3},
    };
    snapshot.systemProcessesCPU = 10;
    const TopAppsCard card = topAppsCard(snapshot, SystemRanking::cpu, WallTime{});
    EXPECT_EQ(card.rankings.size(), 2u) << "no row reports energy";
    ASSERT_EQ(card.rows.size(), 3u);
    EXPECT_EQ(card.rows[0].share, 1);
    EXPECT_EQ(card.rows[1].share, 0.5);
    EXPECT_EQ(card.rows[1].instances, "\u00d73");
    EXPECT_NE(card.rows[0].help.find("Processes: 3"), std::string::npos);
    EXPECT_EQ(card.rows[1].help.find("Processes:"), std::string::npos);
    EXPECT_TRUE(card.rows[2].systemProcesses);
    const TopAppsCard energy = topAppsCard(snapshot, SystemRanking::energy, WallTime{});
    ASSERT_EQ(energy.rows.size(), 2u);
    EXPECT_EQ(energy.rows[0].value, "\u2014");
    EXPECT_EQ(energy.rows[0].share, 0) << "all figures 0: no bar";
    snapshot.bootTime = WallTime{};
    EXPECT_EQ(topAppsCard(snapshot, SystemRanking::cpu, WallTime{} + std::chrono::hours(3))
                  .uptimeLine.rfind("Uptime: ", 0),
              0u);
}

TEST(IslandSystemMonitorPageModelTest, HoldsOneRunWhilePagesShowAndSetsTheRanking) {
    ManualScheduler clock;
    testing::SystemMonitorServiceSim service;
    IslandSystemMonitorPageModel page(service, clock);
    EXPECT_TRUE(page.measuring());
    page.hold();
    page.hold();  // the page coming in while the old one fades out
    EXPECT_EQ(service.heldRuns, 1);
    page.release();
    EXPECT_EQ(service.heldRuns, 1);
    page.release();
    EXPECT_EQ(service.heldRuns, 0);
    page.release();  // one release too many changes nothing
    EXPECT_EQ(service.runs, 1);

    int changes = 0;
    QObject::connect(&page, &IslandSystemMonitorPageModel::changed, [&] { ++changes; });
    page.chooseRanking(1);
    EXPECT_EQ(service.ranking.get(), SystemRanking::memory);
    page.chooseRanking(7);
    EXPECT_EQ(service.ranking.get(), SystemRanking::memory);
    SystemSnapshot snapshot;
    snapshot.apps = {AppUsage{.id = "1-1", .name = "Editor", .memory = 10}};
    service.snapshot.set(snapshot);
    EXPECT_GE(changes, 2);
    EXPECT_FALSE(page.measuring());
    EXPECT_EQ(page.appRows().size(), 1);
}

// The memory legend names its parts as Linux does (the kernel's own memory, zswap), and a part
// that holds nothing reads "0 bytes", as a Linux system monitor writes it.
TEST(IslandSystemMonitorPageModelTest, TheMemoryLegendUsesLinuxWords) {
    ManualScheduler clock;
    testing::SystemMonitorServiceSim service;
    IslandSystemMonitorPageModel page(service, clock);
    SystemSnapshot snapshot;
    snapshot.memory = MemoryUsage{.physical = 8ull << 30, .app = 3ull << 30, .wired = 1ull << 30};
    service.snapshot.set(snapshot);
    QStringList titles;
    QStringList values;
    for (const QVariant& item : page.memoryLegend()) {
        titles.append(item.toMap().value("title").toString());
        values.append(item.toMap().value("value").toString().replace(QChar(0x00A0), ' '));
    }
    EXPECT_EQ(titles, (QStringList{"Apps", "Kernel", "Zswap", "Swap"}));
    EXPECT_EQ(values, (QStringList{"3 GB", "1 GB", "0 bytes", "0 bytes"}));
}

}  // namespace
}  // namespace korvane
