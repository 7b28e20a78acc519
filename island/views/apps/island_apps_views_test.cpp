// The Apps page as the island shows it, driven by the mouse: a press clicks within 4 points of
// where it went down and drags beyond them, a press held for half a second opens the tile's menu;
// the menu card takes its height from its rows and stands beside its tile inside the page; a
// scroll of more than a point closes it; the grid's edge scroll and the picker's scroll to the
// selection glide on their springs, tiles slide to new places on the springs of their changes and
// the menu fades in on its own; the picker and the grid cross-fade on their 0.2 s spring, and the
// picker's search field keeps a long search inside it, its help its tooltip.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEasingCurve>
#include <QQuickItem>
#include <QTest>
#include <QVariantMap>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/testing/event_deadline.h"
#include "island/views/apps/testing/island_apps_page_stage.h"
#include "tools/picker/picker_command.h"
#include "ui/motion/spring_easing.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

// The page at its island size: ten columns of 74.8 over the footer.
constexpr int kPageWidth = 784;
constexpr int kPageHeight = 198;
constexpr double kTile = 74.8;
constexpr double kPitch = kTile + 4;

// The Apps page over `apps` pinned apps (at least the stage's three), shown in its window.
struct ShownAppsPage {
    const bool started_ = (ui::testing::testApplication(), true);
    testing::IslandAppsPageStage stage;
    korvane::testing::QmlScene scene;
    bool dragged = false;

