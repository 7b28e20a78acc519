// The Home grid and the editor's board over real settings: a tile keeps its delegate when the
// Home list changes and slides to its new place on a spring, the tile the pointer carries
// follows it at once and settles back on a spring when let go, a tile taken away fades out on
// its spring while the others close up, and a drag held at the board's edge scrolls it on a
// spring; with reduced motion all of these happen at once. Tiles that move with the page's width
// keep their faces and layouts. The Home grid with one, two and three rows of widgets draws
// nothing outside its page, at rest or scrolled, and scrolls far enough to show its last row and
// the Edit Widgets tile whole. Its tiles out of sight are made between frames, and at once when
// scrolled into sight. The rounded rectangle drawn in nine pieces looks as the Rectangle it
// stands for.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "island/home/island_home_editor_layout.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/controls/look/island_accessibility.h"
#include "island/views/home/editor/island_home_editor_model.h"
#include "island/views/home/island_home_page_model.h"
#include "island/views/island_actions_object.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "ui/keyed_list_model.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace home_views_test {

IslandMetrics homeViewsMetrics() {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

// The sliding place in `item`'s tree that holds the tile of `widget`, the one on its way out
// when `leaving`.
QQuickItem* placeOf(QQuickItem* item, const QString& widget, bool leaving = false) {
    for (QQuickItem* child : item->childItems()) {
        const QVariantMap frame = child->property("frame").toMap();
        if (frame.value("widget") == widget && frame.value("leaving").toBool() == leaving)
            return child;
        if (QQuickItem* found = placeOf(child, widget, leaving))
            return found;
    }
    return nullptr;
}

// Whether `place` is gone within two seconds, its deferred deletion included.
bool goneSoon(const QPointer<QQuickItem>& place) {
    return QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return place.isNull();
        },
        korvane::testing::kEventDeadlineMs);
}

// Every position `place` passes through while `change` runs and the place settles; follow()
// answers whether it settled within two seconds.
struct PathOfPlace {
    std::vector<QPointF> points;

    bool follow(QQuickItem* place, const std::function<void()>& change) {
        points = {place->position()};
        auto record = [&] { points.push_back(place->position()); };
        const auto xs = QObject::connect(place, &QQuickItem::xChanged, record);
        const auto ys = QObject::connect(place, &QQuickItem::yChanged, record);
        change();
        const bool settled = QTest::qWaitFor(
            [&] {
                return place->x() == place->property("targetX").toDouble() &&
                       place->y() == place->property("targetY").toDouble();
            },
            korvane::testing::kEventDeadlineMs);
        QObject::disconnect(xs);
        QObject::disconnect(ys);
        return settled;
    }
    // Whether some position lay strictly between the first and the last.
    bool passesBetween() const {
        const QPointF from = points.front(), to = points.back();
        for (const QPointF& p : points) {
            if (p != from && p != to)
                return true;
        }
        return false;
    }
};

class IslandHomeViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    ManualScheduler scheduler;
    IslandModel model{homeViewsMetrics(), scheduler};
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
    IslandHomePageModel page{model, IslandWidgetContext{.settings = &settings}, actions};
    korvane::testing::QmlScene scene;

    // The editor's view at `height`, its motion reduced when asked.
    IslandHomeEditorModel& loadEditor(int height, bool reduceMotion = false) {
        if (reduceMotion)
            IslandAccessibility::setOn(scene.engine, {.reduceMotion = true});
        page.startEditing();
        IslandHomeEditorModel& editor = *page.editor();
        loaded = scene.loadFile(
            "qrc:/qt/qml/Korvane/Island/IslandHomeEditor.qml", {520, height},
            {{"editor", QVariant::fromValue(&editor)}, {"width", 520}, {"height", height}});
        return editor;
    }
    std::string loaded = "not loaded";

    // The widget after `widget` on the editor's page.
    static QString nextOnPage(const IslandHomeEditorModel& editor, const QString& widget) {
        const QVariantList tiles = editor.pageTiles();
        for (int i = 0; i + 1 < tiles.size(); ++i) {
            if (tiles[i].toMap().value("widget") == widget)
                return tiles[i + 1].toMap().value("widget").toString();
        }
        return {};
    }
    static bool onPage(const IslandHomeEditorModel& editor, const QString& widget) {
        const QVariantList tiles = editor.pageTiles();
        return std::any_of(tiles.begin(), tiles.end(), [&](const QVariant& tile) {
            return tile.toMap().value("widget") == widget;
        });
    }
};

