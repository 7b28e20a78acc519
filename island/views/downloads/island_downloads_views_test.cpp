// The Downloads page as the island shows it, over downloads in two watched folders: the toolbar's
// height, pickers and chips (their warning, name and count 5 apart), the main area below it, the
// rows of the list (picture and name 9 apart), the icon grid's columns of at least 86 points 6
// apart filling the area's width, its tiles' texts 5 below the picture and 5 in from the sides,
// and the list and grid cross-fading on the style's 0.2 s spring, the one fading out taking no
// input, read from the shown page. A cell lights and shows its buttons over 0.12 s, easing out,
// as the pointer comes, and with its menu on the menu's 0.18 s spring, as the menu itself fades
// in, both going at once as the menu closes; a chosen folder's chip lights on its 0.18 s spring;
// a tile's bar casts its shadow over the picture.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEasingCurve>
#include <QFont>
#include <QQuickItem>
#include <QTest>
#include <QVariantMap>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "island/views/downloads/island_downloads_page_model.h"
#include "island/views/island_actions_object.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "tools/downloads/testing/downloads_service_sim.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_island_page.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane::island_downloads_views_test {
namespace {

using Access = DownloadsService::FolderAccess;
using korvane::testing::gapAfter;
using korvane::testing::namedItem;
using korvane::testing::placeIn;
using korvane::testing::shownItem;
using korvane::testing::shownItems;
using korvane::testing::springMotion;
using korvane::testing::valueOf;

constexpr int kPageWidth = 784;
constexpr int kPageHeight = 220;

DownloadItem fileIn(const std::string& folder, const std::string& name) {
    DownloadItem item;
    item.id = folder + "/" + name;
    item.name = name;
    item.url = item.finalURL = "file://" + item.id;
    item.folder = "file://" + folder;
    item.size = 1'234'000;
    return item;
}

// The Downloads page over eight finished files in two folders, shown in its window.
struct ShownDownloadsPage {
    const bool started_ = (ui::testing::testApplication(), true);
    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    korvane::testing::DownloadsServiceSim downloads;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    IslandActionsObject actions{IslandActions{.alive = alive}};
    IslandDownloadsPageModel page{downloads, settings, actions, harness.mainQueue};
    korvane::testing::QmlScene scene;

    ShownDownloadsPage() {
        settings.islandDownloadsEnabled.set(true);
        downloads.folders.set({"/home/ana/Downloads", "/home/ana/Desktop"});
        downloads.hasLooked.set(true);
        downloads.access.set(
            {{"/home/ana/Downloads", Access::allowed}, {"/home/ana/Desktop", Access::missing}});
        std::vector<DownloadItem> items;
        for (int i = 0; i < 8; ++i)
            items.push_back(fileIn("/home/ana/Downloads", "report-" + std::to_string(i) + ".pdf"));
        downloads.items.set(items);
        EXPECT_EQ(korvane::testing::showIslandPage(scene, "IslandDownloadsPage", "downloads", &page,
                                                   {kPageWidth, kPageHeight}),
                  "");
    }

