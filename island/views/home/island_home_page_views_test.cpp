// The Home page as the island shows it, over real settings, and the widget kit's pieces: the
// grid and the editor cross-fading on the page's 0.2 s spring (the one fading out taking no
// input), a tile's fill and edge lighting over 0.12 s as the pointer comes, the Edit Widgets
// tile brightening over the button's hover fade with its help in a tip, a widget button's label
// in its tip, a lifted editor tile's soft shadow coming with the lift on its 0.15 s spring, the
// widget header's icon column and gaps and the Displays widget's rows, read from the shown items.

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "island/island_model.h"
#include "island/layout/buttons/island_button_style.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/home/editor/island_home_editor_model.h"
#include "island/views/home/island_home_page_model.h"
#include "island/views/home/widgets/system/island_displays_widget_model.h"
#include "island/views/island_actions_object.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "tools/displays/testing/displays_service_sim.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_island_page.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane::home_page_views_test {
namespace {

using korvane::testing::alphaOf;
using korvane::testing::easedMotion;
using korvane::testing::isOfType;
using korvane::testing::placeIn;
using korvane::testing::shownItem;
using korvane::testing::springMotion;

IslandMetrics homeMetrics() {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

// The text of the tip declared in `control`; empty without one.
QString tipOf(QQuickItem* control) {
    if (!control)
        return {};
    for (QObject* object : control->findChildren<QObject*>(Qt::FindDirectChildrenOnly))
        if (isOfType(object, "HoverToolTip"))
            return object->property("text").toString();
    return {};
}

class IslandHomePageViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void showPage() {
        ASSERT_EQ(
            korvane::testing::showIslandPage(scene, "IslandHomePage", "home", &page, {784, 264}),
            "");
    }
    QQuickItem* ofType(const char* type) const {
        return korvane::testing::itemsShownOrNot(scene.root.get(), type, {}).empty()
                   ? nullptr
                   : korvane::testing::itemsShownOrNot(scene.root.get(), type, {}).front();
    }

    ManualScheduler scheduler;
    IslandModel model{homeMetrics(), scheduler};
    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
    IslandHomePageModel page{model, IslandWidgetContext{.settings = &settings}, actions};
    korvane::testing::QmlScene scene;
};

TEST_F(IslandHomePageViewsTest, TheGridAndTheEditorCrossFadeOnThePagesSpring) {
    showPage();
    korvane::testing::SteppedAnimationClock clock;
    QQuickItem* grid = ofType("IslandHomeGrid");
    ASSERT_NE(grid, nullptr);
    korvane::testing::expectItemValues({
        {"starting to edit, the grid fades out on the spring of 0.2 s",
         [&] {
             return korvane::testing::observedMotion(
                 clock, grid, "opacity", [&] { page.startEditing(); }, springMotion(0.2));
         },
         springMotion(0.2)},
        {"and is gone once faded", [&] { return grid->isVisible(); }, false},
        {"done, the editor fades out on the same spring",
         [&] {
             QQuickItem* editor =
                 grid->parentItem() ? shownItem(grid->parentItem(), "QQuickLoader") : nullptr;
             return korvane::testing::observedMotion(
                 clock, editor, "opacity", [&] { page.editor()->done(); }, springMotion(0.2));
         },
         springMotion(0.2)},
        {"while the grid comes back", [&] { return grid->isVisible() && grid->opacity() == 1; },
         true},
        {"the grid takes no input while it fades out",
         [&] {
             return korvane::testing::fadesOutWithoutInput(clock, grid,
                                                           [&] { page.startEditing(); });
         },
         true},
        {"nor does the editor",
         [&] {
             QQuickItem* editor = shownItem(grid->parentItem(), "QQuickLoader");
             return korvane::testing::fadesOutWithoutInput(clock, editor,
                                                           [&] { page.editor()->done(); });
         },
         true},
    });
}

TEST_F(IslandHomePageViewsTest, ATileAndTheEditTileLightUpOnTheirHoverFades) {
    showPage();
    korvane::testing::SteppedAnimationClock clock;
    QQuickItem* cell = shownItem(scene.root.get(), "IslandWidgetCell",
                                 [](QQuickItem* item) { return item->property("opens").toBool(); });
    QQuickItem* background = cell ? shownItem(cell, "IslandWidgetBackground") : nullptr;
    QQuickItem* edit = shownItem(scene.root.get(), "IslandHomeEditTile");
    QQuickItem* editSymbol = edit ? shownItem(edit, "SymbolIcon") : nullptr;
    ASSERT_NE(background, nullptr);
    ASSERT_NE(editSymbol, nullptr);
    const QVariant hoverFade = easedMotion(
        int(std::lround(IslandButtonStyle::kHoverFadeSeconds * 1000)), QEasingCurve::OutQuad);
    korvane::testing::expectItemValues({
        {"as the pointer comes, a tile's fill and edge stand midway 0.06 s in",
         [&] {
             const auto fill = alphaOf(background);
             const auto edge = alphaOf(background, "edgeColor");
             const bool before = fill() < 0.07 && edge() < 0.07;
             korvane::testing::pointerOn(scene.window, cell)();
             clock.waitForMotion();
             clock.step(60);
             QCoreApplication::processEvents();
             return before && *fill() > 0.06 && *fill() < 0.09 && *edge() > 0.06 && *edge() < 0.12;
         },
         true},
        {"and have lit by 0.12 s: the fill to white at 9 %, the edge at 12 %",
         [&] {
             clock.step(64);
             QCoreApplication::processEvents();
             return QVariantList{std::round(*alphaOf(background)() * 100) / 100,
                                 std::round(*alphaOf(background, "edgeColor")() * 100) / 100};
         },
         QVariantList{0.09, 0.12}},
        {"the Edit Widgets tile's symbol brightens over the button's hover fade",
         [&] {
             return korvane::testing::observedMotion(
                 clock, alphaOf(editSymbol), korvane::testing::pointerOn(scene.window, edit),
                 hoverFade);
         },
         hoverFade},
        {"its help shows in a tip", [&] { return tipOf(edit); },
         QString("Choose the widgets on Home, their order and their sizes.")},
    });
}

TEST_F(IslandHomePageViewsTest, ALiftedEditorTileCastsItsShadowOnTheLiftsSpring) {
    page.startEditing();
    IslandHomeEditorModel& editor = *page.editor();
    ASSERT_EQ(
        scene.loadFile("qrc:/qt/qml/Korvane/Island/IslandHomeEditor.qml", {520, 700},
                       {{"editor", QVariant::fromValue(&editor)}, {"width", 520}, {"height", 700}}),
        "");
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    korvane::testing::SteppedAnimationClock clock;
    QQuickItem* preview = shownItem(scene.root.get(), "IslandWidgetPreview");
    ASSERT_NE(preview, nullptr);
    const auto shadow = [&]() -> QQuickItem* {
        const auto found = korvane::testing::itemsShownOrNot(preview, "korvane::SoftShadow", {});
        return found.empty() ? nullptr : found.front();
    };
    ASSERT_NE(shadow(), nullptr);
    // The board's content holds the tiles' places, in whose coordinates the editor drags.
    QQuickItem* place = preview->parentItem();
    const QPointF grab = place->position() + QPointF(place->width() / 2, place->height() / 2);
    korvane::testing::expectItemValues({
        {"at rest no shadow shows", [&] { return shadow()->isVisible(); }, false},
        {"lifted, its shadow comes on the spring of 0.15 s",
         [&] {
             return korvane::testing::observedMotion(
                 clock, shadow(), "opacity", [&] { editor.beginDrag(grab.x(), grab.y()); },
                 springMotion(0.15));
         },
         springMotion(0.15)},
        {"blurred by 10", [&] { return shadow()->property("radius"); }, 10},
        {"4 points down, under the whole tile",
         [&] {
             const double margin = shadow()->property("margin").toDouble();
             return QPointF(shadow()->x() + margin, shadow()->y() + margin);
         },
         QPointF(0, 4)},
        {"black at 50 %", [&] { return shadow()->property("color").value<QColor>(); },
         QColor::fromRgbF(0, 0, 0, 0.5)},
        {"let go, it goes on the same spring",
         [&] {
             return korvane::testing::observedMotion(
                 clock, shadow(), "opacity", [&] { editor.endDrag(); }, springMotion(0.15));
         },
         springMotion(0.15)},
    });
}

TEST_F(IslandHomePageViewsTest, TheWidgetHeaderAndTheDisplaysWidgetStandAtTheirSizes) {
    korvane::testing::DisplaysServiceSim displays;
    for (std::uint32_t id : {1u, 2u, 3u}) {
        DisplayEntry display;
        display.id = id;
        display.name = "Display " + std::to_string(id);
        display.control = DisplayBrightnessControl::dimming;
        display.brightness = 0.5;
        auto all = displays.displays.get();
        all.push_back(display);
        displays.displays.set(all);
    }
    IslandDisplaysWidgetModel face{displays, actions, [] { return std::string("en_US"); }};
    ASSERT_EQ(
        scene.loadFile("qrc:/qt/qml/Korvane/Island/IslandDisplaysWidgetLayout.qml", {260, 128},
                       {{"face", QVariant::fromValue(&face)},
                        {"medium", true},
                        {"width", 260},
                        {"height", 128}}),
        "");
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    QQuickItem* header = shownItem(scene.root.get(), "IslandWidgetHeader");
    QQuickItem* icon = header ? shownItem(header, "SymbolIcon") : nullptr;
    QQuickItem* title = header ? shownItem(header, "IslandWidgetShrinkingText") : nullptr;
    const auto sliders = korvane::testing::shownItems(scene.root.get(), "IslandBrightnessSlider");
    korvane::testing::expectItemValues({
        {"the header's symbol is 13", [&] { return icon ? icon->property("size") : QVariant(); },
         13},
        {"centred in a column 16 wide",
         [&] {
             return icon ? QVariantList{icon->parentItem()->width(),
                                        std::abs(placeIn(icon, header).center().x() - 8) <= 0.5}
                         : QVariantList{};
         },
         QVariantList{16, true}},
        {"its title stands 6 after that column", [&] { return placeIn(title, header).left(); }, 22},
        {"a medium widget's display rows stand 7 apart",
         [&] {
             return sliders.size() < 2 ? -1
                                       : placeIn(sliders[1], scene.root.get()).top() -
                                             placeIn(sliders[0], scene.root.get()).bottom();
         },
         7},
    });
}

TEST_F(IslandHomePageViewsTest, AWidgetButtonShowsItsLabelInATip) {
    ASSERT_EQ(scene.load("import Korvane.Island\n"
                         "IslandWidgetButton { symbol: \"power\"; label: \"Show Camera Mirror\" }",
                         {60, 60}),
              "");
    EXPECT_EQ(tipOf(scene.root.get()), "Show Camera Mirror");
}

}  // namespace
}  // namespace korvane::home_page_views_test