TEST_F(IslandHomeViewsTest, AReorderedTileKeepsItsDelegateAndSlidesToItsNewPlace) {
    ASSERT_EQ(
        scene.loadFile("qrc:/qt/qml/Korvane/Island/IslandHomeGrid.qml", {520, 600},
                       {{"home", QVariant::fromValue(&page)}, {"width", 520}, {"height", 600}}),
        "");
    QPointer<QQuickItem> timer = placeOf(scene.root.get(), "timer");
    ASSERT_NE(timer, nullptr);
    const QPointF before = timer->position();
    EXPECT_GT(timer->width(), 0);

    PathOfPlace path;
    ASSERT_TRUE(path.follow(timer, [&] { page.editor()->moveBy("timer", -4); }));

    EXPECT_EQ(placeOf(scene.root.get(), "timer"), timer.data()) << "the same delegate moved";
    EXPECT_NE(timer->position(), before);
    EXPECT_EQ(path.points.front(), before) << "the tile does not jump at the change";
    EXPECT_TRUE(path.passesBetween()) << "the tile passes between its old and new places";
    EXPECT_EQ(timer->position(), QPointF(timer->property("targetX").toDouble(),
                                         timer->property("targetY").toDouble()));
}

TEST_F(IslandHomeViewsTest, TheCarriedTileFollowsThePointerAtOnceAndSettlesBackOnASpring) {
    page.startEditing();
    IslandHomeEditorModel& editor = *page.editor();
    ASSERT_EQ(
        scene.loadFile("qrc:/qt/qml/Korvane/Island/IslandHomeEditor.qml", {520, 700},
                       {{"editor", QVariant::fromValue(&editor)}, {"width", 520}, {"height", 700}}),
        "");
    QPointer<QQuickItem> timer = placeOf(scene.root.get(), "timer");
    ASSERT_NE(timer, nullptr);
    const QPointF home = timer->position();
    const QPointF grab = home + QPointF(timer->width() / 2, timer->height() / 2);

    editor.beginDrag(grab.x(), grab.y());
    editor.dragTo(grab.x() + 30, grab.y() + 5);
    EXPECT_EQ(timer->position(), home + QPointF(30, 5)) << "the carried tile keeps up";

    PathOfPlace path;
    ASSERT_TRUE(path.follow(timer, [&] { editor.endDrag(); }));
    EXPECT_EQ(placeOf(scene.root.get(), "timer"), timer.data());
    EXPECT_EQ(timer->position(), home);
    EXPECT_TRUE(path.passesBetween()) << "let go, the tile slides back";

    // Taken off Home, the widget's place on the board goes and a new one shows on the shelf,
    // brought there by the spring of a change of membership.
    editor.remove("timer");
    EXPECT_TRUE(goneSoon(timer));
    QQuickItem* shelved = placeOf(scene.root.get(), "timer");
    ASSERT_NE(shelved, nullptr);
    EXPECT_GE(shelved->property("targetY").toDouble(), editor.headerY());
    EXPECT_DOUBLE_EQ(shelved->property("frame").toMap().value("response").toDouble(), 0.25);
}

