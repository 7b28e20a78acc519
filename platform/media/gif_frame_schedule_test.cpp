#include "platform/media/gif_frame_schedule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace korvane::platform {
namespace {

// Presentation times of `count` frames at `rate` frames a second from 0.
std::vector<double> evenTimes(int count, int rate) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i)
        times.push_back(static_cast<double>(i) / rate);
    return times;
}

std::vector<std::size_t> indices(std::size_t count, std::size_t step = 1) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(i * step);
    return out;
}

std::vector<std::size_t> joined(std::initializer_list<std::vector<std::size_t>> parts) {
    std::vector<std::size_t> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST(MovieGifFrameScheduleTest, FrameCountIsTheFirstMinuteAtTenASecond) {
    const struct {
        double seconds;
        int frames;
    } cases[] = {
        {2.5, 25}, {0.04, 1}, {180, 600}, {60, 600}, {59.96, 600},
        {0.25, 3}, {0.1, 1},  {0, 1},     {-3, 1},   {std::numeric_limits<double>::quiet_NaN(), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds));
        EXPECT_EQ(gifFrameCount(c.seconds), c.frames);
    }
}

TEST(MovieGifFrameScheduleTest, EachFrameShowsTheLastVideoFramePresentedAtOrBeforeItsTime) {
    const struct {
        const char* name;
        std::vector<double> presented;
        int frameCount;
        std::vector<std::size_t> expected;
    } cases[] = {
        {"2.5 s at 10 a second", evenTimes(25, 10), gifFrameCount(2.5), indices(25)},
        {"0.04 s", {0.0}, gifFrameCount(0.04), {0}},
        {"3 minutes stop at the first", evenTimes(1800, 10), gifFrameCount(180), indices(600)},
        {"30 a second takes every third", evenTimes(30, 30), 10, indices(10, 3)},
        {"a still stretch of 5 s repeats one frame 50 times",
         {0.0, 0.1, 5.1, 5.2},
         53,
         joined({{0}, std::vector<std::size_t>(50, 1), {2, 3}})},
        {"frames before the first video frame show it",
         {0.25, 0.5},
         10,
         joined({std::vector<std::size_t>(5, 0), std::vector<std::size_t>(5, 1)})},
        {"frames between two video frames show the earlier", {0.0, 0.05, 0.35}, 5, {0, 1, 1, 1, 2}},
        {"the last video frame fills the end", {0.0, 0.1}, 6, {0, 1, 1, 1, 1, 1}},
        {"no video frames give no frames", {}, 4, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gifFrameSources(c.presented, c.frameCount), c.expected);
    }
}

TEST(MovieGifFrameScheduleTest, CompleteOnceEveryFrameIsHandedOut) {
    GifFrameSchedule schedule(3);
    EXPECT_EQ(schedule.arrive(0.0), 0);
    EXPECT_FALSE(schedule.complete());
    // Presented at 1 s, past the last frame's 0.2 s: the held frame fills all three.
    EXPECT_EQ(schedule.arrive(1.0), 3);
    EXPECT_TRUE(schedule.complete());
    EXPECT_EQ(schedule.arrive(2.0), 0);
    EXPECT_EQ(schedule.end(), 0);
    EXPECT_EQ(schedule.written(), 3);

    GifFrameSchedule empty(3);
    EXPECT_EQ(empty.end(), 0);
    EXPECT_FALSE(empty.complete());
}

}  // namespace
}  // namespace korvane::platform
