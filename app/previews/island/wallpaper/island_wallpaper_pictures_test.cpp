// The Wallpaper page's pictures show what the page shows: over four displays the list is scrolled
// part of the way, so that cards are cut at both of its edges, and the tile the page holds under
// the pointer is lit with its name over it, as the footer names it. The views' QML modules are
// those the test binary imports for every view test (app/previews/views_smoke_test.cpp).

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <vector>

#include "app/testing/registered_view_test.h"
#include "platform/testing/event_wait.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/shown_item.h"

namespace korvane::app {
namespace {

using korvane::testing::placeIn;
using korvane::testing::shownItem;
using korvane::testing::shownItems;
using korvane::testing::valueOf;

using IslandWallpaperPicturesTest = RegisteredViewTest;

TEST_F(IslandWallpaperPicturesTest, FourDisplaysShowTheListScrolledWithACardCutAtEachEdge) {
    const auto view = load("IslandWallpaperPage-four-displays");
    ASSERT_NE(view, nullptr);
    QQuickItem* list =
        shownItem(view->window().contentItem(), "QQuickListView",
                  [](QQuickItem* item) { return item->objectName() == "wallpaperDisplayList"; });
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(platform::testing::processEventsUntil([&] {
        return valueOf(list, "contentY").toDouble() > valueOf(list, "originY").toDouble();
    }));
    list->ensurePolished();
    std::vector<QRectF> cards;
    for (QQuickItem* card : shownItems(list, "IslandWallpaperDisplayCard"))
        if (placeIn(card, list).intersects(QRectF(0, 0, list->width(), list->height())))
            cards.push_back(placeIn(card, list));
    std::ranges::sort(cards, {}, &QRectF::top);
    ASSERT_EQ(cards.size(), 4u) << "the four displays each show at least in part";
    EXPECT_LT(cards.front().top(), 0) << "the first card is cut at the top";
    EXPECT_GT(cards.back().bottom(), list->height()) << "the last card is cut at the bottom";
}

TEST_F(IslandWallpaperPicturesTest, TheHoveredTileIsLitAndNamedAsTheFooterNamesIt) {
    const auto view = load("IslandWallpaperPage-three-displays-hovered");
    ASSERT_NE(view, nullptr);
    QQuickItem* root = view->window().contentItem();
    const auto tiles = shownItems(root, "IslandWallpaperTile");
    ASSERT_FALSE(tiles.empty());
    std::vector<QString> lit;
    for (QQuickItem* tile : tiles)
        if (valueOf(tile, "pointerOver").toBool())
            lit.push_back(valueOf(tile, "name").toString());
    ASSERT_EQ(lit, std::vector<QString>{"Fold"});
    QQuickItem* footer = shownItem(root, "IslandWallpaperFooter");
    ASSERT_NE(footer, nullptr);
    EXPECT_NE(
        shownItem(footer, "QQuickText",
                  [](QQuickItem* text) { return valueOf(text, "text").toString() == "Fold"; }),
        nullptr);
}

}  // namespace
}  // namespace korvane::app