    QQuickItem* root() const { return scene.root.get(); }
};

TEST(IslandDownloadsViewsTest, TheToolbarListAndGridStandAtTheirSizesAndCrossFade) {
    ShownDownloadsPage shown;
    ASSERT_EQ(shown.page.screen(), IslandDownloadsPageModel::DownloadsScreen);
    korvane::testing::SteppedAnimationClock clock;
    QQuickItem* toolbar = shownItem(shown.root(), "IslandDownloadsToolbar");
    QQuickItem* allFolders = namedItem(shown.root(), "All Folders", "IslandButton");
    QQuickItem* downloadsChip = namedItem(shown.root(), "Downloads", "IslandButton");
    QQuickItem* desktop = namedItem(shown.root(), "Desktop", "IslandButton");
    QQuickItem* asIcons = namedItem(shown.root(), "View as Icons");
    QQuickItem* openFolder = namedItem(shown.root(), "Open in File Manager");
    QQuickItem* grid = nullptr;
    QQuickItem* list = nullptr;
    for (QQuickItem* item : shown.root()->findChildren<QQuickItem*>()) {
        if (korvane::testing::isOfType(item, "IslandDownloadsGrid"))
            grid = item;
        if (korvane::testing::isOfType(item, "IslandDownloadsList"))
            list = item;
    }
    const auto tiles = [&] {
        return grid && grid->isVisible() ? shownItems(grid, "IslandDownloadTile")
                                         : std::vector<QQuickItem*>{};
    };
    const auto firstRow = [&] { return list ? shownItem(list, "IslandDownloadRow") : nullptr; };
    const auto named = [](QQuickItem* cell, const char* type, const QString& text) -> QQuickItem* {
        return cell ? shownItem(cell, type,
                                [&](QQuickItem* item) {
                                    return text.isEmpty() ||
                                           item->property("text").toString() == text;
                                })
                    : nullptr;
    };
    const auto tilePicture = [&] {
        return named(tiles().empty() ? nullptr : tiles().front(), "IslandDownloadPicture", {});
    };
    const auto tileName = [&] {
        return named(tiles().empty() ? nullptr : tiles().front(), "QQuickText", "report-0.pdf");
    };
    const auto rowPicture = [&] { return named(firstRow(), "IslandDownloadPicture", {}); };
    const auto rowName = [&] { return named(firstRow(), "QQuickText", "report-0.pdf"); };
    korvane::testing::expectItemValues({
        {"the toolbar is 26 high", [&] { return valueOf(toolbar, "height"); }, 26},
        {"the main area stands 8 below it",
         [&] {
             return placeIn(grid, shown.root()).top() - placeIn(toolbar, shown.root()).bottom();
         },
         8},
        {"and is 186 high", [&] { return valueOf(grid, "height"); }, 186},
        {"a folder chip is 22 high", [&] { return valueOf(allFolders, "height"); }, 22},
        {"its name and count stand 5 apart",
         [&] { return gapAfter(allFolders ? shownItem(allFolders, "QQuickRow") : nullptr, 0); }, 5},
        {"and so do a missing folder's warning and name",
         [&] { return gapAfter(desktop ? shownItem(desktop, "QQuickRow") : nullptr, 0); }, 5},
        {"the chips stand 2 apart on their picker",
         [&] {
             return placeIn(downloadsChip, toolbar).left() - placeIn(allFolders, toolbar).right();
         },
         2},
        {"with corners of 7", [&] { return valueOf(allFolders, "cornerRadius"); }, 7},
        {"a style button is 26 wide", [&] { return valueOf(asIcons, "width"); }, 26},
        {"and 22 high", [&] { return valueOf(asIcons, "height"); }, 22},
        {"the open-folder button is 26 across", [&] { return valueOf(openFolder, "width"); }, 26},
        {"the 784-point area holds 8 columns of tiles, 6 apart",
         [&] {
             std::set<double> columns;
             for (QQuickItem* tile : tiles())
                 columns.insert(placeIn(tile, shown.root()).left());
             return static_cast<int>(columns.size());
         },
         8},
        {"a tile is 92.75 wide",
         [&] { return valueOf(tiles().empty() ? nullptr : tiles().front(), "width"); }, 92.75},
        {"and the last ends at the area's edge",
         [&] {
             double right = 0;
             for (QQuickItem* tile : tiles())
                 right = std::max(right, placeIn(tile, shown.root()).right());
             return right;
         },
         kPageWidth},
        {"a tile is 90 high",
         [&] { return valueOf(tiles().empty() ? nullptr : tiles().front(), "height"); }, 90},
        {"its picture is 48 across, 6 below its top",
         [&] { return placeIn(tilePicture(), tiles().empty() ? nullptr : tiles().front()); },
         QRectF(22.375, 6, 48, 48)},
        {"its name stands 5 below the picture",
         [&] {
             QQuickItem* tile = tiles().empty() ? nullptr : tiles().front();
             return placeIn(tileName(), tile).top() - placeIn(tilePicture(), tile).bottom();
         },
         5},
        {"5 in from the tile's sides",
         [&] { return placeIn(tileName(), tiles().empty() ? nullptr : tiles().front()).left(); },
         5},
        {"the list fades in on the style's 0.2 s spring",
         [&] {
             return korvane::testing::observedMotion(
                 clock, list, "opacity", [&] { shown.page.setListStyle(true); }, springMotion(0.2));
         },
         springMotion(0.2)},
        {"a list row is 31 high", [&] { return valueOf(firstRow(), "height"); }, 31},
        {"its picture is 20 across, 8 in from its left, centred on a whole pixel",
         [&] { return placeIn(rowPicture(), firstRow()); }, QRectF(8, 6, 20, 20)},
        {"and its name 9 beyond it",
         [&] {
             return placeIn(rowName(), firstRow()).left() -
                    placeIn(rowPicture(), firstRow()).right();
         },
         9},
        {"the grid fades out on the same spring",
         [&] {
             return korvane::testing::observedMotion(
                 clock, grid, "opacity", [&] { shown.page.setListStyle(false); },
                 springMotion(0.2));
         },
         springMotion(0.2)},
    });
    // Fading out, the list takes no input.
    shown.page.setListStyle(true);
    korvane::testing::letMotionsEnd(clock);
    shown.page.setListStyle(false);
    QCoreApplication::processEvents();
    clock.step(16);
    EXPECT_TRUE(list->isVisible()) << "the list vanished at once";
    EXPECT_FALSE(list->isEnabled()) << "the list fading out takes input";
}

// The light of the island's surface under `cell`: the highlight over its face.
QQuickItem* lightOf(QQuickItem* cell) {
    QQuickItem* surface = cell ? shownItem(cell, "IslandSurface") : nullptr;
    if (!surface)
        return nullptr;
    QQuickItem* light = nullptr;
    for (QQuickItem* child : surface->childItems())
        if (korvane::testing::isOfType(child, "QQuickRectangle"))
            light = child;
    return light;
}

TEST(IslandDownloadsViewsTest, ACellLightsAndShowsItsButtonsWithThePointerAndWithItsMenu) {
    ShownDownloadsPage shown;
    shown.page.setListStyle(true);
    korvane::testing::SteppedAnimationClock clock;
    korvane::testing::letMotionsEnd(clock);
    QQuickItem* list = shownItem(shown.root(), "IslandDownloadsList");
    QQuickItem* row = list ? shownItem(list, "IslandDownloadRow") : nullptr;
    ASSERT_NE(row, nullptr);
    QQuickItem* light = lightOf(row);
    QQuickItem* buttons =
        korvane::testing::itemsShownOrNot(row, "IslandDownloadButtons").front()->parentItem();
    QQuickItem* menu = korvane::testing::itemsShownOrNot(shown.root(), "IslandDownloadMenu").front();
    QQuickItem* name = shownItem(row, "QQuickText", [](QQuickItem* item) {
        return item->property("text").toString() == "report-0.pdf";
    });
    const QString id = QString::fromStdString(shown.downloads.items.get().front().id);
    const QPoint over = row->mapToScene(QPointF(row->width() / 3, row->height() / 2)).toPoint();
    const QPoint away = shown.root()->mapToScene(QPointF(4, kPageHeight - 2)).toPoint();
    const QVariant hoverFade = korvane::testing::easedMotion(120, QEasingCurve::OutQuad);
    const auto seen = [&](QQuickItem* item, const std::function<void()>& change,
                          const QVariant& motion) {
        return korvane::testing::observedMotion(clock, item, "opacity", change, motion);
    };
    korvane::testing::expectItemValues({
        {"a row's name stands at 12.5, drawn at 13",
         [&] { return valueOf(name, "font").value<QFont>().pixelSize(); }, 13},
        {"the row lights over 0.12 s, easing out, as the pointer comes",
         [&] { return seen(light, [&] { QTest::mouseMove(&shown.scene.window, over); }, hoverFade); },
         hoverFade},
        {"to the surface's 7 %", [&] { return valueOf(light, "opacity"); }, 0.07},
        {"its buttons showed with it", [&] { return valueOf(buttons, "opacity"); }, 1},
        {"they fade out the same way as the pointer leaves",
         [&] {
             return seen(buttons, [&] { QTest::mouseMove(&shown.scene.window, away); }, hoverFade);
         },
         hoverFade},
        {"fading out, they take no input",
         [&] {
             QTest::mouseMove(&shown.scene.window, over);
             korvane::testing::letMotionsEnd(clock);
             return korvane::testing::fadesOutWithoutInput(
                 clock, buttons, [&] { QTest::mouseMove(&shown.scene.window, away); });
         },
         true},
        {"its menu opening shows them on the menu's 0.18 s spring",
         [&] {
             return seen(buttons, [&] { shown.page.toggleMenu(id); }, springMotion(0.18));
         },
         springMotion(0.18)},
        {"closing, they go at once",
         [&] {
             shown.page.closeMenu();
             QCoreApplication::processEvents();
             return buttons->isVisible();
         },
         false},
        {"and the menu itself fades in on the same spring",
         [&] { return seen(menu, [&] { shown.page.toggleMenu(id); }, springMotion(0.18)); },
         springMotion(0.18)},
    });
    shown.page.closeMenu();
}

TEST(IslandDownloadsViewsTest, AChosenFolderLightsOnItsSpringAndATilesBarCastsAShadow) {
    ShownDownloadsPage shown;
    DownloadItem running = fileIn("/home/ana/Downloads", "video.mkv");
    running.status = DownloadStatus::downloading;
    running.progress = DownloadProgress{.completed = 400, .total = 1000};
    std::vector<DownloadItem> items = shown.downloads.items.get();
    items.insert(items.begin(), running);
    shown.downloads.items.set(items);
    korvane::testing::SteppedAnimationClock clock;
    QCoreApplication::processEvents();
    QQuickItem* chip = namedItem(shown.root(), "Downloads", "IslandButton");
    QQuickItem* chipFace = chip ? chip->property("contentItem").value<QQuickItem*>() : nullptr;
    const auto chipLight = [&]() -> std::optional<double> {
        if (!chipFace)
            return std::nullopt;
        return chipFace->property("color").value<QColor>().alphaF();
    };
    QQuickItem* grid = shownItem(shown.root(), "IslandDownloadsGrid");
    QQuickItem* tile = grid ? shownItem(grid, "IslandDownloadTile",
                                        [](QQuickItem* item) {
                                            return !item->property("cell").toMap().value(
                                                "finished").toBool();
                                        })
                            : nullptr;
    // The bar itself, not its shadow, whose type's name begins with the bar's.
    QQuickItem* bar = tile ? shownItem(tile, "IslandDownloadBar",
                                       [](QQuickItem* item) {
                                           return !korvane::testing::isOfType(
                                               item, "IslandDownloadBarShadow");
                                       })
                           : nullptr;
    QQuickItem* shadow = tile ? shownItem(tile, "IslandDownloadBarShadow") : nullptr;
    korvane::testing::expectItemValues({
        {"a folder chosen lights its chip on the 0.18 s spring",
         [&] {
             return korvane::testing::observedMotion(
                 clock, chipLight,
                 [&] { shown.page.selectFolder(QStringLiteral("/home/ana/Downloads")); },
                 springMotion(0.18));
         },
         springMotion(0.18)},
        {"a running tile's bar casts a shadow", [&] { return shadow != nullptr; }, true},
        {"round the bar's capsule, with no offset",
         [&] {
             const double margin = valueOf(shadow, "margin").toDouble();
             return QRectF(shadow->x() + margin, shadow->y() + margin,
                           valueOf(shadow, "shapeWidth").toDouble(),
                           valueOf(shadow, "shapeHeight").toDouble()) ==
                    QRectF(bar->x(), bar->y(), bar->width(), bar->height());
         },
         true},
        {"blurred by 2", [&] { return valueOf(shadow, "radius"); }, 2},
        {"in black at 60 %",
         [&] { return valueOf(shadow, "color").value<QColor>().alphaF(); }, 0.6},
    });
}

}  // namespace
}  // namespace korvane::island_downloads_views_test