    explicit ShownAppsPage(int apps = 3) {
        for (int i = 3; i < apps; ++i) {
            const std::string id = "app-" + std::to_string(i);
            stage.desktop.apps.push_back({id, id, "/apps/" + id + ".desktop", ""});
            stage.launcher->toggle(
                InstalledApp{stage.desktop.apps.back().file, id, id});
        }
        QObject::connect(stage.page.get(), &IslandAppsPageModel::changed,
                         [this] { dragged = dragged || stage.page->dragging(); });
        const std::string problem = scene.loadFile(
            "qrc:/qt/qml/Korvane/Island/IslandAppsPage.qml", {kPageWidth, kPageHeight},
            {{"viewModel", QVariantMap{{"apps", QVariant::fromValue(stage.page.get())}}},
             {"width", kPageWidth},
             {"height", kPageHeight}});
        EXPECT_EQ(problem, "");
        scene.window.show();
        EXPECT_TRUE(
            QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    }

    IslandAppsPageModel& page() { return *stage.page; }
    QQuickWindow* window() { return &scene.window; }

    // The middle of slot `slot`, in the window, with the grid scrolled to its top.
    static QPoint centreOf(int slot) {
        return QPointF(kPitch * (slot % 10) + kTile / 2, 88 * (slot / 10) + 42).toPoint();
    }
    static QPointF tileOrigin(int slot) { return {kPitch * (slot % 10), 88.0 * (slot / 10)}; }

    // The open menu's card.
    QQuickItem* card() {
        QQuickItem* menu = korvane::testing::shownItem(scene.root.get(), "IslandAppMenu");
        if (!menu)
            return nullptr;
        for (QQuickItem* child : menu->childItems())
            if (korvane::testing::isOfType(child, "QQuickRectangle") && child->isVisible())
                return child;
        return nullptr;
    }
    QQuickItem* item(const char* type) {
        return korvane::testing::shownItem(scene.root.get(), type);
    }

    void wheel(QPoint at, int angle) {
        QWheelEvent event(at, window()->mapToGlobal(at), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window(), &event);
    }
};

// What the page did with a gesture.
std::string outcome(ShownAppsPage& shown) {
    if (shown.dragged)
        return "dragged";
    if (!shown.page().menuKey().isEmpty())
        return "menu of " + shown.page().menuKey().toStdString();
    if (shown.page().picking())
        return "picker";
    std::string done;
    for (const AppLauncherReport& report : shown.stage.reports) {
        if (std::holds_alternative<AppLauncherReport::Revealed>(report.value))
            done += "revealed";
        else if (std::holds_alternative<AppLauncherReport::Opened>(report.value))
            done += "opened";
    }
    return done.empty() ? "nothing" : done;
}

// The number animation moving the grid or the picker now.
QObject* runningGlide(QQuickItem* root) {
    for (QObject* object : root->findChildren<QObject*>())
        if (korvane::testing::isOfType(object, "QQuickNumberAnimation") &&
            object->property("running").toBool())
            return object;
    return nullptr;
}

TEST(IslandAppsViewsTest, APressClicksWithinFourPointsDragsBeyondThemAndHeldHalfASecondOpens) {
    const QPoint mousepad = ShownAppsPage::centreOf(0);
    const QPoint addApps = ShownAppsPage::centreOf(3);
    struct Gesture {
        const char* what;
        std::function<void(ShownAppsPage&)> perform;
        std::string outcome;
    } gestures[] = {
        {"a press released where it went down opens the app",
         [&](ShownAppsPage& shown) {
             QTest::mousePress(shown.window(), Qt::LeftButton, {}, mousepad);
             QTest::mouseRelease(shown.window(), Qt::LeftButton, {}, mousepad);
         },
         "opened"},
        {"a press that moves 4 points still opens it",
         [&](ShownAppsPage& shown) {
             QTest::mousePress(shown.window(), Qt::LeftButton, {}, mousepad);
             QTest::mouseMove(shown.window(), mousepad + QPoint(4, 0));
             QTest::mouseRelease(shown.window(), Qt::LeftButton, {}, mousepad + QPoint(4, 0));
         },
         "opened"},
        {"one that moves 3 across and 3 down, 4.2 in a line, drags the tile",
         [&](ShownAppsPage& shown) {
             QTest::mousePress(shown.window(), Qt::LeftButton, {}, mousepad);
             QTest::mouseMove(shown.window(), mousepad + QPoint(3, 3));
             QTest::mouseRelease(shown.window(), Qt::LeftButton, {}, mousepad + QPoint(3, 3));
         },
         "dragged"},
        {"Ctrl held at the press and let go before the release shows the app",
         [&](ShownAppsPage& shown) {
             QTest::mousePress(shown.window(), Qt::LeftButton, Qt::ControlModifier, mousepad);
             QTest::mouseRelease(shown.window(), Qt::LeftButton, {}, mousepad);
         },
         "revealed"},
        {"a press on Add Apps that wanders off and back opens no picker",
         [&](ShownAppsPage& shown) {
             QTest::mousePress(shown.window(), Qt::LeftButton, {}, addApps);
             QTest::mouseMove(shown.window(), addApps + QPoint(10, 0));
             QTest::mouseMove(shown.window(), addApps);
             QTest::mouseRelease(shown.window(), Qt::LeftButton, {}, addApps);
         },
         "nothing"},
        {"a press held 0.499 s still opens the app",
         [&](ShownAppsPage& shown) {
             QTest::mousePress(shown.window(), Qt::LeftButton, {}, mousepad);
             shown.stage.queue.advanceBy(499ms);
             QTest::mouseRelease(shown.window(), Qt::LeftButton, {}, mousepad);
         },
         "opened"},
        {"one held 0.5 s opens its menu at once, and the release opens nothing",
         [&](ShownAppsPage& shown) {
             QTest::mousePress(shown.window(), Qt::LeftButton, {}, mousepad);
             shown.stage.queue.advanceBy(500ms);
             EXPECT_FALSE(shown.page().menuKey().isEmpty()) << "the menu waits for the release";
             QTest::mouseRelease(shown.window(), Qt::LeftButton, {}, mousepad);
         },
         "menu of org.xfce.mousepad"},
    };
    for (const Gesture& gesture : gestures) {
        ShownAppsPage shown;
        gesture.perform(shown);
        EXPECT_EQ(outcome(shown), gesture.outcome) << gesture.what;
    }
}

TEST(IslandAppsViewsTest, TheMenuCardStandsBesideItsTileAsHighAsItsRows) {
    // Thirteen apps: the first row full, the second holding four and Add Apps.
    struct Menu {
        const char* what;
        int slot;
        enum { running, located, missing } app;
        double height;
        double x;
        double y;
    } menus[] = {
        {"a running app's four rows, 6 right of the tile", 0, Menu::running, 137, kTile + 6, 0},
        {"three rows, 6 left of a tile with no room on its right", 7, Menu::located, 107,
         7 * kPitch - 6 - 230, 0},
        {"an app not on this computer: its removal alone", 11, Menu::missing, 38,
         kPitch + kTile + 6, 88},
        {"lifted to end 14 below the page", 10, Menu::running, 137, kTile + 6,
         kPageHeight + 14 - 137},
    };
    for (const Menu& menu : menus) {
        ShownAppsPage shown(13);
        auto& desktop = shown.stage.desktop;
        const std::string key = desktop.apps[static_cast<std::size_t>(menu.slot)].id;
        if (menu.app == Menu::running) {
            desktop.windows = {{desktop.apps[static_cast<std::size_t>(menu.slot)], true}};
            shown.stage.launcher->refreshRunning();
        }
        if (menu.app == Menu::missing) {
            std::erase_if(desktop.apps, [&](const auto& app) { return app.id == key; });
            shown.stage.launcher->resolveApps();
        }
        QTest::mouseClick(shown.window(), Qt::RightButton, {}, ShownAppsPage::centreOf(menu.slot));
        ASSERT_EQ(shown.page().menuKey().toStdString(), key) << menu.what;
        QQuickItem* card = shown.card();
        ASSERT_NE(card, nullptr) << menu.what;
        EXPECT_DOUBLE_EQ(card->width(), 230) << menu.what;
        EXPECT_DOUBLE_EQ(card->height(), menu.height) << menu.what;
        EXPECT_NEAR(card->x(), menu.x, 1e-9) << menu.what;
        EXPECT_NEAR(card->y(), menu.y, 1e-9) << menu.what;
    }
}

TEST(IslandAppsViewsTest, AScrollOfMoreThanAPointClosesTheMenuAndTheGridGlidesOnItsSpring) {
    // Twenty apps and Add Apps: three rows, 88 more than the grid shows.
    ShownAppsPage shown(20);
    QQuickItem* flick = shown.item("QQuickFlickable");
    ASSERT_NE(flick, nullptr);
    QTest::mouseClick(shown.window(), Qt::RightButton, {}, ShownAppsPage::centreOf(0));
    ASSERT_FALSE(shown.page().menuKey().isEmpty());
    // The wheel moves half a point per unit of its angle.
    shown.wheel(ShownAppsPage::centreOf(1), -2);
    EXPECT_DOUBLE_EQ(flick->property("contentY").toDouble(), 1);
    EXPECT_FALSE(shown.page().menuKey().isEmpty()) << "a scroll of a point closed the menu";
    shown.wheel(ShownAppsPage::centreOf(1), -3);
    EXPECT_DOUBLE_EQ(flick->property("contentY").toDouble(), 2.5);
    EXPECT_TRUE(shown.page().menuKey().isEmpty()) << "a scroll of 1.5 points left the menu";
    shown.wheel(ShownAppsPage::centreOf(1), 10);
    ASSERT_DOUBLE_EQ(flick->property("contentY").toDouble(), 0);

    // A tile held within 16 points of the grid's bottom: after 0.35 s the grid glides down a row.
    const QPoint from = ShownAppsPage::centreOf(0);
    QTest::mousePress(shown.window(), Qt::LeftButton, {}, from);
    QTest::mouseMove(shown.window(), QPoint(from.x(), 160));
    ASSERT_TRUE(shown.page().dragging());
    std::vector<double> path;
    shown.stage.queue.advanceBy(349ms);
    EXPECT_DOUBLE_EQ(flick->property("contentY").toDouble(), 0) << "before the tick";
    shown.stage.queue.advanceBy(1ms);
    QObject* glide = runningGlide(shown.scene.root.get());
    ASSERT_NE(glide, nullptr) << "the grid jumped";
    EXPECT_EQ(glide->property("duration").toInt(), springMilliseconds(0.25, 1));
    EXPECT_EQ(glide->property("easing").value<QEasingCurve>(), springEasingCurve(0.25, 1));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            path.push_back(flick->property("contentY").toDouble());
            return path.back() == 88;
        },
        korvane::testing::kEventDeadlineMs));
    EXPECT_TRUE(std::any_of(path.begin(), path.end(), [](double y) { return y > 0 && y < 88; }))
        << "the grid passes between its rows";
    QTest::mouseRelease(shown.window(), Qt::LeftButton, {}, QPoint(from.x(), 160));
}

