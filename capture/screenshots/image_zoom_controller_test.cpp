#include "capture/screenshots/image_zoom_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace korvane {
namespace {

TEST(ImageZoomController, FitsWithinTheViewportUpToItsLimitAndFollowsItWhileFitted) {
    struct Case {
        const char* what;
        Size picture;
        Size viewport;
        double fit;
    };
    const Case cases[] = {
        {"a large picture shrinks to the narrower side", {2000, 1000}, {1000, 800}, 0.5},
        {"a small one grows up to the limit", {100, 50}, {1000, 800}, 4},
        {"a small one grows less when the viewport is tight", {100, 50}, {300, 800}, 3},
        {"no picture size fits at 1", {0, 50}, {1000, 800}, 1},
        {"no viewport fits at 1", {100, 50}, {0, 0}, 1},
    };
    for (const Case& test : cases) {
        ImageZoomController zoom(4);
        zoom.setSizes(test.picture, test.viewport);
        EXPECT_DOUBLE_EQ(zoom.fitMagnification.get(), test.fit) << test.what;
        EXPECT_DOUBLE_EQ(zoom.magnification.get(), test.fit) << test.what;
        EXPECT_TRUE(zoom.isFitted()) << test.what;
    }

    ImageZoomController zoom(4);
    zoom.setSizes({2000, 1000}, {1000, 800});
    zoom.setSizes({2000, 1000}, {500, 800});
    EXPECT_DOUBLE_EQ(zoom.magnification.get(), 0.25) << "fitted, it follows the viewport";
    zoom.zoomIn();
    zoom.setSizes({2000, 1000}, {1000, 800});
    EXPECT_DOUBLE_EQ(zoom.magnification.get(), 0.25 * 1.25) << "zoomed, it stays";
    EXPECT_DOUBLE_EQ(zoom.fitMagnification.get(), 0.5);
    zoom.fit();
    EXPECT_TRUE(zoom.isFitted());
    EXPECT_DOUBLE_EQ(zoom.magnification.get(), 0.5);
}

TEST(ImageZoomController, StepsActualSizeAndLimits) {
    struct Case {
        const char* what;
        std::vector<std::function<void(ImageZoomController&)>> steps;
        double magnification;
    };
    const auto in = [](ImageZoomController& z) { z.zoomIn(); };
    const auto out = [](ImageZoomController& z) { z.zoomOut(); };
    const auto actual = [](ImageZoomController& z) { z.actualSize(); };
    const Case cases[] = {
        {"in twice from the fit", {in, in}, 0.5 * 1.25 * 1.25},
        {"in then out returns", {in, out}, 0.5},
        {"actual size", {in, actual}, 1},
        {"out stops at a tenth", std::vector<std::function<void(ImageZoomController&)>>(30, out),
         0.1},
        {"in stops at eight", std::vector<std::function<void(ImageZoomController&)>>(30, in), 8},
    };
    for (const Case& test : cases) {
        ImageZoomController zoom(4);
        zoom.setSizes({2000, 1000}, {1000, 800});
        for (const auto& step : test.steps)
            step(zoom);
        EXPECT_NEAR(zoom.magnification.get(), test.magnification, 1e-12) << test.what;
        EXPECT_FALSE(zoom.isFitted()) << test.what;
    }

    ImageZoomController zoom(4);
    zoom.setSizes({2000, 1000}, {1000, 800});
    for (int i = 0; i < 30; ++i)
        zoom.zoomIn();
    EXPECT_FALSE(zoom.canZoomIn());
    EXPECT_TRUE(zoom.canZoomOut());

    ImageZoomController tiny(1000);
    tiny.setSizes({1, 1}, {50, 20});
    EXPECT_DOUBLE_EQ(tiny.magnification.get(), 20);
    tiny.zoomIn();
    EXPECT_DOUBLE_EQ(tiny.magnification.get(), 20) << "the limits take in a fit beyond them";
    tiny.zoomOut();
    EXPECT_DOUBLE_EQ(tiny.magnification.get(), 16);
}

}  // namespace
}  // namespace korvane
