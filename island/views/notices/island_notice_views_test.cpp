// The notices' views as the island draws them: a new level moves the fills of the segmented bar
// on a spring of 0.12 s, and the translation card's copy capsule takes its new width on a spring
// of 0.18 s as Copied turns back to Copy.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <chrono>
#include <vector>

#include "island/views/notices/testing/notice_rig.h"
#include "ui/testing/accessible_item.h"

#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

TEST(IslandNoticeViewsTest, ANewLevelMovesTheFillsOnASpringOf012Seconds) {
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

TEST(IslandNoticeViewsTest, TheCopyCapsuleTakesItsNewWidthOnASpringOf018Seconds) {
    using namespace std::chrono_literals;
    korvane::testing::NoticeRig rig;
    rig.show(IslandTranslation{"Hallo", "Hello", {"en"}, 20, 14, false});
    korvane::testing::QmlScene scene;
    ASSERT_EQ(scene.load("import Korvane.Island\n"
                         "IslandNoticeTranslationCard { width: 400; height: 120 }\n",
                         {400, 120}, {{"notice", QVariant::fromValue(rig.view.get())}}),
              "");
    scene.window.show();
    korvane::testing::SteppedAnimationClock clock;
    QQuickItem* capsule = korvane::testing::namedItem(scene.root.get(), QStringLiteral("Copied"));
    ASSERT_NE(capsule, nullptr);
    korvane::testing::expectItemValues({
        {"Copied turning back to Copy narrows it on the spring of 0.18 s",
         [&] {
             return korvane::testing::observedMotion(
                 clock, capsule, "width", [&] { rig.scheduler.advanceBy(2600ms); },
                 korvane::testing::springMotion(0.18));
         },
         korvane::testing::springMotion(0.18)},
        {"to Copy's own width",
         [&] { return capsule->width() == capsule->implicitWidth(); }, true},
    });
}

}  // namespace
}  // namespace korvane
