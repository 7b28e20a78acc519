#include "capture/recording/engine/screen_recording_capture_plan.h"

#include <gtest/gtest.h>

#include "capture/recording/engine/screen_recording_frame_queue.h"

namespace korvane {
namespace {

using platform::ScreenRect;
using Target = ScreenRecordingTarget;

TEST(ScreenRecordingPixelLength, RoundsThenKeepsItEvenAndAtLeastTwo) {
    struct Case {
        double points;
        double scale;
        int pixels;
    };
    const Case cases[] = {
        {301, 2, 602}, {300, 1, 300}, {301, 1, 300}, {300.5, 1, 300}, {1, 1, 2},
        {0.4, 1, 2},   {0, 1, 2},     {-5, 1, 2},    {201, 2, 402},   {1919.5, 1, 1920},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screenRecordingPixelLength(c.points, c.scale), c.pixels)
            << c.points << " at " << c.scale;
}

// Two displays side by side: 1920 x 1080 primary and a 1280 x 1024 one to its right.
std::vector<platform::Screen> screenRecordingTwoDisplays() {
    return {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}},
            {{1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}}};
}

TEST(ScreenRecordingFrameRequest, AreasScreensAndWindowsOnGivenDisplays) {
    struct Case {
        const char* name;
        Target target;
        ScreenRect area;
    };
    const Case cases[] = {
        {"an area of the second display moves by its origin",
         {Target::Area{1, Rect{100, 50, 301, 201}}},
         {2020, 50, 300, 200}},
        {"an area of one point grows to 2 x 2",
         {Target::Area{0, Rect{10, 10, 1, 1}}},
         {10, 10, 2, 2}},
        {"an area of one point at the far corner stays inside",
         {Target::Area{1, Rect{1279, 1023, 1, 1}}},
         {3198, 1022, 2, 2}},
        {"a screen is its whole display", {Target::Screen{1}}, {1920, 0, 1280, 1024}},
        {"a screen that is gone is the first display", {Target::Screen{7}}, {0, 0, 1920, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto request = screenRecordingFrameRequest(c.target, screenRecordingTwoDisplays());
        ASSERT_TRUE(request);
        EXPECT_EQ(request->kind, platform::ScreenFrameRequest::Kind::area);
        EXPECT_EQ(request->area, c.area);
    }
    const auto window = screenRecordingFrameRequest(Target{Target::Window{0x2a00007}}, {});
    ASSERT_TRUE(window);
    EXPECT_EQ(window->kind, platform::ScreenFrameRequest::Kind::window);
    EXPECT_EQ(window->window, 0x2a00007u);
}

TEST(ScreenRecordingFrameRequest, MissingDisplaysFailWithNoDisplay) {
    const auto gone = screenRecordingFrameRequest(Target{Target::Area{2, Rect{0, 0, 10, 10}}},
                                                  screenRecordingTwoDisplays());
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.error(), ScreenshotError::noDisplay);
    const auto none = screenRecordingFrameRequest(Target{Target::Screen{0}}, {});
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error(), ScreenshotError::noDisplay);
}

TEST(ScreenRecordingFrameQueue, DropsFramesWhenSixWaitButNeverSegmentSteps) {
    ScreenRecordingFrameQueue queue;
    for (int tick = 0; tick < 8; ++tick)
        EXPECT_EQ(queue.pushFrame({}, tick), tick < 6) << tick;
    EXPECT_EQ(queue.droppedFrames(), 2u);
    ScreenRecordingQueueItem end;
    end.kind = ScreenRecordingQueueItem::Kind::endSegment;
    end.step = 9;
    queue.pushStep(end);
    for (int tick = 0; tick < 6; ++tick)
        EXPECT_EQ(queue.pop().tick, tick);
    const ScreenRecordingQueueItem step = queue.pop();
    EXPECT_EQ(step.kind, ScreenRecordingQueueItem::Kind::endSegment);
    EXPECT_EQ(step.step, 9u);
    // Room again once the encoder has taken frames.
    EXPECT_TRUE(queue.pushFrame({}, 8));
}

}  // namespace
}  // namespace korvane