// The place of `key`'s tile on the grid, the one on its way out when `leaving`.
QQuickItem* placeOf(QQuickItem* under, const QString& key, bool leaving = false) {
    for (QQuickItem* item : korvane::testing::shownItems(under, "IslandHomeSlidingTile")) {
        const QVariantMap frame = item->property("frame").toMap();
        if (frame.value("key") == key && frame.value("leaving").toBool() == leaving)
            return item;
    }
    return nullptr;
}

// The duration of the animation of `property` under `item`.
int durationOf(QObject* item, const char* property) {
    for (QObject* object : item->findChildren<QObject*>())
        if (korvane::testing::isOfType(object, "QQuickNumberAnimation") &&
            object->property("property").toString() == property)
            return object->property("duration").toInt();
    return -1;
}

// Every value `property` of `item` takes until `done` holds.
std::vector<double> pathOf(QQuickItem* item, const char* property,
                           const std::function<bool()>& done) {
    std::vector<double> path{item->property(property).toDouble()};
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            path.push_back(item->property(property).toDouble());
            return done();
        },
        korvane::testing::kEventDeadlineMs));
    return path;
}

bool passesBetween(const std::vector<double>& path) {
    return std::any_of(path.begin(), path.end(), [&](double v) {
        return v != path.front() && v != path.back();
    });
}

