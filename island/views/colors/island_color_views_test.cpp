// The colour tool's small views as the open island shows them over the picker service: the colour
// card hanging from the picker's button fades in on its 0.2 s spring as a pick comes and goes at
// once when the colour is put away; the result card's swatch carries the "P3" badge of a colour
// outside sRGB with its code at 12, both set in from its corners by that size; and a format row's
// copy symbol brightens from clear to 60 % white over the button's hover fade as the pointer
// comes onto the row.

#include <gtest/gtest.h>

#include <QColor>
#include <QEasingCurve>
#include <QFont>
#include <QQuickItem>
#include <QTest>
#include <cmath>
#include <optional>

#include "island/views/colors/island_color_result_model.h"
#include "island/views/colors/testing/color_picker_stage.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using korvane::testing::easedMotion;
using korvane::testing::shownItem;
using korvane::testing::springMotion;
using korvane::testing::valueOf;

// The colour card over the island's black, hanging from a stand-in of the picker's button.
constexpr const char* kCardScene = R"(
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    property var result
    color: ThemeColours.islandFill

    Rectangle {
        id: button

        x: 96
        y: 10
        width: 28
        height: 28
    }
    IslandColorCard {
        anchors.fill: parent
        result: parent.result
        anchorItem: button
    }
}
)";

class IslandColorViewsTest : public ::testing::Test, protected korvane::testing::ColorPickerStage {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        ASSERT_EQ(scene.load(kCardScene, {640, 240}, {{"result", QVariant::fromValue(&result)}}),
                  "");
        scene.window.show();
        ASSERT_TRUE(
            QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    }

    void pick(platform::SampledColor color) {
        ColorPickerStage::pick(color);
        QCoreApplication::processEvents();
    }
    // The card the colour card shows; none while it shows none.
    QQuickItem* shownCard() const {
        QQuickItem* loader = shownItem(scene.root.get(), "QQuickLoader");
        return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    }

    IslandColorResultModel result{service, settings, actions, harness.mainQueue};
    korvane::testing::QmlScene scene;
    korvane::testing::SteppedAnimationClock clock;
};

TEST_F(IslandColorViewsTest, TheCardFadesInOnItsSpringAsAPickComesAndGoesAtOnce) {
    const auto cardOpacity = [&]() -> std::optional<double> {
        QQuickItem* card = shownCard();
        return card ? card->opacity() : 0.0;
    };
    korvane::testing::expectItemValues({
        {"before a pick there is no card", [&] { return shownCard() == nullptr; }, true},
        {"a pick's card fades in on the 0.2 s spring",
         [&] {
             return korvane::testing::observedMotion(
                 clock, cardOpacity, [&] { pick({0.2, 0.4, 0.6}); }, springMotion(0.2));
         },
         springMotion(0.2)},
        {"to full opacity", [&] { return *cardOpacity(); }, 1},
        {"put away, the colour's card goes at once",
         [&] {
             service.clearPreview();
             QCoreApplication::processEvents();
             return shownCard() == nullptr;
         },
         true},
    });
}

TEST_F(IslandColorViewsTest, TheResultsSwatchMarksAColourOutsideSRGB) {
    pick({1.05, -0.02, 0.3});
    clock.run(1000);
    QQuickItem* swatch = shownCard() ? shownItem(shownCard(), "IslandColorSwatch") : nullptr;
    ASSERT_NE(swatch, nullptr);
    QQuickItem* badge = nullptr;
    QQuickItem* code = nullptr;
    for (QQuickItem* child : swatch->childItems()) {
        if (korvane::testing::isOfType(child, "QQuickRectangle"))
            badge = child;
        if (korvane::testing::isOfType(child, "QQuickText"))
            code = child;
    }
    korvane::testing::expectItemValues({
        {"the swatch shows the P3 badge", [&] { return valueOf(badge, "visible"); }, true},
        {"six tenths of the code's 12 in from the left", [&] { return valueOf(badge, "x"); },
         7.2},
        {"and from the top", [&] { return valueOf(badge, "y"); }, 7.2},
        {"the code stands at 12",
         [&] { return valueOf(code, "font").value<QFont>().pixelSize(); }, 12},
        {"shrinking to 70 % of it, in whole points, before it is cut",
         [&] { return valueOf(code, "minimumPixelSize"); }, 8},
        {"three quarters of its size in from the left",
         [&] { return korvane::testing::placeIn(code, swatch).left(); }, 9},
        {"and six tenths of it up from the bottom",
         [&] { return swatch->height() - korvane::testing::placeIn(code, swatch).bottom(); }, 7.2},
        {"a colour inside sRGB has no badge",
         [&] {
             pick({0.2, 0.4, 0.6});
             return valueOf(badge, "visible");
         },
         false},
    });
}

TEST_F(IslandColorViewsTest, AFormatRowsCopySymbolBrightensAsThePointerComes) {
    pick({0.2, 0.4, 0.6});
    clock.run(1000);
    ASSERT_NE(shownCard(), nullptr);
    // The first row not copied: the pick copies in the copy format only.
    QQuickItem* row = shownItem(shownCard(), "IslandColorFormatRow", [](QQuickItem* found) {
        return !found->property("copied").toBool();
    });
    ASSERT_NE(row, nullptr);
    QQuickItem* mark = shownItem(row, "IslandSymbol");
    const auto alpha = [&]() -> std::optional<double> {
        return mark ? mark->property("color").value<QColor>().alphaF() : std::optional<double>();
    };
    korvane::testing::expectItemValues({
        {"at rest the copy symbol is clear", [&] { return *alpha(); }, 0},
        {"it brightens over the button's 0.16 s, easing out, as the pointer comes",
         [&] {
             return korvane::testing::observedMotion(
                 clock, alpha,
                 [&] {
                     QTest::mouseMove(
                         &scene.window,
                         row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
                 },
                 easedMotion(160, QEasingCurve::OutQuad));
         },
         easedMotion(160, QEasingCurve::OutQuad)},
        {"to 60 % white", [&] { return std::round(*alpha() * 100) / 100; }, 0.6},
    });
}

}  // namespace
}  // namespace korvane
