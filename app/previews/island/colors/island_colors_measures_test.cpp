// The Colours page's sizes, gaps and motions as the program draws it over the sims, read from the
// shown items: the colour in hand, the format list and the history side by side, the history's
// header and tiles, and its Clear History confirmation growing from nine tenths at its trailing
// edge on its 0.2 s spring and going at once when pressed. The views' QML modules are those the
// test binary imports for every view test (app/previews/views_smoke_test.cpp).

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <vector>

#include "app/testing/registered_view_test.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"

namespace korvane::app::island_colors_measures_test {
namespace {

using korvane::testing::namedItem;
using korvane::testing::placeIn;
using korvane::testing::shownItem;
using korvane::testing::shownItems;
using korvane::testing::springMotion;
using korvane::testing::valueOf;

using IslandColorsMeasuresTest = RegisteredViewTest;

void click(QQuickWindow& window, QQuickItem* item) {
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(&window, Qt::LeftButton, {},
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

TEST_F(IslandColorsMeasuresTest, ThePageStandsAtItsSizesAndItsConfirmationGrowsOnItsSpring) {
    const auto view = load("IslandColorsPage-history");
    ASSERT_NE(view, nullptr);
    korvane::testing::SteppedAnimationClock clock;
    QQuickItem* root = view->window().contentItem();
    QQuickItem* inHand = shownItem(root, "IslandColorInHand");
    QQuickItem* formats = shownItem(root, "IslandColorFormatList");
    QQuickItem* history = shownItem(root, "IslandColorHistoryColumn");
    QQuickItem* recent = history ? namedItem(history, "Recent") : nullptr;
    const auto tiles = [&] {
        return history ? shownItems(history, "IslandButton", [](QQuickItem* item) {
            return item->width() == 30;
        })
                       : std::vector<QQuickItem*>{};
    };
    QQuickItem* clear = history ? namedItem(history, "Clear") : nullptr;
    QQuickItem* confirmation = nullptr;
    for (QQuickItem* item : view->root().findChildren<QQuickItem*>())
        if (korvane::testing::isOfType(item, "IslandConfirmationReveal"))
            confirmation = item;
    QQuickItem* pick = namedItem(root, "Pick Color");
    QQuickItem* pickFace = pick ? pick->property("contentItem").value<QQuickItem*>() : nullptr;
    QQuickItem* pickRow = pickFace ? pickFace->childItems().value(0) : nullptr;
    korvane::testing::expectItemValues({
        {"Pick Color holds its symbol and title 14 in at either side",
         [&] {
             return pickFace && pickRow
                        ? QVariant((pickFace->implicitWidth() - pickRow->implicitWidth()) / 2)
                        : QVariant();
         },
         14},
        {"and is 30 high", [&] { return valueOf(pickFace, "height"); }, 30},
        {"the colour in hand is 200 wide", [&] { return valueOf(inHand, "width"); }, 200},
        {"the format list is 372 wide", [&] { return valueOf(formats, "width"); }, 372},
        {"16 points stand between the colour in hand and the list",
         [&] { return placeIn(formats, root).left() - placeIn(inHand, root).right(); }, 16},
        {"and between the list and the history",
         [&] { return placeIn(history, root).left() - placeIn(formats, root).right(); }, 16},
        {"the history's header is 14 high",
         [&] { return valueOf(recent ? recent->parentItem()->parentItem() : nullptr, "height"); },
         14},
        {"its tiles stand 7 below it",
         [&] {
             return tiles().empty() ? -1
                                    : placeIn(tiles().front(), history).top() -
                                          placeIn(recent->parentItem()->parentItem(), history).bottom();
         },
         7},
        {"a tile is 30 high",
         [&] { return valueOf(tiles().empty() ? nullptr : tiles().front(), "height"); }, 30},
        {"7 from the next",
         [&] {
             const auto shown = tiles();
             return shown.size() < 2 ? -1
                                     : placeIn(shown[1], history).left() - placeIn(shown[0], history).right();
         },
         7},
        {"the confirmation stands at nine tenths while hidden",
         [&] { return valueOf(confirmation, "scale"); }, 0.9},
        {"it grows on the 0.2 s spring as Clear is pressed",
         [&] {
             return korvane::testing::observedMotion(
                 clock, confirmation, "scale", [&] { click(view->window(), clear); },
                 springMotion(0.2));
         },
         springMotion(0.2)},
        {"at its trailing edge", [&] { return valueOf(confirmation, "transformOrigin").toInt(); },
         static_cast<int>(QQuickItem::Right)},
        {"ending at the history's trailing edge",
         [&] {
             return valueOf(history, "width").toDouble() - placeIn(confirmation, history).right();
         },
         0},
        {"it is 20 high", [&] { return valueOf(confirmation, "height"); }, 20},
        {"and \"Recent\" stands hidden meanwhile", [&] { return valueOf(recent, "visible"); },
         false},
    });
    // Pressed, it goes at once.
    ASSERT_NE(confirmation, nullptr);
    click(view->window(), confirmation);
    EXPECT_FALSE(confirmation->isVisible()) << "the pressed confirmation lingers";
}

}  // namespace
}  // namespace korvane::app::island_colors_measures_test
