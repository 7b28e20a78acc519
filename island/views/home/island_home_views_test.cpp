// The Home grid and the editor's board over real settings: a tile keeps its delegate when the
// Home list changes and slides to its new place on a spring, and the tile the pointer carries
// follows it at once and settles back on a spring when let go.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <functional>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/home/island_home_editor_model.h"
#include "island/views/home/island_home_page_model.h"
#include "island/views/island_actions_object.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace home_views_test {

IslandMetrics homeViewsMetrics() {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

// The sliding place in `item`'s tree that holds the tile of `widget`.
QQuickItem* placeOf(QQuickItem* item, const QString& widget) {
    for (QQuickItem* child : item->childItems()) {
        const QVariant frame = child->property("frame");
        if (frame.isValid() && frame.toMap().value("widget") == widget)
            return child;
        if (QQuickItem* found = placeOf(child, widget))
            return found;
    }
    return nullptr;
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
            2000);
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(timer.isNull());
    QQuickItem* shelved = placeOf(scene.root.get(), "timer");
    ASSERT_NE(shelved, nullptr);
    EXPECT_GE(shelved->property("targetY").toDouble(), editor.headerY());
    EXPECT_DOUBLE_EQ(shelved->property("frame").toMap().value("response").toDouble(), 0.25);
}

}  // namespace home_views_test
}  // namespace korvane