TEST(IslandAppsViewsTest, TilesSlideOnTheSpringOfTheirChangeAndTheMenuFadesIn) {
    ShownAppsPage shown;
    QQuickItem* root = shown.scene.root.get();
    const auto settled = [](QQuickItem* place) {
        return place->x() == place->property("targetX").toDouble() &&
               place->y() == place->property("targetY").toDouble();
    };
    QQuickItem* mousepad = placeOf(root, "org.xfce.mousepad");
    ASSERT_NE(mousepad, nullptr);

    // Moved a place on (the tile's "Move Right"): it slides there on the 0.22 s spring.
    shown.page().moveApp("org.xfce.mousepad", 1);
    EXPECT_EQ(placeOf(root, "org.xfce.mousepad"), mousepad) << "the tile keeps its place";
    EXPECT_EQ(durationOf(mousepad, "x"), springMilliseconds(0.22, 1));
    EXPECT_TRUE(passesBetween(pathOf(mousepad, "x", [&] { return settled(mousepad); })));
    EXPECT_DOUBLE_EQ(mousepad->x(), kPitch);

    // Removed from its menu: it fades out where it stands while the next slides into its place,
    // both on the 0.25 s spring.
    QTest::mouseClick(shown.window(), Qt::RightButton, {}, ShownAppsPage::centreOf(1));
    ASSERT_EQ(shown.page().menuKey(), "org.xfce.mousepad");
    QQuickItem* firefox = placeOf(root, "firefox-esr");
    ASSERT_NE(firefox, nullptr);
    shown.page().chooseMenu("remove");
    QQuickItem* leaving = placeOf(root, "org.xfce.mousepad", true);
    ASSERT_EQ(leaving, mousepad) << "the removed tile shows on its way out";
    EXPECT_EQ(durationOf(leaving, "opacity"), springMilliseconds(0.25, 1));
    EXPECT_EQ(durationOf(firefox, "x"), springMilliseconds(0.25, 1));
    EXPECT_TRUE(passesBetween(pathOf(firefox, "x", [&] { return settled(firefox); })));
    EXPECT_DOUBLE_EQ(firefox->x(), kPitch);

    // The menu fades in on the 0.18 s spring as it opens.
    QQuickItem* menu = shown.item("IslandAppMenu");
    ASSERT_EQ(menu, nullptr) << "no menu is open";
    QTest::mouseClick(shown.window(), Qt::RightButton, {}, ShownAppsPage::centreOf(0));
    menu = shown.item("IslandAppMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(durationOf(menu, "opacity"), springMilliseconds(0.18, 1));
    EXPECT_TRUE(passesBetween(pathOf(menu, "opacity", [&] { return menu->opacity() == 1; })));
}

// The picker open over thirty apps, faded in: three rows of its tiles under the All Apps title,
// more than it shows; its flickable.
QQuickItem* openPicker(ShownAppsPage& shown) {
    shown.stage.launcher->openPicker();
    while (shown.stage.work.runAll() + shown.stage.main.runAll() > 0) {
    }
    QQuickItem* picker = shown.item("IslandAppsPicker");
    if (!picker)
        return nullptr;
    // Once it has faded in, the page's only motion.
    EXPECT_TRUE(QTest::qWaitFor([&] { return korvane::testing::shownOpacity(picker) == 1; },
                                korvane::testing::kEventDeadlineMs));
    QQuickItem* flick = korvane::testing::shownItem(picker, "QQuickFlickable");
    if (flick)
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return flick->property("contentHeight").toDouble() > flick->height(); },
            korvane::testing::kEventDeadlineMs))
            << "the apps fill more than the picker shows";
    return flick;
}

