#include "capture/screenshots/assistant/image_zoom_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace korvane {
namespace {

TEST(ImageZoomController, OpensAtTheFitOfThePictureInItsVisibleAreaUpToTheLimit) {
    struct Case {
        const char* what;
        double fitLimit;
        Size picture;
        Size visible;
        double fit;
    };
    const Case cases[] = {
        {"a large picture shrinks to its tighter side", 1, {2000, 1000}, {1000, 800}, 0.5},
        {"a small one is never enlarged at limit 1", 1, {100, 50}, {320, 240}, 1},
        {"at limit 4 a small one grows to four times", 4, {100, 100}, {600, 400}, 4},
        {"it grows less when the area is tight", 4, {100, 50}, {300, 800}, 3},
        {"no picture size leaves the fit at 1", 4, {0, 50}, {1000, 800}, 1},
        {"no visible area leaves the fit at 1", 1, {100, 50}, {0, 0}, 1},
        {"a picture twenty times too large opens at the smallest zoom",
         1,
         {40000, 100},
         {400, 300},
         0.01},
    };
    for (const Case& test : cases) {
        ImageZoomController zoom(test.fitLimit);
        zoom.setSizes(test.picture, test.visible);
        EXPECT_DOUBLE_EQ(zoom.fitMagnification.get(), test.fit) << test.what;
        EXPECT_DOUBLE_EQ(zoom.magnification.get(), std::max(test.fit, 0.05)) << test.what;
    }
}

TEST(ImageZoomController, FollowsTheFitWhileAtItAndOnlyChangesTheFitOnceZoomed) {
    ImageZoomController zoom(1);
    zoom.setSizes({2000, 1000}, {1000, 800});
    zoom.setSizes({2000, 1000}, {500, 800});
    EXPECT_DOUBLE_EQ(zoom.magnification.get(), 0.25) << "at fit, it follows the area";
    EXPECT_TRUE(zoom.followsFit());

    zoom.zoomIn();
    zoom.setSizes({2000, 1000}, {1000, 800});
    EXPECT_DOUBLE_EQ(zoom.magnification.get(), 0.25 * 1.25) << "zoomed, it stays";
    EXPECT_DOUBLE_EQ(zoom.fitMagnification.get(), 0.5);
    EXPECT_FALSE(zoom.isAtFit()) << "so the toggle shows Zoom to fit";

    zoom.zoomToFit();
    EXPECT_DOUBLE_EQ(zoom.magnification.get(), 0.5);
    zoom.setSizes({2000, 1000}, {800, 800});
    EXPECT_DOUBLE_EQ(zoom.magnification.get(), 0.4) << "back at fit, it follows again";

    // Actual size at a fit of 1 is still the fit, so the view keeps following.
    ImageZoomController small(1);
    small.setSizes({100, 50}, {320, 240});
    small.actualSize();
    small.setSizes({100, 50}, {50, 50});
    EXPECT_DOUBLE_EQ(small.magnification.get(), 0.5);

    // Within 0.005 of the fit counts as at fit.
    ImageZoomController near(1);
    near.setSizes({1000, 1000}, {500, 500});
    near.setMagnification(0.504);
    EXPECT_TRUE(near.isAtFit());
    near.setMagnification(0.505);
    EXPECT_FALSE(near.isAtFit());
}

TEST(ImageZoomController, StepsAndLimits) {
    using Step = std::function<void(ImageZoomController&)>;
    struct Case {
        const char* what;
        double from;
        std::vector<Step> steps;
        double magnification;
        bool canZoomIn;
        bool canZoomOut;
    };
    const Step in = [](ImageZoomController& z) { z.zoomIn(); };
    const Step out = [](ImageZoomController& z) { z.zoomOut(); };
    const Step actual = [](ImageZoomController& z) { z.actualSize(); };
    const Step fit = [](ImageZoomController& z) { z.zoomToFit(); };
    const Case cases[] = {
        {"in twice", 0.5, {in, in}, 0.5 * 1.25 * 1.25, true, true},
        {"in then out returns", 0.5, {in, out}, 0.5, true, true},
        {"actual size", 0.5, {in, actual}, 1, true, true},
        {"fit", 0.5, {in, in, fit}, 0.5, true, true},
        {"out from 0.0625 stops at 0.05", 0.0625, {out}, 0.05, true, false},
        {"out at 0.05 stays", 0.05, {out}, 0.05, true, false},
        {"in from 6.4 stops at 8", 6.4, {in}, 8, false, true},
        {"just above 0.051 still zooms out", 0.052, {}, 0.052, true, true},
        {"just below 7.999 still zooms in", 7.998, {}, 7.998, true, true},
        {"a target above 8 is kept to 8", 20, {}, 8, false, true},
    };
    for (const Case& test : cases) {
        ImageZoomController zoom(1);
        zoom.setSizes({2000, 1000}, {1000, 800});
        zoom.setMagnification(test.from);
        for (const Step& step : test.steps)
            step(zoom);
        EXPECT_NEAR(zoom.magnification.get(), test.magnification, 1e-12) << test.what;
        EXPECT_EQ(zoom.canZoomIn(), test.canZoomIn) << test.what;
        EXPECT_EQ(zoom.canZoomOut(), test.canZoomOut) << test.what;
    }
}

TEST(ImageZoomController, TheToggleGoesFromFitToTheLargerOfTwiceItAndOneAndBack) {
    struct Case {
        double fit;
        double target;
    };
    const Case cases[] = {{0.3, 1}, {0.8, 1.6}, {1, 2}};
    for (const Case& test : cases) {
        ImageZoomController zoom(1);
        zoom.setSizes({1000, 1000}, {1000 * test.fit, 2000});
        ASSERT_DOUBLE_EQ(zoom.fitMagnification.get(), test.fit);
        EXPECT_DOUBLE_EQ(zoom.toggleTarget(), test.target) << "at fit " << test.fit;
        zoom.toggleFit();
        EXPECT_DOUBLE_EQ(zoom.magnification.get(), test.target) << "at fit " << test.fit;
        EXPECT_DOUBLE_EQ(zoom.toggleTarget(), test.fit) << "away from fit, back to it";
        zoom.toggleFit();
        EXPECT_DOUBLE_EQ(zoom.magnification.get(), test.fit);
    }
}

// Following the fit moves at once; the user's zooms are animated.
TEST(ImageZoomController, EachChangeNamesItsCentreTheMiddleForButtonsTheClickForADoubleClick) {
    ImageZoomController zoom(1);
    std::vector<ImageZoomController::Change> changes;
    Subscription watched =
        zoom.change.subscribe([&](const ImageZoomController::Change& c) { changes.push_back(c); });
    changes.clear();
    zoom.setSizes({400, 300}, {200, 150});
    zoom.zoomIn();
    zoom.toggleFitAt({30, 40});
    zoom.toggleFitAt({30, 40});
    const std::vector<ImageZoomController::Change> expected = {
        {0.5, std::nullopt, false},
        {0.625, std::nullopt, true},
        {0.5, Point{30, 40}, true},
        {1, Point{30, 40}, true},
    };
    EXPECT_EQ(changes, expected);

    zoom.setSizes({0, 0}, {200, 150});
    EXPECT_EQ(changes.size(), expected.size()) << "an empty picture changes nothing";
}

}  // namespace
}  // namespace korvane
