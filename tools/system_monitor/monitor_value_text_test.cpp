#include "tools/system_monitor/monitor_value_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvane {
namespace {

// ICU may write a narrow no-break space between a number and its unit; the cases compare with
// plain spaces.
std::string spaced(std::string text) {
    for (const std::string_view wide : {"\u202f", "\u00a0"}) {
        for (auto at = text.find(wide); at != std::string::npos; at = text.find(wide))
            text.replace(at, wide.size(), " ");
    }
    return text;
}

TEST(MonitorValueTextTest, TransferRatesChooseUnitAndDigitsByTheirThresholds) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{512'400, "512 kB/s"},     {999'499, "999 kB/s"},   {999'500, "1.0 MB/s"},
                 {1'234'567, "1.2 MB/s"},   {99'949'999, "99.9 MB/s"}, {99'950'000, "100 MB/s"},
                 {250'000'000, "250 MB/s"}, {2e9, "2.0 GB/s"},       {-5, "0 kB/s"},
                 {std::nan(""), "0 kB/s"}};
    for (const auto& item : cases)
        EXPECT_EQ(spaced(transferRateText(item.value, "en_US")), item.text) << item.value;
}

TEST(MonitorValueTextTest, PowerPercentsAndFans) {
    const struct {
        double watts;
        const char* text;
    } powers[] = {{0.35, "350 mW"}, {0.9994, "999 mW"}, {0.9995, "1.0 W"},
                  {12.34, "12.3 W"}, {99.95, "100 W"},  {-1, "0 mW"}};
    for (const auto& item : powers)
        EXPECT_EQ(spaced(powerText(item.watts, "en_US")), item.text) << item.watts;
    EXPECT_EQ(percentText(0.256, "en_US"), "26%");
    EXPECT_EQ(loadPercentText(5.26, "en_US"), "5.3%");
    EXPECT_EQ(loadPercentText(9.94, "en_US"), "9.9%");
    EXPECT_EQ(loadPercentText(9.95, "en_US"), "10%");
    EXPECT_EQ(loadPercentText(45.4, "en_US"), "45%");
    EXPECT_EQ(fanSpeedText(1849.6, "en_US"), "1,850 rpm");
    EXPECT_EQ(fanSpeedText(1849.6, "de_DE"), "1.850 rpm");
}

TEST(MonitorValueTextTest, ByteCountsAndUptime) {
    EXPECT_EQ(memoryText(0, "en_US"), "0 bytes");
    EXPECT_EQ(fileSizeText(0, "de_DE"), "0 Byte");
    EXPECT_EQ(memoryText(std::numeric_limits<std::uint64_t>::max(), "en_US"),
              memoryText(std::numeric_limits<std::int64_t>::max(), "en_US"));
    EXPECT_EQ(spaced(memoryText(1536ull << 20, "en_US")), "1.5 GB");
    EXPECT_EQ(spaced(fileSizeText(1'500'000'000, "en_US")), "1.5 GB");
    EXPECT_EQ(spaced(fileSizeText(12'000, "en_US")), "12 kB");
    EXPECT_EQ(spaced(uptimeText(0, "en_US")), spaced(uptimeText(60, "en_US")));
    EXPECT_EQ(spaced(uptimeText(30, "en_US")), "1m");
    EXPECT_EQ(spaced(uptimeText(90'061, "en_US")), "1d 1h");
    EXPECT_EQ(spaced(uptimeText(3 * 3600 + 120, "en_US")), "3h 2m");
}

TEST(MonitorValueTextTest, LabelsOfLevelsAndRankings) {
    EXPECT_EQ(thermalLevelTitle(platform::ThermalLevel::critical), "Too Hot");
    EXPECT_EQ(thermalLevelTitle(platform::ThermalLevel::fair), "Warm");
    EXPECT_EQ(systemRankingTitle(SystemRanking::energy), "Energy");
}

}  // namespace
}  // namespace korvane
