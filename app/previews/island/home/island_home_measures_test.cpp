// Home's sizes and gaps as the program draws it over the sims, read from the shown items: the
// grid's columns of tiles 128 high, 8 apart, its edit tile, the empty state's row, and the Up
// Next card's empty block (its meeting and buttons: island_up_next_card_views_test.cpp). The views' QML modules are those the test binary imports for
// every view test (app/previews/views_smoke_test.cpp).

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "app/testing/registered_view_test.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/shown_item.h"

namespace korvane::app::island_home_measures_test {
namespace {

using korvane::testing::gapAfter;
using korvane::testing::namedItem;
using korvane::testing::placeIn;
using korvane::testing::shownItem;
using korvane::testing::shownItems;
using korvane::testing::valueOf;

using IslandHomeMeasuresTest = RegisteredViewTest;

TEST_F(IslandHomeMeasuresTest, TheGridLaysItsTilesInColumnsOf126Points8Apart) {
    const auto view = load("IslandHomePage-full");
    ASSERT_NE(view, nullptr);
    QQuickItem* root = view->window().contentItem();
    QQuickItem* grid = shownItem(root, "IslandHomeGrid");
    const auto cells = [&] {
        return grid ? shownItems(grid, "IslandWidgetCell") : std::vector<QQuickItem*>{};
    };
    QQuickItem* editTile = grid ? shownItem(grid, "IslandHomeEditTile") : nullptr;
    QQuickItem* background = grid ? shownItem(grid, "IslandWidgetBackground") : nullptr;
    // As many columns of at least 118 points, 8 apart, as the grid's width holds.
    const double width = grid ? grid->width() : 0;
    const int columns = std::max(4, static_cast<int>((width + 8) / 126));
    const double tile = (width - 8 * (columns - 1)) / columns;
    korvane::testing::expectItemValues({
        {"a small tile takes its share of the grid's columns",
         [&] {
             double smallest = 1e9;
             for (QQuickItem* cell : cells())
                 smallest = std::min(smallest, cell->width());
             return smallest;
         },
         tile},
        {"every tile is 128 high",
         [&] { return valueOf(cells().empty() ? nullptr : cells().front(), "height"); }, 128},
        {"the tiles stand a column and 8 apart across and 136 apart down",
         [&] {
             for (QQuickItem* cell : cells()) {
                 const QRectF at = placeIn(cell, grid);
                 const double column = at.left() / (tile + 8);
                 if (std::abs(column - std::round(column)) > 1e-6 || std::fmod(at.top(), 136) != 0)
                     return false;
             }
             return !cells().empty();
         },
         true},
        {"a tile's background has corners of 18", [&] { return valueOf(background, "radius"); }, 18},
        {"the edit tile is as small as a small tile",
         [&] { return placeIn(editTile, grid).size(); }, QSizeF(tile, 128)},
        {"its symbol and label stand 8 apart",
         [&] { return gapAfter(editTile ? shownItem(editTile, "QQuickColumn") : nullptr, 0, Qt::Vertical); },
         8},
    });
}

TEST_F(IslandHomeMeasuresTest, TheEmptyStateAndUpNextStandAtTheirSizes) {
    const auto empty = load("IslandHomePage-empty");
    ASSERT_NE(empty, nullptr);
    QQuickItem* emptyState = shownItem(empty->window().contentItem(), "IslandHomeEmpty");
    QQuickItem* emptyRow = emptyState ? shownItem(emptyState, "QQuickRow") : nullptr;
    const auto upNext = load("IslandHomePage-up-next-empty");
    ASSERT_NE(upNext, nullptr);
    QQuickItem* card = shownItem(upNext->window().contentItem(), "IslandUpNextCard");
    QQuickItem* nothing = card ? namedItem(card, "Nothing scheduled") : nullptr;
    korvane::testing::expectItemValues({
        {"the empty state is 128 high", [&] { return valueOf(emptyState, "height"); }, 128},
        {"its row stands 20 in from the sides", [&] { return placeIn(emptyRow, emptyState).left(); }, 20},
        {"its symbol and texts stand 14 apart", [&] { return gapAfter(emptyRow, 0); }, 14},
        {"its title and text 3 apart",
         [&] {
             return gapAfter(emptyRow ? shownItem(emptyRow, "QQuickColumn") : nullptr, 0, Qt::Vertical);
         },
         3},
        {"Up Next's symbol stands 7 above \"Nothing scheduled\"",
         [&] { return gapAfter(nothing ? nothing->parentItem() : nullptr, 0, Qt::Vertical); }, 7},
    });
}

TEST_F(IslandHomeMeasuresTest, TheSmallNowPlayingWidgetGivesItsTitleTheRoomBesideItsButton) {
    const auto view = load("IslandHomePage-everything");
    ASSERT_NE(view, nullptr);
    QQuickItem* layout =
        shownItem(view->window().contentItem(), "IslandNowPlayingWidgetLayout");
    ASSERT_NE(layout, nullptr);
    layout->ensurePolished();
    QQuickItem* button = shownItem(layout, "IslandWidgetButton");
    const auto lines = shownItems(layout, "IslandMarqueeText");
    ASSERT_EQ(lines.size(), 2u) << "the title and the artist";
    korvane::testing::expectItemValues({
        {"the title ends 4 before the button",
         [&] { return placeIn(button, layout).left() - placeIn(lines[0], layout).right(); }, 4},
        {"the artist ends there too",
         [&] { return placeIn(button, layout).left() - placeIn(lines[1], layout).right(); }, 4},
        {"the artist stands 1 under the title",
         [&] { return placeIn(lines[1], layout).top() - placeIn(lines[0], layout).bottom(); }, 1},
        {"the button is 30 across", [&] { return valueOf(button, "width"); }, 30},
    });
}

}  // namespace
}  // namespace korvane::app::island_home_measures_test