// The picker's sections: as many columns as tiles of at least 66 fit 4 apart, ⌊(W + 4) / 70⌋,
// the tiles stretched to fill the width; the service navigates that many; titles 20 high.
TEST(IslandAppsViewsTest, ThePickersTilesFillItsColumnsUnderTitles20High) {
    ShownAppsPage shown;
    shown.stage.launcher->openPicker();
    while (shown.stage.work.runAll() + shown.stage.main.runAll() > 0) {
    }
    QQuickItem* picker = nullptr;
    QQuickItem* grid = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            picker = shown.item("IslandAppsPicker");
            grid = picker ? korvane::testing::shownItem(picker, "QQuickGrid") : nullptr;
            return grid && grid->width() > 0 && korvane::testing::shownOpacity(picker) == 1;
        },
        korvane::testing::kEventDeadlineMs))
        << "the picker did not open";
    const double width = grid->width();
    const int columns = std::max(1, static_cast<int>((width + 4) / 70));
    QQuickItem* tile = grid->childItems().value(0);
    QQuickItem* title = grid->parentItem()->childItems().value(0);
    korvane::testing::expectItemValues({
        {"the grid holds as many columns as tiles of 66 fit 4 apart",
         [&] { return grid->property("columns"); }, columns},
        {"its tiles share its width", [&] { return korvane::testing::valueOf(tile, "width"); },
         (width - 4 * (columns - 1)) / columns},
        {"4 apart", [&] { return grid->property("spacing"); }, 4},
        {"the keyboard walks that many columns",
         [&] { return static_cast<int>(shown.stage.launcher->columns()); }, columns},
        {"a section's title is 20 high", [&] { return korvane::testing::valueOf(title, "height"); },
         20},
    });
}

TEST(IslandAppsViewsTest, ThePickerStaysWhereItIsForARequestPastItsLastApp) {
    ShownAppsPage shown(30);
    QQuickItem* flick = openPicker(shown);
    ASSERT_NE(flick, nullptr);
    flick->setProperty("contentY", 30);
    const std::size_t count = shown.stage.launcher->items().size();
    ASSERT_GT(count, 0u);
    for (const std::size_t position : {count, count + 40}) {
        shown.stage.launcher->scrollRequest.set(
            AppPickerScrollRequest{.position = position, .serial = static_cast<long>(position)});
        EXPECT_EQ(runningGlide(shown.scene.root.get()), nullptr) << position;
        EXPECT_DOUBLE_EQ(flick->property("contentY").toDouble(), 30) << position;
    }
}

