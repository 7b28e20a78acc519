#include "island/timer/island_timer_lengths.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

std::vector<std::vector<double>> lengthsOf(const std::vector<std::vector<IslandTimerChip>>& rows) {
    std::vector<std::vector<double>> lengths;
    for (const auto& row : rows) {
        std::vector<double>& out = lengths.emplace_back();
        for (const IslandTimerChip& chip : row)
            out.push_back(chip.seconds);
    }
    return lengths;
}

TEST(IslandTimerLengthsTest, PresetRowsThenAtMostFourRecentsNewestFirst) {
    EXPECT_EQ(lengthsOf(islandTimerChipRows(std::nullopt, {}, "en_GB")),
              (std::vector<std::vector<double>>{{60, 180, 300, 600}, {900, 1500, 2700, 3600}}));
    const auto rows = islandTimerChipRows(std::nullopt, {90, 420, 5400, 45, 30}, "en_GB");
    EXPECT_EQ(lengthsOf(rows).back(), (std::vector<double>{90, 420, 5400, 45}));
    EXPECT_EQ(rows[0][2].label, "5 mins");
    EXPECT_EQ(rows[0][2].help, "5 mins");
    EXPECT_EQ(rows[1][3].label, "1 hr");
    EXPECT_EQ(rows[2][0].label, "1:30");
    EXPECT_EQ(rows[2][0].help, "Recently Used");
    EXPECT_TRUE(rows[2][0].recent);
    EXPECT_FALSE(rows[0][0].recent);
}

TEST(IslandTimerLengthsTest, OnlyTheChipOfTheAskedLengthIsCurrentInEveryPhase) {
    const WallTime end{};
    for (const Countdown& countdown :
         {Countdown{300, 360, Countdown::Running{end}}, Countdown{300, 300, Countdown::Paused{9}},
          Countdown{300, 300, Countdown::Finished{end}}}) {
        int current = 0;
        for (const auto& row : islandTimerChipRows(countdown, {420}, "en_GB"))
            for (const IslandTimerChip& chip : row)
                if (chip.current) {
                    ++current;
                    EXPECT_EQ(chip.seconds, 300);
                }
        EXPECT_EQ(current, 1);
    }
    for (const auto& row : islandTimerChipRows(std::nullopt, {420}, "en_GB"))
        for (const IslandTimerChip& chip : row)
            EXPECT_FALSE(chip.current);
}

}  // namespace
}  // namespace korvane
