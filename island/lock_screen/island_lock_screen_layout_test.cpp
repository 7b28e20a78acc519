// The lock-screen widgets' sizing: rows by screen height and by what the widgets need, the
// panel's frame on a laptop screen and a narrow one, the cells of each row centred on their own,
// and how long an unlock request stays fresh.

#include "island/lock_screen/island_lock_screen_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "island/lock_screen/island_unlock_request.h"

namespace korvane {
namespace {

using LockScreenSize = IslandWidgetSize;

TEST(IslandLockScreenLayoutTest, RowsFollowTheScreenHeightAndTheWidgets) {
    const std::vector<LockScreenSize> many(20, LockScreenSize::medium);
    const struct {
        double width, height;
        std::vector<LockScreenSize> sizes;
        int rows;
    } cases[] = {
        {1512, 982, many, 3},
        {1920, 1080, many, 3},
        {1366, 800, many, 2},
        {1024, 768, many, 2},
        {800, 600, many, 1},
        {1512, 982, {LockScreenSize::small}, 1},
        {1512, 982, {}, 1},
        {1512,
         982,
         {LockScreenSize::medium, LockScreenSize::medium, LockScreenSize::medium,
          LockScreenSize::small},
         2},
        {std::nan(""), std::nan(""), many, 1},
        {std::numeric_limits<double>::infinity(), 1e300, many, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lockScreenRowCount(c.sizes, c.width, c.height), c.rows)
            << c.width << " x " << c.height << ", " << c.sizes.size() << " widgets";
}

TEST(IslandLockScreenLayoutTest, PanelStandsCentredBelowTheTopOfTheScreen) {
    const Rect laptop = lockScreenPanelFrame(2, Rect{0, 0, 1512, 982});
    EXPECT_EQ(laptop.x, 340);
    EXPECT_EQ(laptop.y, 429);
    EXPECT_EQ(laptop.width, 832);
    EXPECT_EQ(laptop.height, 312);
    EXPECT_EQ(lockScreenPanelFrame(1, Rect{0, 0, 1512, 982}).height, 176);
    // A narrow screen narrows the content: 800 - 84.
    EXPECT_EQ(lockScreenPanelFrame(1, Rect{0, 0, 800, 600}).width, 716 + 48);
    EXPECT_EQ(lockScreenPanelFrame(0, Rect{0, 0, 800, 600}).height, 48);
}

TEST(IslandLockScreenLayoutTest, CellsFillTheRowsGivenAndEachRowIsCentred) {
    const auto frames = lockScreenCellFrames(
        std::vector<LockScreenSize>{LockScreenSize::medium, LockScreenSize::medium,
                                    LockScreenSize::medium, LockScreenSize::small,
                                    LockScreenSize::small, LockScreenSize::small},
        2, 784);
    ASSERT_EQ(frames.size(), 6u);
    const double xs[] = {0, 264, 528, 198, 330, 462};
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(frames[i].x, xs[i]) << i;
    EXPECT_EQ(frames[0].width, 256);
    EXPECT_EQ(frames[3].y, 136);
    EXPECT_EQ(frames[3].height, 128);

    const auto eight =
        lockScreenCellFrames(std::vector<LockScreenSize>(8, LockScreenSize::small), 2, 784);
    ASSERT_EQ(eight.size(), 8u);
    EXPECT_EQ(eight[0].x, 0);
    EXPECT_EQ(eight[6].x, 264);
    const auto one =
        lockScreenCellFrames(std::vector<LockScreenSize>{LockScreenSize::medium}, 1, 784);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].x, 264);
    // Widgets beyond the last row get no cell; a grid too narrow for four columns has cells of
    // no width rather than negative ones.
    EXPECT_EQ(
        lockScreenCellFrames(std::vector<LockScreenSize>(20, LockScreenSize::small), 1, 784).size(),
        6u);
    EXPECT_TRUE(lockScreenCellFrames({}, 2, 784).empty());
    for (const Rect& cell :
         lockScreenCellFrames(std::vector<LockScreenSize>{LockScreenSize::small}, 1, 10))
        EXPECT_EQ(cell.width, 0);
    for (const double width : {std::numeric_limits<double>::infinity(), std::nan("")}) {
        const auto cells =
            lockScreenCellFrames(std::vector<LockScreenSize>(3, LockScreenSize::small), 1, width);
        ASSERT_EQ(cells.size(), 3u) << width;
        for (const Rect& cell : cells) {
            EXPECT_TRUE(std::isfinite(cell.x) && std::isfinite(cell.width)) << width;
            EXPECT_EQ(cell.width, 0) << width;
        }
    }
}

TEST(IslandUnlockRequestTest, RunsOnlyWhenAskedForWithinAMinute) {
    const MonotonicTime asked{std::chrono::seconds(1000)};
    for (const auto& [after, runs] :
         {std::pair{std::chrono::seconds(30), true}, std::pair{std::chrono::seconds(60), true},
          std::pair{std::chrono::seconds(61), false}, std::pair{std::chrono::seconds(-5), false}}) {
        int ran = 0;
        IslandUnlockRequest request{[&] { ++ran; }, asked};
        if (auto action = request.take(asked + after))
            action();
        EXPECT_EQ(ran, runs ? 1 : 0) << after.count();
        EXPECT_TRUE(request.empty());
        EXPECT_FALSE(request.take(asked + after)) << "a request runs at most once";
    }
}

}  // namespace
}  // namespace korvane