TEST_F(IslandHomeViewsTest, ARemovedTileFadesOutOnItsSpringWhileTheNextSlidesIntoItsPlace) {
    IslandHomeEditorModel& editor = loadEditor(700);
    ASSERT_EQ(loaded, "");
    QPointer<QQuickItem> timer = placeOf(scene.root.get(), "timer");
    ASSERT_NE(timer, nullptr);
    const QString next = nextOnPage(editor, "timer");
    QQuickItem* following = placeOf(scene.root.get(), next);
    ASSERT_NE(following, nullptr);
    const QPointF timerPlace = timer->position();
    const QString timerTitle = timer->property("frame").toMap().value("title").toString();
    ASSERT_FALSE(timerTitle.isEmpty());
    std::vector<double> opacities, scales;
    QObject::connect(timer, &QQuickItem::opacityChanged,
                     [&] { opacities.push_back(timer->opacity()); });
    QObject::connect(timer, &QQuickItem::scaleChanged, [&] { scales.push_back(timer->scale()); });

    PathOfPlace path;
    ASSERT_TRUE(path.follow(following, [&] {
        editor.remove("timer");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(timer.isNull()) << "the tile is still shown on its way out";
        EXPECT_TRUE(timer->isVisible());
        EXPECT_EQ(placeOf(scene.root.get(), "timer", true), timer.data());
        EXPECT_EQ(timer->position(), timerPlace) << "it leaves where it stands";
        editor.hover(timerPlace.x() + timer->width() / 2, timerPlace.y() + timer->height() / 2);
        EXPECT_FALSE(editor.hint().contains(timerTitle)) << "the pointer no longer finds it";
    }));
    EXPECT_FALSE(onPage(editor, "timer")) << "the stored page no longer holds it";
    EXPECT_TRUE(path.passesBetween()) << "the next tile slides up";

    EXPECT_TRUE(goneSoon(timer)) << "the tile goes once its spring is over";
    ASSERT_FALSE(opacities.empty());
    EXPECT_TRUE(std::any_of(opacities.begin(), opacities.end(), [](double o) {
        return o > 0 && o < 1;
    })) << "it fades out";
    EXPECT_TRUE(std::any_of(scales.begin(), scales.end(), [](double s) { return s < 1; }))
        << "and shrinks";
    EXPECT_NE(placeOf(scene.root.get(), "timer"), nullptr) << "the shelf shows it";
}

TEST_F(IslandHomeViewsTest, WithReducedMotionARemovedTileGoesAtOnce) {
    IslandHomeEditorModel& editor = loadEditor(700, true);
    ASSERT_EQ(loaded, "");
    QPointer<QQuickItem> timer = placeOf(scene.root.get(), "timer");
    ASSERT_NE(timer, nullptr);
    editor.remove("timer");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(timer.isNull());
    EXPECT_EQ(placeOf(scene.root.get(), "timer", true), nullptr);
    EXPECT_NE(placeOf(scene.root.get(), "timer"), nullptr) << "the shelf shows it";
}

