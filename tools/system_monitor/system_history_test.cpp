#include "tools/system_monitor/system_history.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using HistoryPoint = SystemHistory::Point;

TEST(SystemHistoryTest, KeepsNinetySecondsAndRestartsWhenTimeGoesBack) {
    SystemHistory history;
    history.append(HistoryPoint{.time = 0});
    history.append(HistoryPoint{.time = 0.5});
    history.append(HistoryPoint{.time = 90.5});
    ASSERT_EQ(history.points.size(), 2u);  // 90.5 s old is gone, 90 s old stays
    EXPECT_EQ(history.points.front().time, 0.5);
    history.append(HistoryPoint{.time = 90.5});
    ASSERT_EQ(history.points.size(), 1u);
    history.append(HistoryPoint{.time = 3});
    ASSERT_EQ(history.points.size(), 1u);
    EXPECT_EQ(history.points.front().time, 3);
}

TEST(SystemHistoryTest, AveragesTheFieldWithinTheWindow) {
    SystemHistory history;
    EXPECT_FALSE(history.average(&HistoryPoint::power, 5));
    history.append(HistoryPoint{.time = 0, .power = 100});
    history.append(HistoryPoint{.time = 6, .power = 4});
    history.append(HistoryPoint{.time = 8});
    history.append(HistoryPoint{.time = 10, .power = 2});
    EXPECT_EQ(history.average(&HistoryPoint::power, 5), 3);
    EXPECT_FALSE(history.average(&HistoryPoint::cpu, 5));
}

TEST(SystemHistoryTest, SegmentsSplitAtGapsOnly) {
    SystemHistory history;
    history.append(HistoryPoint{.time = 0, .cpu = 0.1});
    history.append(HistoryPoint{.time = 2, .cpu = 0.2});
    history.append(HistoryPoint{.time = 3});
    history.append(HistoryPoint{.time = 4, .cpu = 0.3});
    history.append(HistoryPoint{.time = 20, .cpu = 0.4});
    const auto runs = history.segments(&HistoryPoint::cpu, 6);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], (SystemHistory::Segment{{0, 0.1}, {2, 0.2}, {4, 0.3}}));
    EXPECT_EQ(runs[1], (SystemHistory::Segment{{20, 0.4}}));
    EXPECT_TRUE(history.segments(&HistoryPoint::power, 6).empty());
}

}  // namespace
}  // namespace korvane
