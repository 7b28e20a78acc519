#include "island/views/apps/island_apps_page_model.h"

#include <gtest/gtest.h>

#include "island/testing/island_requests_fake.h"
#include "island/views/apps/island_app_menu_placement.h"
#include "island/views/apps/testing/island_apps_page_stage.h"
#include "island/views/island_actions_object.h"

namespace korvane {
namespace {

TEST(IslandAppsGridGeometryTest, TilesFillTheWidthAndPointsInGapsHitNothing) {
    struct Width {
        double width;
        int columns;
        double tile;
    } widths[] = {{147, 1, 147}, {148, 2, 72}, {50, 1, 50}, {784, 10, 74.8}};
    for (const Width& w : widths) {
        const auto geometry = IslandAppsGridGeometry::forWidth(w.width);
        EXPECT_EQ(geometry.columns, w.columns) << w.width;
        EXPECT_DOUBLE_EQ(geometry.tileWidth, w.tile) << w.width;
    }
    const auto four = IslandAppsGridGeometry::forWidth(4 * 72 + 3 * 4);
    EXPECT_DOUBLE_EQ(four.contentHeight(6), 172);
    EXPECT_DOUBLE_EQ(four.slotX(5), 76);
    EXPECT_DOUBLE_EQ(four.slotY(5), 88);
    struct Point {
        double x, y;
        std::optional<int> slot;
    } points[] = {
        {10, 10, 0}, {74, 10, std::nullopt},  {80, 10, 1},          {10, 86, std::nullopt},
        {80, 90, 5}, {160, 90, std::nullopt}, {-1, 5, std::nullopt}};
    for (const Point& p : points)
        EXPECT_EQ(four.slot(p.x, p.y, 5), p.slot) << p.x << "," << p.y;
    // A dragged tile goes where its centre is, never after the last app.
    EXPECT_EQ(four.dropIndex(500, 10, 5), 3);
    EXPECT_EQ(four.dropIndex(-200, 100, 5), 4);
    EXPECT_EQ(four.dropIndex(10, -300, 5), 0);
    EXPECT_EQ(four.dropIndex(300, 400, 5), 4);
}

TEST(IslandAppMenuPlacementTest, TheCardStandsBesideItsTileInsideThePage) {
    // Pages 198 high; tiles 74.8 x 84.
    struct Place {
        const char* what;
        double pageWidth;
        double tileX;
        double tileY;
        double cardHeight;
        IslandAppMenuPlacement card;
    } places[] = {
        {"exactly 236 points right of the tile: on its right", 784, 784 - 236 - 74.8, 0, 137,
         {784 - 230, 0}},
        {"less than that: on its left", 784, 784 - 235 - 74.8, 0, 137,
         {784 - 235 - 74.8 - 236, 0}},
        {"no room on the left either: at the page's left edge", 300, 100, 0, 38, {0, 0}},
        {"in the lowest row: lifted to end 14 below the page", 784, 0, 88, 137, {80.8, 75}},
        {"a short card there stays level with its tile", 784, 0, 88, 107, {80.8, 88}},
        {"a tile scrolled above the page: at the page's top", 784, 0, -40, 107, {80.8, 0}},
    };
    for (const Place& p : places) {
        const IslandAppMenuPlacement card =
            IslandAppMenuPlacement::place(p.pageWidth, 198, Rect{p.tileX, p.tileY, 74.8, 84},
                                          p.cardHeight);
        EXPECT_NEAR(card.x, p.card.x, 1e-9) << p.what;
        EXPECT_NEAR(card.y, p.card.y, 1e-9) << p.what;
    }
}

using AppsPage = testing::IslandAppsPageStage;

TEST(IslandAppsPageModelTest, ClicksOpenWithTheirModifiersAndTheAddTileOpensThePicker) {
    AppsPage t;
    t.page->click(10, 10, false, false);
    t.page->click(80, 10, false, true);
    t.page->click(160, 10, true, true);
    t.page->click(74, 10, false, false);  // the gutter
    EXPECT_EQ(t.reports, (std::vector<AppLauncherReport>{{AppLauncherReport::Opened{false}},
                                                         {AppLauncherReport::Opened{true}},
                                                         {AppLauncherReport::Revealed{}}}));
    t.page->click(10, 90, false, false);
    EXPECT_TRUE(t.page->picking());
}

TEST(IslandAppsPageModelTest, TheMenuOffersWhatTheAppAllowsAndAClickFirstClosesIt) {
    AppsPage t;
    // xterm runs; so does firefox-esr, whose entry is then gone.
    t.desktop.windows = {{t.desktop.apps[1], true}, {t.desktop.apps[2], true}};
    t.launcher->refreshRunning();
    std::erase_if(t.desktop.apps, [](const auto& app) { return app.id == "firefox-esr"; });
    t.launcher->resolveApps();
    const auto kinds = [&] {
        std::vector<std::string> list;
        for (const QVariant& row : t.page->menuRows())
            list.push_back(row.toMap()["kind"].toString().toStdString());
        return list;
    };
    t.page->menuAt(10, 10);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"open", "showInFinder", "remove"}));
    t.page->menuAt(80, 10);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"open", "showInFinder", "quit", "remove"}));
    t.page->menuAt(160, 10);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"remove"}));
    t.page->menuAt(160, 10);
    EXPECT_TRUE(t.page->menuRows().isEmpty()) << "a second right-click left the menu open";
    t.page->menuAt(10, 90);
    EXPECT_TRUE(t.page->menuRows().isEmpty()) << "the Add Apps tile has a menu";

    t.page->menuAt(80, 10);
    t.page->click(10, 10, false, false);
    EXPECT_TRUE(t.reports.empty()) << "the click under an open menu opened an app";
    t.page->menuAt(80, 10);
    t.page->chooseMenu("quit");
    EXPECT_EQ(t.desktop.quitted, (std::vector<std::string>{"xterm"}));
    t.page->menuAt(160, 10);
    t.page->chooseMenu("remove");
    EXPECT_EQ(t.order(), (std::vector<std::string>{"org.xfce.mousepad", "xterm"}));
}

