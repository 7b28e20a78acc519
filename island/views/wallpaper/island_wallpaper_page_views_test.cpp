// The Wallpaper page as the island shows it, over two displays and a collection of pictures: the
// placement menu fading in on its button's 0.18 s spring as it opens and going at once as it
// closes, the footer's Undo coming on its 0.2 s spring, and the displays column's light moving to
// a picked display, and back to All Displays, on the pick's 0.18 s spring, and another
// collection's grid fading in as the old one fades out, read from the shown page.

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <optional>
#include <string>

#include "island/views/wallpaper/island_wallpaper_page_model.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "tools/wallpaper/testing/wallpaper_service_sim.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_island_page.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane::island_wallpaper_page_views_test {
namespace {

using korvane::testing::alphaOf;
using korvane::testing::springMotion;

// The first item of `type` under `root`, shown or not, that `accepts`; null when none.
QQuickItem* anyItem(QQuickItem* root, const char* type,
                    const std::function<bool(QQuickItem*)>& accepts = {}) {
    const auto found = korvane::testing::itemsShownOrNot(root, type, accepts);
    return found.empty() ? nullptr : found.front();
}

TEST(IslandWallpaperPageViewsTest, TheMenuTheUndoAndTheTargetsLightMoveOnTheirSprings) {
    ui::testing::testApplication();
    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    korvane::testing::WallpaperServiceSim service;
    std::vector<WallpaperItem> pictures;
    for (int i = 0; i < 6; ++i)
        pictures.push_back({.url = "file:///usr/share/backgrounds/" + std::to_string(i) + ".jpg",
                            .name = "Picture " + std::to_string(i)});
    service.pictures.set(pictures);
    service.colors.set({{.url = "file:///usr/share/backgrounds/blue.png", .name = "Blue"}});
    service.displays.set({{.id = 1, .name = "Built-in Display", .current = pictures[0].url},
                          {.id = 2, .name = "DELL U2720Q", .current = pictures[1].url}});
    service.hasLoaded.set(true);
    IslandWallpaperPageModel page{service, settings, IslandWallpaperActions{}, true};
    korvane::testing::QmlScene scene;
    ASSERT_EQ(korvane::testing::showIslandPage(scene, "IslandWallpaperPage", "wallpaper", &page,
                                               {784, 208}),
              "");
    korvane::testing::SteppedAnimationClock clock;
    clock.run(3000);
    QQuickItem* root = scene.root.get();
    QQuickItem* menu = anyItem(root, "IslandWallpaperPlacementMenu");
    QQuickItem* undo = korvane::testing::namedItemShownOrNot(root, "Undo", "IslandButton");
    QQuickItem* card = anyItem(root, "IslandWallpaperDisplayCard");
    QQuickItem* ring = card ? anyItem(card, "QQuickRectangle",
                                      [](QQuickItem* item) {
                                          return item->property("border").value<QObject*>() &&
                                                 item->property("border")
                                                         .value<QObject*>()
                                                         ->property("width")
                                                         .toDouble() == 1.5;
                                      })
                            : nullptr;
    QQuickItem* name =
        card ? anyItem(card, "QQuickText",
                       [](QQuickItem* item) {
                           return item->property("text").toString() == "Built-in Display";
                       })
             : nullptr;
    QQuickItem* allLabel = anyItem(root, "QQuickText", [](QQuickItem* item) {
        return item->property("text").toString() == "All Displays";
    });
    const auto ringAlpha = [&]() -> std::optional<double> {
        QObject* border = ring ? ring->property("border").value<QObject*>() : nullptr;
        if (!border)
            return std::nullopt;
        return border->property("color").value<QColor>().alphaF();
    };
    // The two places the grids take turns in, by their turn.
    const auto gridPlace = [&](int turn) {
        return anyItem(root, "QQuickLoader", [turn](QQuickItem* item) {
            return item->property("turn").isValid() && item->property("turn").toInt() == turn;
        });
    };
    WallpaperChange change;
    change.item = pictures[2];
    change.previous = {{.displayID = 1, .url = pictures[0].url, .restorable = true}};
    korvane::testing::expectItemValues({
        {"opening, the placement menu fades in on the spring of 0.18 s",
         [&] {
             return korvane::testing::observedMotion(
                 clock, menu, "opacity", [&] { page.toggleMenu(); }, springMotion(0.18));
         },
         springMotion(0.18)},
        {"closing, it goes at once",
         [&] {
             page.closeMenu();
             QCoreApplication::processEvents();
             return !menu->isVisible() && !clock.isRunning();
         },
         true},
        {"a change brings Undo in on the spring of 0.2 s",
         [&] {
             return korvane::testing::observedMotion(
                 clock, undo, "opacity", [&] { service.lastChange.set(change); },
                 springMotion(0.2));
         },
         springMotion(0.2)},
        {"aimed back at all displays, a card's ring comes on the spring of 0.18 s",
         [&] {
             page.pickDisplay(1);
             korvane::testing::letMotionsEnd(clock);
             return korvane::testing::observedMotion(
                 clock, ringAlpha, [&] { page.pickAll(); }, springMotion(0.18));
         },
         springMotion(0.18)},
        {"and All Displays brightens its label on the same spring",
         [&] {
             page.pickDisplay(1);
             korvane::testing::letMotionsEnd(clock);
             return korvane::testing::observedMotion(
                 clock, alphaOf(allLabel), [&] { page.pickAll(); }, springMotion(0.18));
         },
         springMotion(0.18)},
        {"aimed at a display, its card's name brightens on the same spring",
         [&] {
             page.pickDisplay(1);
             korvane::testing::letMotionsEnd(clock);
             return korvane::testing::observedMotion(
                 clock, alphaOf(name), [&] { page.pickDisplay(0); }, springMotion(0.18));
         },
         springMotion(0.18)},
        {"the cards are the ones they were",
         [&] { return anyItem(root, "IslandWallpaperDisplayCard") == card; }, true},
        {"another collection fades its new grid in over the page's 0.15 s",
         [&] {
             return korvane::testing::observedMotion(
                 clock, gridPlace(1), "opacity", [&] { page.select("colors"); },
                 korvane::testing::easedMotion(150, QEasingCurve::InOutQuad));
         },
         korvane::testing::easedMotion(150, QEasingCurve::InOutQuad)},
        {"as the old one fades out, and goes",
         [&] { return gridPlace(0)->property("active").toBool() || gridPlace(0)->isVisible(); },
         false},
        {"the new grid holds the collection's pictures",
         [&] { return gridPlace(1)->property("active").toBool(); }, true},
    });
}

}  // namespace
}  // namespace korvane::island_wallpaper_page_views_test
