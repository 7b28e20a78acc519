// The Home editor over real settings and the virtual clock: clicks on badges, size choices and
// shelf tiles; a drag that reorders, scrolls and drops on the shelf; leaving the editor mid-drag;
// and the reset that asks first.

#include "island/views/home/editor/island_home_editor_model.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/island_actions_object.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

IslandMetrics homeEditorMetrics() {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

IslandHomeWidgets homeWithShown(std::initializer_list<IslandWidget> shown) {
    IslandHomeWidgets widgets;
    for (IslandWidget widget : shown)
        widgets.items.push_back({widget, IslandWidgetSize::small, true});
    return widgets.normalized();
}

std::vector<IslandWidget> shownKinds(const AppSettings& settings) {
    std::vector<IslandWidget> kinds;
    for (const auto& item : settings.islandHomeWidgets.get().visibleItems())
        kinds.push_back(item.widget);
    return kinds;
}

class IslandHomeEditorModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        settings.islandHomeWidgets.set(
            homeWithShown({IslandWidget::dictate, IslandWidget::timer, IslandWidget::stopwatch,
                           IslandWidget::keepAwake, IslandWidget::clipboard}));
        model.tab.set(IslandTab::home);
        model.isEditingHome.set(true);
        editor.setWidth(520);
    }

    ManualScheduler scheduler;
    IslandModel model{homeEditorMetrics(), scheduler};
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
    IslandHomeEditorModel editor{model, settings, actions};
};

TEST_F(IslandHomeEditorModelTest, ClicksRemoveResizeAndAddWidgets) {
    using enum IslandWidget;
    // The remove badge of the second tile (timer, at x 132).
    editor.click(140, 10);
    EXPECT_EQ(shownKinds(settings), (std::vector{dictate, stopwatch, keepAwake, clipboard}));
    // Clipboard (fourth, x 396) offers two sizes; its medium choice.
    editor.click(396 + 62 + 15, 110);
    EXPECT_EQ(settings.islandHomeWidgets.get().visibleItems()[3].size, IslandWidgetSize::medium);
    // The first shelf tile is timer now, put back last on Home.
    const auto shelfTop = editor.headerY() + 26;
    editor.click(10, shelfTop + 10);
    EXPECT_EQ(shownKinds(settings).back(), timer);

    // A widget its setting keeps off is not added by a click; the toast says why.
    settings.islandWeatherEnabled.set(false);
    settings.islandHomeWidgets.set(homeWithShown({dictate}));
    editor.hover(10, editor.headerY() + 26 + 10);
    EXPECT_EQ(editor.hint().toStdString(),
              "The song playing in your music player, with its controls.");
    auto shelf = editor.shelfTiles();
    const int weatherAt = 1;
    EXPECT_EQ(shelf[weatherAt].toMap()["widget"].toString(), "weather");
    const double weatherX = shelf[weatherAt].toMap()["x"].toDouble() + 10;
    const double weatherY = shelf[weatherAt].toMap()["y"].toDouble() + 10;
    editor.hover(weatherX, weatherY);
    EXPECT_EQ(editor.hint().toStdString(), "Switch on Weather in Settings first");
    editor.click(weatherX, weatherY);
    EXPECT_EQ(model.toast.get(), "Switch on Weather in Settings first");
    EXPECT_EQ(shownKinds(settings), (std::vector{dictate}));
    // Its accessible action puts it on Home all the same.
    editor.add("weather");
    EXPECT_EQ(shownKinds(settings), (std::vector{dictate, weather}));
}

TEST_F(IslandHomeEditorModelTest, ADragReordersAsThePointerMovesAndADropOnTheShelfTakesItOff) {
    using enum IslandWidget;
    ASSERT_TRUE(editor.canDrag(60, 60));
    EXPECT_FALSE(editor.canDrag(10, 10));  // the badge
    editor.beginDrag(60, 60);
    EXPECT_EQ(requests.calls.back(), "appsDragging on");
    EXPECT_TRUE(editor.dragging());
    // Over the third slot.
    editor.dragTo(2 * 132 + 60, 60);
    EXPECT_EQ(shownKinds(settings), (std::vector{timer, stopwatch, dictate, keepAwake, clipboard}));
    // Back over the first.
    editor.dragTo(40, 70);
    EXPECT_EQ(shownKinds(settings), (std::vector{dictate, timer, stopwatch, keepAwake, clipboard}));
    EXPECT_FALSE(editor.dropShown());
    // Down over the shelf: the order holds, the outline shows, and the drop takes it off.
    editor.dragTo(60, editor.headerY() + 60);
    EXPECT_TRUE(editor.dropShown());
    EXPECT_EQ(shownKinds(settings).front(), dictate);
    editor.endDrag();
    EXPECT_EQ(requests.calls.back(), "appsDragging off");
    EXPECT_EQ(shownKinds(settings), (std::vector{timer, stopwatch, keepAwake, clipboard}));
    EXPECT_FALSE(editor.dragging());
}

TEST_F(IslandHomeEditorModelTest, LeavingTheEditorMidDragEndsTheDragWithoutChangingHome) {
    editor.beginDrag(60, 60);
    editor.dragTo(60, editor.headerY() + 60);
    const auto before = settings.islandHomeWidgets.get();
    model.show(IslandTab::music);
    EXPECT_FALSE(model.isEditingHome.get());
    EXPECT_FALSE(editor.dragging());
    EXPECT_EQ(requests.calls.back(), "appsDragging off");
    EXPECT_EQ(settings.islandHomeWidgets.get(), before);
    // No auto-scroll step runs for the ended drag.
    scheduler.advanceBy(1s);
    EXPECT_EQ(settings.islandHomeWidgets.get(), before);
}

TEST_F(IslandHomeEditorModelTest, ADragNearTheBottomScrollsByStepsUpToTheEnd) {
    editor.setScroll(0, 200, 100);
    editor.beginDrag(60, 60);
    editor.dragTo(60, 190);
    scheduler.advanceBy(300ms);
    EXPECT_DOUBLE_EQ(editor.scrollTarget(), 64);
    scheduler.advanceBy(300ms);
    EXPECT_DOUBLE_EQ(editor.scrollTarget(), 100);
    editor.endDrag();
}

TEST_F(IslandHomeEditorModelTest, ResetAsksOnceAndForgetsTheQuestionAfterFourSeconds) {
    EXPECT_TRUE(editor.resetEnabled());
    editor.reset();
    EXPECT_EQ(editor.resetTitle(), "Reset Home?");
    EXPECT_TRUE(editor.resetDestructive());
    scheduler.advanceBy(4s);
    EXPECT_EQ(editor.resetTitle(), "Reset");
    EXPECT_NE(settings.islandHomeWidgets.get(), IslandHomeWidgets::standard());
    editor.reset();
    editor.reset();
    EXPECT_EQ(settings.islandHomeWidgets.get(), IslandHomeWidgets::standard());
    EXPECT_FALSE(editor.resetEnabled());

    editor.done();
    EXPECT_FALSE(model.isEditingHome.get());
}

}  // namespace
}  // namespace korvane