TEST(IslandAppsPageModelTest, DraggingATileReordersAndSavesAsItsCentreCrossesSlots) {
    AppsPage t;
    EXPECT_FALSE(t.page->canDrag(10, 90));
    t.page->beginDrag(20, 30);
    EXPECT_TRUE(t.page->dragging());
    const std::size_t writes = t.defaults.writes().size();
    t.page->dragTo(50, 30);  // the centre is still over the first slot
    EXPECT_EQ(t.order().front(), "org.xfce.mousepad");
    t.page->dragTo(100, 30);
    EXPECT_EQ(t.order(), (std::vector<std::string>{"xterm", "org.xfce.mousepad", "firefox-esr"}));
    t.page->dragTo(400, 300);
    EXPECT_EQ(t.order(), (std::vector<std::string>{"xterm", "firefox-esr", "org.xfce.mousepad"}));
    EXPECT_EQ(t.defaults.writes().size(), writes + 2);
    t.page->endDrag();
    EXPECT_FALSE(t.page->dragging());
    EXPECT_EQ(t.defaults.writes().size(), writes + 2) << "the drop saved again";
    EXPECT_EQ(UserDefaultsAppLauncherStore(t.defaults).load().back().key(), "org.xfce.mousepad");
}

TEST(IslandAppsPageModelTest, APageClosedMidDragTellsTheIslandTheDragEnded) {
    AppsPage t;
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
    auto page = std::make_unique<IslandAppsPageModel>(*t.launcher, &actions, t.queue);
    page->setGridWidth(AppsPage::kGridWidth);
    page->beginDrag(20, 30);
    ASSERT_TRUE(page->dragging());
    ASSERT_EQ(requests.calls.back(), "appsDragging on");
    page.reset();
    EXPECT_EQ(requests.calls.back(), "appsDragging off");
}

TEST(IslandAppsPageModelTest, ADragRestingNearAnEdgeScrollsARowEachTickUntilTheEnd) {
    using namespace std::chrono_literals;
    AppsPage t;
    std::vector<double> targets;
    QObject::connect(t.page.get(), &IslandAppsPageModel::gridScrollRequested,
                     [&] { targets.push_back(t.page->gridScrollTarget()); });
    struct Rest {
        const char* where;
        double offset;
        double overflow;
        double pointerY;
        std::vector<double> targets;
    } rests[] = {
        // Within 16 points of the visible top, 100 points down: a row up, then the rest.
        {"near the top", 100, 200, 105, {12, 0}},
        // Within 16 points of the visible bottom: down a row at most, to the end.
        {"near the bottom", 0, 100, 165, {88, 100}},
        {"in the middle", 40, 200, 120, {}},
        {"in a grid that fits", 0, 0, 165, {}},
    };
    for (const Rest& rest : rests) {
        targets.clear();
        t.page->setScroll(rest.offset, 172, rest.overflow);
        t.page->beginDrag(10, 10);
        t.page->dragTo(10, rest.pointerY);
        t.queue.advanceBy(349ms);
        EXPECT_TRUE(targets.empty()) << rest.where << ": before the first tick";
        t.queue.advanceBy(4 * 350ms);
        EXPECT_EQ(targets, rest.targets) << rest.where;
        t.page->endDrag();
        t.queue.advanceBy(350ms);
        EXPECT_EQ(targets, rest.targets) << rest.where << ": after the drop";
    }
}

TEST(IslandAppsPageModelTest, TheFooterNamesTheHoveredAppAndWhetherItRunsOrIsMissing) {
    AppsPage t;
    t.desktop.windows = {{t.desktop.apps[0], true}};
    t.launcher->refreshRunning();
    t.page->hover(10, 10);
    EXPECT_EQ(t.page->footerName(), "org.xfce.mousepad");
    EXPECT_EQ(t.page->footerDetail(), "Open Now");
    t.page->hover(80, 10);
    EXPECT_EQ(t.page->footerDetail(), "");
    t.desktop.apps.clear();
    t.launcher->resolveApps();
    EXPECT_EQ(t.page->footerDetail(), "Not on this computer");
    t.page->hover(10, 90);
    EXPECT_EQ(t.page->hoveredForTest(), "+");
    EXPECT_EQ(t.page->footerName(), "");
}

}  // namespace
}  // namespace korvane