// Rows that left while no view showed them wait for one; the view lets them go once it is up,
// so none stays in the list for good.
TEST_F(IslandHomeViewsTest, ATileThatLeftBeforeTheViewWasUpGoesOnceItIs) {
    page.startEditing();
    page.editor()->remove("timer");
    const KeyedListModel& tiles = *page.editor()->pageTileModel();
    ASSERT_TRUE(tiles.isLeaving("timer"));
    IslandHomeEditorModel& editor = loadEditor(700);
    ASSERT_EQ(loaded, "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tiles.keys().contains("timer"); },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_FALSE(tiles.isLeaving("timer"));
    EXPECT_EQ(placeOf(scene.root.get(), "timer", true), nullptr);
    EXPECT_FALSE(onPage(editor, "timer"));
}

// The editor's board driven by the mouse on the timer's tile: a press on its remove badge or on a
// size choice clicks only while it stays within 4 points of where it went down, decided there; one
// that wanders off and back clicks nothing. A press on the tile itself lifts it once it has moved
// more than 4 points in a straight line.
TEST_F(IslandHomeViewsTest, APressClicksABadgeOrSizeWithinFourPointsAndLiftsATileBeyondThem) {
    IslandHomeEditorModel& editor = loadEditor(700);
    ASSERT_EQ(loaded, "");
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    QQuickItem* input = korvane::testing::shownItem(scene.root.get(), "IslandGridInput");
    ASSERT_NE(input, nullptr);
    bool lifted = false;
    QObject::connect(&editor, &IslandHomeEditorModel::changed,
                     [&] { lifted = lifted || editor.dragging(); });
    const auto timerTile = [&] {
        for (const QVariant& tile : editor.pageTiles())
            if (tile.toMap().value("widget") == "timer")
                return tile.toMap();
        return QVariantMap();
    };
    // Where a point of the board's content is in the window.
    const auto onScreen = [&](QPointF content) { return input->mapToScene(content).toPoint(); };
    enum class Spot { badge, otherSize, tile };
    const auto spot = [&](Spot where) {
        const QVariantMap tile = timerTile();
        const Rect frame{tile["x"].toDouble(), tile["y"].toDouble(), tile["width"].toDouble(),
                         tile["height"].toDouble()};
        if (where == Spot::badge) {
            const Rect badge = IslandHomeEditorLayout::removeBadge(frame);
            return onScreen({badge.midX(), badge.midY()});
        }
        if (where == Spot::otherSize) {
            for (const QVariant& choice : tile["choices"].toList()) {
                const QVariantMap c = choice.toMap();
                if (!c["current"].toBool())
                    return onScreen({frame.x + c["x"].toDouble() + c["width"].toDouble() / 2,
                                     frame.y + c["y"].toDouble() + c["height"].toDouble() / 2});
            }
        }
        return onScreen({frame.midX(), frame.y + 40});
    };
    struct Press {
        const char* what;
        Spot where;
        std::vector<QPoint> path;
        const char* outcome;
    } presses[] = {
        {"a click on the badge takes the timer off Home", Spot::badge, {}, "removed"},
        {"a press on the badge moving 4 points still does", Spot::badge, {{4, 0}}, "removed"},
        {"one that wanders 10 points off the badge and back does not", Spot::badge,
         {{10, 0}, {0, 0}}, "kept"},
        {"a click on the other size resizes the timer", Spot::otherSize, {}, "resized"},
        {"a press on it that wanders off and back does not", Spot::otherSize, {{0, 10}, {0, 0}},
         "kept"},
        {"a press on the tile moving 3 across and 3 down, 4.2 in a line, lifts it", Spot::tile,
         {{3, 3}}, "lifted"},
    };
    for (const Press& press : presses) {
        settings.islandHomeWidgets.set(IslandHomeWidgets::standard());
        ASSERT_TRUE(onPage(editor, "timer")) << press.what;
        const QString size = timerTile()["sizeTitle"].toString();
        lifted = false;
        const QPoint at = spot(press.where);
        QPoint last = at;
        QTest::mousePress(&scene.window, Qt::LeftButton, {}, at);
        for (const QPoint& offset : press.path)
            QTest::mouseMove(&scene.window, last = at + offset);
        QTest::mouseRelease(&scene.window, Qt::LeftButton, {}, last);
        const std::string outcome = lifted                    ? "lifted"
                                    : !onPage(editor, "timer") ? "removed"
                                    : timerTile()["sizeTitle"].toString() != size ? "resized"
                                                                                  : "kept";
        EXPECT_EQ(outcome, press.outcome) << press.what;
        EXPECT_FALSE(editor.dragging()) << press.what;
    }
}

// A tile held just above the board's lower edge: an auto-scroll step glides the content down on
// its spring, or jumps there with reduced motion.
class IslandHomeAutoScrollTest : public IslandHomeViewsTest,
                                 public ::testing::WithParamInterface<bool> {};

TEST_P(IslandHomeAutoScrollTest, ADragHeldAtTheLowerEdgeScrollsTheBoard) {
    const bool reduced = GetParam();
    IslandHomeEditorModel& editor = loadEditor(320, reduced);
    ASSERT_EQ(loaded, "");
    QQuickItem* flick = korvane::testing::shownItem(scene.root.get(), "QQuickFlickable");
    ASSERT_NE(flick, nullptr);
    ASSERT_GT(flick->property("contentHeight").toDouble(), flick->height() + 64)
        << "the board has more than a step to scroll";
    const QVariantMap first = editor.pageTiles().front().toMap();
    const double x = first["x"].toDouble() + first["width"].toDouble() / 2;
    const double y = first["y"].toDouble() + first["height"].toDouble() / 2;
    editor.beginDrag(x, y);
    editor.dragTo(x, flick->height() - 6);

    const auto contentY = [&] { return flick->property("contentY").toDouble(); };
    std::vector<double> path{contentY()};
    editor.autoScrollForTest();
    EXPECT_DOUBLE_EQ(editor.scrollTarget(), 64) << "one full step down";
    path.push_back(contentY());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            path.push_back(contentY());
            return path.back() == editor.scrollTarget();
        },
        korvane::testing::kEventDeadlineMs))
        << "the content lands on the step's place";
    if (reduced) {
        EXPECT_DOUBLE_EQ(path[1], 64) << "it jumps there at the step";
    } else {
        EXPECT_DOUBLE_EQ(path[1], 0) << "it starts from where it was";
        EXPECT_TRUE(std::any_of(path.begin(), path.end(), [](double v) { return v > 0 && v < 64; }))
            << "and glides";
        EXPECT_TRUE(std::is_sorted(path.begin(), path.end())) << "always toward the target";
    }
    editor.endDrag();
}