TEST(IslandAppsViewsTest, ThePickerGlidesToTheSelectionOnItsSpring) {
    ShownAppsPage shown(30);
    QQuickItem* flick = openPicker(shown);
    ASSERT_NE(flick, nullptr);
    QQuickItem* picker = shown.item("IslandAppsPicker");
    QObject* glide = nullptr;
    for (int step = 0; step < 40 && !glide; ++step) {
        shown.stage.launcher->moveSelection(PickerDirection::down);
        glide = runningGlide(picker);
    }
    ASSERT_NE(glide, nullptr) << "the picker jumped to the selection";
    EXPECT_EQ(glide->property("duration").toInt(), springMilliseconds(0.15, 1));
    EXPECT_EQ(glide->property("easing").value<QEasingCurve>(), springEasingCurve(0.15, 1));
    const double target = glide->property("to").toDouble();
    std::vector<double> path;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            path.push_back(flick->property("contentY").toDouble());
            return path.back() == target;
        },
        korvane::testing::kEventDeadlineMs));
    EXPECT_TRUE(std::any_of(path.begin(), path.end(),
                            [&](double y) { return y != path.front() && y != target; }))
        << "the picker passes between";
}

TEST(IslandAppsViewsTest, ThePickerAndTheGridCrossFadeAndTheSearchFieldKeepsALongSearchInside) {
    ShownAppsPage shown(30);
    korvane::testing::SteppedAnimationClock clock;
    QQuickItem* root = shown.scene.root.get();
    // The page's three views: the picker's, the grid's and the empty card's.
    const auto parts = korvane::testing::itemsShownOrNot(
        root, "", [root](QQuickItem* item) {
            return item->parentItem() == root && item->property("shown").isValid();
        });
    ASSERT_EQ(parts.size(), 3u);
    QQuickItem* picker = parts[0];
    QQuickItem* grid = parts[1];
    const auto seen = [&](QQuickItem* item, const std::function<void()>& change) {
        return korvane::testing::observedMotion(clock, item, "opacity", change,
                                                korvane::testing::springMotion(0.2));
    };
    const auto open = [&] {
        shown.stage.launcher->openPicker();
        while (shown.stage.work.runAll() + shown.stage.main.runAll() > 0) {
        }
    };
    QQuickItem* field = nullptr;
    QQuickItem* text = nullptr;
    korvane::testing::expectItemValues({
        {"opening the picker fades it in on the 0.2 s spring", [&] { return seen(picker, open); },
         korvane::testing::springMotion(0.2)},
        {"closing it fades the grid in on the same",
         [&] { return seen(grid, [&] { shown.page().closePicker(); }); },
         korvane::testing::springMotion(0.2)},
        {"the picker fading out takes no input",
         [&] {
             open();
             korvane::testing::letMotionsEnd(clock);
             return korvane::testing::fadesOutWithoutInput(
                 clock, picker, [&] { shown.page().closePicker(); });
         },
         true},
        {"a long search loses its start inside the field",
         [&] {
             open();
             korvane::testing::letMotionsEnd(clock);
             shown.stage.launcher->setQuery(std::string(200, 'w'));
             field = korvane::testing::shownItem(picker, "IslandTypingSearchField");
             text = field ? korvane::testing::shownItem(field, "QQuickText") : nullptr;
             return korvane::testing::valueOf(text, "truncated");
         },
         true},
        {"and ends inside it",
         [&] { return korvane::testing::placeIn(text, field).right() < field->width(); }, true},
        {"the field's tooltip is its help",
         [&] {
             QObject* tip = nullptr;
             for (QObject* child : field->children())
                 if (korvane::testing::isOfType(child, "HoverToolTip"))
                     tip = child;
             return korvane::testing::valueOf(tip, "text").toString() ==
                    shown.page().searchHelp();
         },
         true},
    });
}

