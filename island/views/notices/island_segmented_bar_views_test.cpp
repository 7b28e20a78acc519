// The level notice's segmented bar as the island draws it: a new level moves the fills of its
// segments on a spring of 0.12 s.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <vector>

#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

TEST(IslandSegmentedBarViewsTest, ANewLevelMovesTheFillsOnASpringOf012Seconds) {
    ui::testing::testApplication();
    korvane::testing::QmlScene scene;
    ASSERT_EQ(scene.load("import Korvane.Island\n"
                         "IslandSegmentedBar { width: 222; height: 7; count: 16; value: 0.2 }\n",
                         {222, 7}),
              "");
    scene.window.show();
    korvane::testing::SteppedAnimationClock clock;
    // Each segment's track, then its fill: the eleventh segment's fill, empty at 0.2.
    const auto rectangles =
        korvane::testing::itemsShownOrNot(scene.root.get(), "QQuickRectangle");
    ASSERT_EQ(rectangles.size(), 32u);
    QQuickItem* eleventh = rectangles[21];
    korvane::testing::expectItemValues({
        {"at 0.2 the eleventh segment is empty", [&] { return eleventh->width(); }, 0},
        {"going to 0.8 it fills on the spring of 0.12 s",
         [&] {
             return korvane::testing::observedMotion(
                 clock, eleventh, "width", [&] { scene.root->setProperty("value", 0.8); },
                 korvane::testing::springMotion(0.12));
         },
         korvane::testing::springMotion(0.12)},
        {"to its whole width", [&] { return eleventh->width(); }, 12},
    });
}

}  // namespace
}  // namespace korvane
