// The recording frame over a sim panel and virtual time: where it shows for each kind of target,
// the countdown's seconds as time passes, the countdown cleared and the frame hidden, and the
// window given to captures to leave out only while the frame shows.

#include "capture/recording/frame/overlay_screen_recording_frame.h"

#include <gtest/gtest.h>

#include <vector>

#include "capture/recording/testing/screen_recording_frame_panel_sim.h"
#include "core/scheduling/manual_scheduler.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using testing::ScreenRecordingFramePanelSim;

const Rect kFrameLeft{0, 0, 1440, 900};
const Rect kFrameRight{1440, -200, 1920, 1080};

ScreenRecordingTarget areaTarget(std::uint32_t display, Rect rect) {
    return {ScreenRecordingTarget::Area{display, rect}};
}
ScreenRecordingTarget windowTarget(std::uint32_t id) {
    return {ScreenRecordingTarget::Window{id}};
}
ScreenRecordingTarget screenTarget(std::uint32_t display) {
    return {ScreenRecordingTarget::Screen{display}};
}

TEST(ScreenRecordingFramePlacementTest, EachTargetShowsOnItsDisplay) {
    const std::vector<Rect> displays{kFrameLeft, kFrameRight};
    const Rect r{100, 400, 400, 300};
    const Point onRight{2000, 100};
    const Point nowhere{-50, -50};
    struct Case {
        const char* name;
        ScreenRecordingTarget target;
        std::optional<Point> pointer;
        std::optional<ScreenRecordingFramePlacement> expected;
    };
    const Case cases[] = {
        {"an area on its display, with its border", areaTarget(1, r), nowhere,
         ScreenRecordingFramePlacement{1, kFrameRight, r}},
        {"an area whose display is gone", areaTarget(2, r), onRight, std::nullopt},
        {"a window: the display under the pointer", windowTarget(7), onRight,
         ScreenRecordingFramePlacement{1, kFrameRight, std::nullopt}},
        {"a window, the pointer on no display: the primary one", windowTarget(7), nowhere,
         ScreenRecordingFramePlacement{0, kFrameLeft, std::nullopt}},
        {"a window, the pointer unknown: the primary one", windowTarget(7), std::nullopt,
         ScreenRecordingFramePlacement{0, kFrameLeft, std::nullopt}},
        {"a screen", screenTarget(1), nowhere,
         ScreenRecordingFramePlacement{1, kFrameRight, std::nullopt}},
        {"a screen that is gone: the primary one", screenTarget(4), onRight,
         ScreenRecordingFramePlacement{0, kFrameLeft, std::nullopt}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screenRecordingFramePlacement(c.target, displays, c.pointer), c.expected)
            << c.name;
    EXPECT_EQ(screenRecordingFramePlacement(screenTarget(0), {}, onRight), std::nullopt);
}

TEST(ScreenRecordingFramePlacementTest, TheBorderLiesOutsideTheAreaAndTheCircleAtItsCentre) {
    const Rect r{100, 400, 400, 300};
    const Rect box = screenRecordingFrameBorderBox(r);
    EXPECT_EQ(box, (Rect{97, 397, 406, 306}));
    // Stroked inside the box: the line's inner edge is still a point outside the area.
    EXPECT_EQ(box.minX() + kScreenRecordingFrameBorderWidth, r.minX() - 1);
    EXPECT_EQ(box.maxY() - kScreenRecordingFrameBorderWidth, r.maxY() + 1);
    EXPECT_EQ(screenRecordingCountdownCentre(r, {1440, 900}), (Point{300, 550}));
    EXPECT_EQ(screenRecordingCountdownCentre(std::nullopt, {1440, 900}), (Point{720, 450}));
}

TEST(ScreenRecordingFramePlacementTest, TheCountdownRoundsUpAndNeverShowsZero) {
    const WallTime end{std::chrono::seconds(1000)};
    const struct {
        std::chrono::milliseconds left;
        int shown;
    } cases[] = {{2300ms, 3}, {2000ms, 2}, {1900ms, 2}, {50ms, 1}, {0ms, 1}, {-4000ms, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(screenRecordingCountdownNumber(end - c.left, end), c.shown) << c.left.count();
}

struct FrameRig {
    FrameRig() { panel.displayList = {kFrameLeft, kFrameRight}; }

    std::vector<int> countdownsDrawn() const {
        std::vector<int> numbers;
        for (const auto& content : panel.drawn)
            if (content.countdown)
                numbers.push_back(*content.countdown);
        return numbers;
    }

    ManualScheduler scheduler;
    ScreenRecordingFramePanelSim panel;
    OverlayScreenRecordingFrame frame{panel, scheduler};
};

TEST(OverlayScreenRecordingFrameTest, CountsDownThenKeepsTheBorderUntilHidden) {
    const Rect r{100, 400, 400, 300};
    struct Case {
        const char* name;
        ScreenRecordingTarget target;
        Rect display;
        std::optional<Rect> border;
    };
    const Case cases[] = {
        {"area", areaTarget(1, r), kFrameRight, r},
        {"window", windowTarget(9), kFrameRight, std::nullopt},
        {"screen", screenTarget(0), kFrameLeft, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameRig rig;
        rig.panel.pointer = Point{1500, 0};
        EXPECT_EQ(rig.frame.windowNumber(), std::nullopt) << "nothing to leave out yet";

        rig.frame.show(c.target, rig.scheduler.now() + 2300ms);
        EXPECT_TRUE(rig.panel.onScreen);
        EXPECT_EQ(rig.panel.placedOn, c.display);
        EXPECT_EQ(rig.panel.shows(), (ScreenRecordingFrameContent{c.border, 3}));
        EXPECT_EQ(rig.frame.windowNumber(), ScreenRecordingFramePanelSim::kWindowNumber);

        rig.scheduler.advanceBy(400ms);
        EXPECT_EQ(rig.panel.shows(), (ScreenRecordingFrameContent{c.border, 2}));
        rig.scheduler.advanceBy(1850ms);  // 0.05 seconds left
        EXPECT_EQ(rig.panel.shows(), (ScreenRecordingFrameContent{c.border, 1}));
        rig.scheduler.advanceBy(2s);  // past the end
        EXPECT_EQ(rig.countdownsDrawn(), (std::vector<int>{3, 2, 1}));

        // The recording runs: the island clears the countdown.
        rig.frame.countdownEndsAt.set(std::nullopt);
        EXPECT_EQ(rig.panel.shows(), (ScreenRecordingFrameContent{c.border, std::nullopt}));
        EXPECT_TRUE(rig.panel.onScreen);
        EXPECT_EQ(rig.frame.windowNumber(), ScreenRecordingFramePanelSim::kWindowNumber);

        rig.frame.hide();
        EXPECT_FALSE(rig.panel.onScreen);
        EXPECT_EQ(rig.frame.content(), ScreenRecordingFrameContent{});
        EXPECT_EQ(rig.frame.windowNumber(), std::nullopt) << "hidden: nothing to leave out";
        const std::size_t draws = rig.panel.drawn.size();
        rig.scheduler.advanceBy(5s);
        EXPECT_EQ(rig.panel.drawn.size(), draws) << "no ticking while hidden";
    }
}

TEST(OverlayScreenRecordingFrameTest, ShowingAgainMovesTheSameWindowAndHidingReusesIt) {
    FrameRig rig;
    rig.frame.show(areaTarget(0, {10, 10, 100, 100}), std::nullopt);
    EXPECT_EQ(rig.panel.shows(), (ScreenRecordingFrameContent{Rect{10, 10, 100, 100}, {}}));

    rig.frame.show(screenTarget(1), rig.scheduler.now() + 1s);
    EXPECT_EQ(rig.panel.placedOn, kFrameRight);
    EXPECT_EQ(rig.panel.shows(), (ScreenRecordingFrameContent{std::nullopt, 1}));

    rig.frame.hide();
    rig.frame.show(screenTarget(0), std::nullopt);
    EXPECT_TRUE(rig.panel.onScreen);
    EXPECT_EQ(rig.panel.placedOn, kFrameLeft);
    EXPECT_EQ(rig.panel.shows(), ScreenRecordingFrameContent{});
    EXPECT_EQ(rig.panel.made, 1);
}

TEST(OverlayScreenRecordingFrameTest, AnAreaOnADisplayThatIsGoneChangesNothing) {
    FrameRig rig;
    rig.frame.show(areaTarget(5, {10, 10, 100, 100}), rig.scheduler.now() + 3s);
    EXPECT_EQ(rig.panel.made, 0);
    EXPECT_EQ(rig.frame.countdownEndsAt.get(), std::nullopt);
    EXPECT_EQ(rig.frame.windowNumber(), std::nullopt);

    const WallTime endsAt = rig.scheduler.now() + 2s;
    rig.frame.show(windowTarget(3), endsAt);
    const std::size_t draws = rig.panel.drawn.size();
    rig.frame.show(areaTarget(5, {10, 10, 100, 100}), std::nullopt);
    EXPECT_EQ(rig.panel.drawn.size(), draws);
    EXPECT_EQ(rig.frame.countdownEndsAt.get(), endsAt);
    EXPECT_EQ(rig.panel.placedOn, kFrameLeft);
    EXPECT_TRUE(rig.panel.onScreen);
}

}  // namespace
}  // namespace korvane