INSTANTIATE_TEST_SUITE_P(Motion, IslandHomeAutoScrollTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Reduced" : "Full"; });

// The Home grid at the island's page size with one, two or three rows of widgets (six columns at
// this width; the Edit Widgets tile after the last widget), in a window taller than the page.
struct GridRows {
    const char* name;
    std::vector<IslandHomeWidgets::Item> shown;
    double editY;
};

class IslandHomeGridRowsTest : public IslandHomeViewsTest,
                               public ::testing::WithParamInterface<GridRows> {
protected:
    static constexpr int kPageWidth = 784;
    static constexpr int kPageHeight = 264;
    static constexpr int kBelow = 200;

    // The pixels of `image` below the page that are not the window's own colour.
    int drawnBelowThePage(const QImage& image) const {
        int drawn = 0;
        for (int y = kPageHeight; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                drawn += image.pixelColor(x, y) != scene.window.color() ? 1 : 0;
        }
        return drawn;
    }
    // The pixels of `image` on row `y` from `left` to `right` that are not the window's colour.
    int drawnOnRow(const QImage& image, int y, int left, int right) const {
        int drawn = 0;
        for (int x = std::max(left, 0); x < std::min(right, image.width()); ++x)
            drawn += image.pixelColor(x, y) != scene.window.color() ? 1 : 0;
        return drawn;
    }
};

IslandHomeWidgets::Item shownSmall(IslandWidget widget) {
    return {widget, IslandWidgetSize::small, true};
}
IslandHomeWidgets::Item shownMedium(IslandWidget widget) {
    return {widget, IslandWidgetSize::medium, true};
}

TEST_P(IslandHomeGridRowsTest, NothingDrawsBelowThePageAndTheEditTileScrollsIntoViewWhole) {
    const GridRows& rows = GetParam();
    settings.islandHomeWidgets.set(IslandHomeWidgets{rows.shown}.normalized());
    scene.window.setColor(Qt::black);
    ASSERT_EQ(
        scene.loadFile(
            "qrc:/qt/qml/Korvane/Island/IslandHomeGrid.qml", {kPageWidth, kPageHeight + kBelow},
            {{"home", QVariant::fromValue(&page)}, {"width", kPageWidth}, {"height", kPageHeight}}),
        "");
    scene.window.show();
    ASSERT_DOUBLE_EQ(page.editY(), rows.editY) << "the rows the case means";
    const double tileHeight = IslandHomeGridMeasures::kTileHeight;
    EXPECT_DOUBLE_EQ(page.contentHeight(), page.editY() + tileHeight)
        << "the grid ends with the Edit Widgets tile's row";

    // At rest, rows past the page's end (the Edit Widgets tile's dashed outline among them) are
    // clipped away whole.
    EXPECT_EQ(drawnBelowThePage(scene.window.grabWindow()), 0);

    QQuickItem* flick = korvane::testing::shownItem(scene.root.get(), "QQuickFlickable");
    ASSERT_NE(flick, nullptr);
    const double end = std::max(page.contentHeight() - kPageHeight, 0.0);
    flick->setProperty("contentY", end);
    const QImage scrolled = scene.window.grabWindow();
    EXPECT_EQ(drawnBelowThePage(scrolled), 0) << "scrolled to the end";
    const double editTop = page.editY() - end;
    EXPECT_GE(editTop, 0);
    EXPECT_LE(editTop + tileHeight, kPageHeight) << "the Edit Widgets tile shows whole";
    const int left = static_cast<int>(page.editX());
    const int right = static_cast<int>(page.editX() + page.tileWidth());
    EXPECT_GT(drawnOnRow(scrolled, static_cast<int>(editTop) + 1, left, right), 0)
        << "its outline's top edge is drawn";
    EXPECT_GT(drawnOnRow(scrolled, static_cast<int>(editTop + tileHeight) - 1, left, right), 0)
        << "and its bottom edge";
}

using W = IslandWidget;
INSTANTIATE_TEST_SUITE_P(
    Rows, IslandHomeGridRowsTest,
    ::testing::Values(
        GridRows{"One",
                 {shownSmall(W::dictate), shownSmall(W::timer), shownSmall(W::stopwatch),
                  shownSmall(W::keepAwake), shownSmall(W::clipboard)},
                 0},
        GridRows{"Two",
                 {shownMedium(W::nowPlaying), shownMedium(W::weather), shownMedium(W::upNext),
                  shownSmall(W::dictate), shownSmall(W::timer), shownSmall(W::stopwatch),
                  shownSmall(W::keepAwake), shownSmall(W::clipboard), shownSmall(W::cameraMirror)},
                 2 * 136},
        GridRows{"Three",
                 {shownMedium(W::nowPlaying), shownMedium(W::weather), shownMedium(W::upNext),
                  shownSmall(W::dictate), shownSmall(W::timer), shownSmall(W::stopwatch),
                  shownSmall(W::keepAwake), shownSmall(W::clipboard), shownSmall(W::cameraMirror),
                  shownSmall(W::screenshot), shownSmall(W::colorPicker), shownSmall(W::calculator),
                  shownSmall(W::emoji), shownSmall(W::displays), shownSmall(W::focus)},
                 3 * 136}),
    [](const auto& info) { return std::string(info.param.name); });

// The content of every tile in `item`'s tree: the items that choose a widget's layout.
void collectContents(QQuickItem* item, std::vector<QQuickItem*>& contents) {
    for (QQuickItem* child : item->childItems()) {
        if (child->metaObject()->indexOfProperty("ownLayout") >= 0)
            contents.push_back(child);
        collectContents(child, contents);
    }
}

TEST_F(IslandHomeViewsTest, TilesThatMoveWithTheWidthKeepTheirFacesAndLayouts) {
    ASSERT_EQ(
        scene.loadFile("qrc:/qt/qml/Korvane/Island/IslandHomeGrid.qml", {784, 600},
                       {{"home", QVariant::fromValue(&page)}, {"width", 784}, {"height", 600}}),
        "");
    std::vector<QQuickItem*> contents;
    collectContents(scene.root.get(), contents);
    ASSERT_GT(contents.size(), 3u);
    struct Watched {
        std::unique_ptr<QSignalSpy> faceChanges;
        QObject* layout;
    };
    std::vector<Watched> watched;
    for (QQuickItem* content : contents) {
        ASSERT_EQ(content->childItems().size(), 1) << "one layout is made for a tile";
        watched.push_back({std::make_unique<QSignalSpy>(content, SIGNAL(faceChanged())),
                           content->childItems().front()->property("item").value<QObject*>()});
        ASSERT_NE(watched.back().layout, nullptr);
    }
    QPointer<QQuickItem> timer = placeOf(scene.root.get(), "timer");
    ASSERT_NE(timer, nullptr);
    const double wideX = timer->property("targetX").toDouble();

    for (const double width : {700.0, 560.0, 424.0, 784.0, 424.0})
        scene.root->setWidth(width);

    EXPECT_NE(timer->property("targetX").toDouble(), wideX) << "the tiles moved";
    for (std::size_t i = 0; i < contents.size(); ++i) {
        EXPECT_EQ(watched[i].faceChanges->count(), 0) << "a face handed to its layout again";
        EXPECT_EQ(contents[i]->childItems().front()->property("item").value<QObject*>(),
                  watched[i].layout)
            << "a layout made again";
    }
}

// The Home grid at the island's height with four rows of widgets, its engine making out of
// sight what it makes between frames, as the island's engine does.
TEST_F(IslandHomeViewsTest, TilesOutOfSightAreMadeBetweenFramesAndAtOnceWhenScrolledIntoSight) {
    std::vector<IslandHomeWidgets::Item> shown;
    for (const IslandWidget widget :
         {W::nowPlaying, W::weather, W::upNext, W::dictate, W::timer, W::stopwatch, W::keepAwake,
          W::clipboard, W::cameraMirror, W::screenshot, W::colorPicker, W::calculator, W::emoji,
          W::displays, W::focus, W::battery, W::downloads, W::systemMonitor})
        shown.push_back({widget,
                         widget == W::nowPlaying || widget == W::weather ? IslandWidgetSize::medium
                                                                         : IslandWidgetSize::small,
                         true});
    settings.islandHomeWidgets.set(IslandHomeWidgets{shown}.normalized());
    QQmlIncubationController* between = scene.window.incubationController();
    ASSERT_NE(between, nullptr);
    scene.engine.setIncubationController(between);
    ASSERT_EQ(
        scene.loadFile("qrc:/qt/qml/Korvane/Island/IslandHomeGrid.qml", {784, 264},
                       {{"home", QVariant::fromValue(&page)}, {"width", 784}, {"height", 264}}),
        "");
    ASSERT_GT(page.contentHeight(), 3 * IslandHomeGridMeasures::kRowPitch) << "four rows";

    std::vector<QQuickItem*> contents;
    collectContents(scene.root.get(), contents);
    ASSERT_EQ(contents.size(), shown.size());
    const auto layoutOf = [](QQuickItem* content) {
        return content->childItems().front()->property("item").value<QObject*>();
    };
    // Nothing has run between frames yet: what the first frame shows is made, the rest is not.
    int inSight = 0;
    for (QQuickItem* content : contents) {
        const bool seen = content->property("inSight").toBool();
        inSight += seen ? 1 : 0;
        EXPECT_EQ(layoutOf(content) != nullptr, seen)
            << content->property("widget").toString().toStdString();
    }
    EXPECT_EQ(inSight, 10) << "two rows of six columns: four tiles, two of them medium, and six";

    // Scrolled to the end before they were made, the tiles that come into sight are made at once.
    QQuickItem* flick = korvane::testing::shownItem(scene.root.get(), "QQuickFlickable");
    ASSERT_NE(flick, nullptr);
    flick->setProperty("contentY", page.contentHeight() - 264);
    for (QQuickItem* content : contents) {
        if (content->property("inSight").toBool()) {
            EXPECT_NE(layoutOf(content), nullptr)
                << content->property("widget").toString().toStdString() << " scrolled into sight";
        }
    }

    // Between frames the rest is made.
    while (between->incubatingObjectCount() > 0)
        between->incubateFor(100);
    for (QQuickItem* content : contents)
        EXPECT_NE(layoutOf(content), nullptr)
            << content->property("widget").toString().toStdString();
}

// The nine-piece rounded rectangle beside the Rectangle it stands for, at sizes that stretch its
// middle differently or leave it none (a round button, a capsule), with an edge brighter than its
// fill and without one, and at a fraction of a pixel (as tiles stand in columns of a width that
// does not divide evenly).
struct RoundedCase {
    const char* name;
    QSizeF size;
    double radius;
    double edgeWidth;
    double offset = 0;
    // Of an item around the shape (a tile the pointer lifts grows a little).
    double scale = 1;
};

class IslandRoundedRectTest : public IslandHomeViewsTest,
                              public ::testing::WithParamInterface<RoundedCase> {};

TEST_P(IslandRoundedRectTest, DrawsAsTheRectangleItStandsFor) {
    const RoundedCase& shape = GetParam();
    scene.window.setColor(Qt::black);
    const QVariantMap look{{"w", shape.size.width()}, {"h", shape.size.height()},
                           {"r", shape.radius},       {"e", shape.edgeWidth},
                           {"o", shape.offset},       {"s", shape.scale}};
    ASSERT_EQ(scene.load(R"(
        import QtQuick
        import Korvane.Island
        Item {
            required property real w
            required property real h
            required property real r
            required property real e
            required property real o
            required property real s
            Item {
                scale: s; transformOrigin: Item.TopLeft
                Rectangle {
                    x: o; width: w; height: h; radius: r; color: Qt.rgba(1, 1, 1, 0.09)
                    border.width: e; border.color: Qt.rgba(1, 1, 1, 0.12)
                }
            }
            Item {
                x: 400; scale: s; transformOrigin: Item.TopLeft
                IslandRoundedRect {
                    x: o; width: w; height: h; radius: r; color: Qt.rgba(1, 1, 1, 0.09)
                    edgeWidth: e; edgeColor: Qt.rgba(1, 1, 1, 0.12); whole: s !== 1
                }
            }
        })",
                         {800, 300}, look),
              "");
    const QImage drawn = scene.window.grabWindow();
    int off = 0;
    int lit = 0;
    for (int y = 0; y < shape.size.height() * shape.scale + 2; ++y) {
        for (int x = 0; x < shape.size.width() * shape.scale + 3; ++x) {
            const QColor want = drawn.pixelColor(x, y), got = drawn.pixelColor(400 + x, y);
            off += std::abs(want.red() - got.red()) > 6 ? 1 : 0;
            lit += got.red() > 0 ? 1 : 0;
        }
    }
    // At a fraction of a pixel a Rectangle's curves are smoothed where they fall, the picture's
    // where its pixels are: a few pixels of each corner may differ, never a whole side.
    const bool whole = shape.offset == 0 && shape.scale == 1;
    const int allowed = whole ? 0 : 4 * static_cast<int>(std::ceil(shape.radius));
    EXPECT_LE(off, allowed) << "pixels that differ by more than antialiasing may";
    EXPECT_GT(lit, shape.size.width() * shape.size.height() / 2) << "the shape is drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, IslandRoundedRectTest,
    ::testing::Values(RoundedCase{"Tile", {150, 128}, 18, 1},
                      RoundedCase{"WideTile", {316, 128}, 18, 1},
                      RoundedCase{"TileOfItsCorners", {37, 37}, 18, 1},
                      RoundedCase{"RoundButton", {28, 28}, 14, 0},
                      RoundedCase{"Capsule", {120, 8}, 4, 0},
                      RoundedCase{"RadiusOverHalfASide", {60, 20}, 18, 0},
                      RoundedCase{"TileAtAFraction", {249.33, 128}, 18, 1, 0.4},
                      RoundedCase{"TileAtMoreThanHalfAPixel", {249.33, 128}, 18, 1, 0.7},
                      RoundedCase{"BarAtAFraction", {47.7, 6}, 3, 0, 0.6},
                      RoundedCase{"LiftedTile", {124, 128}, 18, 1, 0, 1.04},
                      RoundedCase{"LiftedTileAtAFraction", {124.67, 128}, 18, 1, 0.37, 1.04}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace home_views_test
}  // namespace korvane
