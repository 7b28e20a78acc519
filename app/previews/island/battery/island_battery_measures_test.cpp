// The Battery page's sizes and gaps as the program draws it over the sims, read from the shown
// items: the computer's card beside the devices card, its header, level row and figures, the
// devices' rows with their rings and levels, and the devices card alone and empty. The views' QML
// modules are those the test binary imports for every view test (app/previews/views_smoke_test.cpp).

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <vector>

#include "app/testing/registered_view_test.h"
#include "ui/testing/item_values.h"
#include "ui/testing/shown_item.h"

namespace korvane::app::island_battery_measures_test {
namespace {

using korvane::testing::gapAfter;
using korvane::testing::placeIn;
using korvane::testing::shownItem;
using korvane::testing::shownItems;
using korvane::testing::valueOf;

using IslandBatteryMeasuresTest = RegisteredViewTest;

// The `index`th shown item of `type` under `root`; none when there are fewer.
QQuickItem* nthItem(QQuickItem* root, const char* type, std::size_t index) {
    const auto found = root ? shownItems(root, type) : std::vector<QQuickItem*>{};
    return index < found.size() ? found[index] : nullptr;
}

TEST_F(IslandBatteryMeasuresTest, TheComputersCardStandsBesideTheDevicesCard) {
    const auto view = load("IslandBatteryPage-charging-low-power");
    ASSERT_NE(view, nullptr);
    QQuickItem* root = view->window().contentItem();
    QQuickItem* computerCard = nthItem(root, "IslandCard_", 0);
    QQuickItem* devicesCard = nthItem(root, "IslandCard_", 1);
    QQuickItem* computer = shownItem(root, "IslandMacBatteryCard");
    QQuickItem* tag = shownItem(root, "IslandBatteryTag");
    QQuickItem* glyph = computer ? shownItem(computer, "IslandBatteryGlyph") : nullptr;
    QQuickItem* stat = nthItem(root, "IslandBatteryStat", 0);
    QQuickItem* nextStat = nthItem(root, "IslandBatteryStat", 1);
    // Three devices, in the page of a computer on battery.
    const auto crowded = load("IslandBatteryPage-on-battery");
    ASSERT_NE(crowded, nullptr);
    QQuickItem* devices = shownItem(crowded->window().contentItem(), "IslandBatteryDevicesCard");
    QQuickItem* row = devices ? nthItem(devices, "IslandBatteryDeviceRow", 0) : nullptr;
    QQuickItem* ring = row ? shownItem(row, "IslandBatteryRing") : nullptr;
    QQuickItem* devicesTitle = devices ? shownItem(devices, "IslandPanelTitle") : nullptr;
    korvane::testing::expectItemValues({
        {"the computer's card is 356 wide", [&] { return valueOf(computerCard, "width"); }, 356},
        {"10 points stand between the cards",
         [&] { return placeIn(devicesCard, root).left() - placeIn(computerCard, root).right(); }, 10},
        {"the header stands 14 in from the card's corner",
         [&] { return placeIn(tag ? tag->parentItem() : nullptr, computer).topLeft(); }, QPointF(14, 14)},
        {"and is 18 high", [&] { return valueOf(tag ? tag->parentItem() : nullptr, "height"); }, 18},
        {"its tag is 18 high", [&] { return valueOf(tag, "height"); }, 18},
        {"with its symbol and text 4 apart, 7 in from its ends",
         [&] { return gapAfter(tag ? shownItem(tag, "QQuickRow") : nullptr, 0); }, 4},
        {"the glyph's body is 42 wide",
         [&] {
             QQuickItem* body = glyph && !glyph->childItems().isEmpty() ? glyph->childItems().front()
                                                                        : nullptr;
             return valueOf(body, "width");
         },
         42},
        {"12 points stand between the glyph and the percentage",
         [&] { return gapAfter(glyph ? glyph->parentItem() : nullptr, 0); }, 12},
        {"the figures stand on the card's bottom, 14 in",
         [&] { return valueOf(computer, "height").toDouble() - placeIn(stat, computer).bottom(); }, 14},
        {"8 points apart",
         [&] { return placeIn(nextStat, computer).left() - placeIn(stat, computer).right(); }, 8},
        {"on corners of 11", [&] { return valueOf(stat, "radius"); }, 11},
        {"the devices' title stands 14 in from their card's corner",
         [&] { return placeIn(devicesTitle, devices).topLeft(); }, QPointF(14, 14)},
        {"and is 18 high", [&] { return valueOf(devicesTitle, "height"); }, 18},
        {"the first row stands 8 below it",
         [&] { return placeIn(row, devices).top() - placeIn(devicesTitle, devices).bottom(); }, 8},
        {"a row is 28 high", [&] { return valueOf(row, "height"); }, 28},
        {"rows stand 2 apart",
         [&] { return gapAfter(row ? row->parentItem() : nullptr, 0, Qt::Vertical); }, 2},
        {"a ring is 26 across", [&] { return valueOf(ring, "width"); }, 26},
        {"10 points stand between the ring and the name",
         [&] { return gapAfter(ring ? ring->parentItem() : nullptr, 0); }, 10},
    });
}

TEST_F(IslandBatteryMeasuresTest, WithoutAComputerBatteryTheDevicesCardFillsThePage) {
    for (const char* name : {"IslandBatteryPage-devices-only", "IslandBatteryPage-none"}) {
        SCOPED_TRACE(name);
        const auto view = load(name);
        ASSERT_NE(view, nullptr);
        QQuickItem* root = view->window().contentItem();
        QQuickItem* page = shownItem(root, "IslandBatteryPage_");
        ASSERT_NE(page, nullptr);
        QQuickItem* card = nthItem(root, "IslandCard_", 0);
        EXPECT_EQ(placeIn(card, page), QRectF(0, 0, page->width(), page->height()));
        EXPECT_EQ(nthItem(root, "IslandCard_", 1), nullptr);
    }
}

}  // namespace
}  // namespace korvane::app::island_battery_measures_test