TEST(IslandAppsViewsTest, ALiftedTileCastsABlurredShadowOnTheLiftsSpringAndItsDotStands3BelowItsName) {
    ShownAppsPage shown;
    korvane::testing::SteppedAnimationClock clock;
    QQuickItem* tile = korvane::testing::shownItem(shown.scene.root.get(), "IslandAppTile");
    ASSERT_NE(tile, nullptr);
    QQuickItem* shadow = korvane::testing::itemsShownOrNot(tile, "korvane::SoftShadow").front();
    // The tile's name and its running dot, 4 across.
    QQuickItem* name = korvane::testing::shownItem(tile, "QQuickText");
    QQuickItem* dot = korvane::testing::itemsShownOrNot(tile, "QQuickRectangle", [](QQuickItem* item) {
        return item->width() == 4 && item->height() == 4;
    }).front();
    const QPoint at = ShownAppsPage::centreOf(0);
    const double margin = shadow->property("margin").toDouble();
    korvane::testing::expectItemValues({
        {"the tile's running dot stands 3 below its name",
         [&] {
             return korvane::testing::placeIn(dot, tile).top() -
                    korvane::testing::placeIn(name, tile).bottom();
         },
         3},
        {"at rest the tile casts no shadow", [&] { return shadow->isVisible(); }, false},
        {"lifted by a drag, its shadow comes in on the lift's 0.15 s spring",
         [&] {
             return korvane::testing::observedMotion(
                 clock, shadow, "opacity",
                 [&] {
                     QTest::mousePress(shown.window(), Qt::LeftButton, {}, at);
                     QTest::mouseMove(shown.window(), at + QPoint(12, 0));
                 },
                 korvane::testing::springMotion(0.15));
         },
         korvane::testing::springMotion(0.15)},
        {"blurred by 10", [&] { return korvane::testing::valueOf(shadow, "radius"); }, 10},
        {"5 points down", [&] { return shadow->y() + margin; }, 5},
        {"round the tile's corners of 12",
         [&] { return korvane::testing::valueOf(shadow, "cornerRadius"); }, 12},
    });
    QTest::mouseRelease(shown.window(), Qt::LeftButton, {}, at + QPoint(12, 0));
}

TEST(IslandAppsViewsTest, APickerTilesPinShowsOnThePinsSpringAndItsSelectionIsRinged) {
    ShownAppsPage shown(30);
    QQuickItem* flick = openPicker(shown);
    ASSERT_NE(flick, nullptr);
    korvane::testing::SteppedAnimationClock clock;
    QQuickItem* picker = shown.item("IslandAppsPicker");
    // A tile of a pinned app.
    QQuickItem* tile = korvane::testing::shownItem(picker, "IslandButton", [](QQuickItem* item) {
        return item->property("row").toMap().value("added").toBool();
    });
    ASSERT_NE(tile, nullptr);
    const int index = tile->property("row").toMap().value("index").toInt();
    QQuickItem* face = tile->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(face, nullptr);
    // Its tint, its selection ring and its badge.
    QQuickItem* tint = face->childItems().value(0);
    QQuickItem* ring = face->childItems().value(1);
    QQuickItem* badge = nullptr;
    for (QQuickItem* child : face->childItems())
        if (!korvane::testing::isOfType(child, "QQuickRectangle") &&
            !korvane::testing::isOfType(child, "QQuickImage") &&
            !korvane::testing::isOfType(child, "QQuickText") &&
            !korvane::testing::isOfType(child, "IslandSymbol"))
            badge = child;
    ASSERT_NE(badge, nullptr);
    korvane::testing::expectItemValues({
        {"a pinned app's tile is tinted", [&] { return korvane::testing::valueOf(tint, "opacity"); },
         1},
        {"unpinned, its tint fades on the pin's 0.15 s spring",
         [&] {
             return korvane::testing::observedMotion(
                 clock, tint, "opacity", [&] { shown.page().toggleItem(index); },
                 korvane::testing::springMotion(0.15));
         },
         korvane::testing::springMotion(0.15)},
        {"the tile kept its place, its badge gone",
         [&] { return korvane::testing::valueOf(badge, "visible"); }, false},
        {"pinned again, its badge scales in from nothing on the same spring",
         [&] {
             return korvane::testing::observedMotion(
                 clock, badge, "scale", [&] { shown.page().toggleItem(index); },
                 korvane::testing::springMotion(0.15));
         },
         korvane::testing::springMotion(0.15)},
        {"the keyboard's selection is ringed 1.5 wide",
         [&] {
             auto* border = ring->property("border").value<QObject*>();
             return korvane::testing::valueOf(border, "width");
         },
         1.5},
        {"corners of 10", [&] { return korvane::testing::valueOf(tile, "cornerRadius"); }, 10},
    });
}

}  // namespace
}  // namespace korvane
