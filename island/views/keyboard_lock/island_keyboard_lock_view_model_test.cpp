// The keyboard-lock tool's button and menu over the keyboard-lock service sim: the click and the
// hold, which choice is selected for each running lock, the time left, and the menu's choices
// and "Clean Screen" in the island's root view.

#include "island/views/keyboard_lock/island_keyboard_lock_view_model.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>
#include <chrono>

#include "core/manual_scheduler.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/island_actions_object.h"
#include "island/views/shell/island_view_model.h"
#include "island/views/testing/island_view_scene.h"
#include "settings/testing/settings_fixture.h"
#include "tools/system/testing/keyboard_lock_service_sim.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

IslandMetrics keyboardLockTopMetrics() {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    display.standInRidud = Rect{620, 868, 200, 32};
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

class IslandKeyboardLockViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    // Which of the timed choices and "Until Unlocked" are selected, in order, then "Clean Screen".
    std::vector<bool> selection(const IslandKeyboardLockViewModel& view) const {
        std::vector<bool> selected;
        for (const IslandToggleRow& row : view.timedChoices())
            selected.push_back(row.isOn);
        selected.push_back(view.untilUnlockedSelected());
        selected.push_back(view.cleanScreenSelected());
        return selected;
    }

    ManualScheduler scheduler;
    IslandModel model{keyboardLockTopMetrics(), scheduler};
    testing::KeyboardLockServiceSim keyboardLock;
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
};

TEST_F(IslandKeyboardLockViewsTest, AClickPressesTheToolAndAHoldOpensTheMenuSwallowingItsClick) {
    IslandKeyboardLockViewModel view(model, keyboardLock, actions);
    view.pressed(5, 5);
    view.released();
    view.clicked();
    EXPECT_EQ(requests.calls, std::vector<std::string>{"press keyboardLock"});
    EXPECT_FALSE(view.menuOpen());

    requests.calls.clear();
    model.isRecordMenuOpen.set(true);
    view.pressed(5, 5);
    scheduler.advanceBy(400ms);
    EXPECT_TRUE(view.menuOpen());
    EXPECT_FALSE(model.isRecordMenuOpen.get()) << "one tool menu at a time";
    view.released();
    view.clicked();
    EXPECT_TRUE(requests.calls.empty()) << "the click that ends the hold is swallowed";

    view.closeMenus();
    EXPECT_FALSE(view.menuOpen());
    view.pressed(5, 5);
    view.moved(16, 5);
    scheduler.advanceBy(500ms);
    EXPECT_FALSE(view.menuOpen()) << "a hold that moves more than 10 points is none";
}

TEST_F(IslandKeyboardLockViewsTest, TheSelectedChoiceFollowsTheRunningLock) {
    IslandKeyboardLockViewModel view(model, keyboardLock, actions);
    struct Case {
        const char* name;
        std::optional<std::pair<KeyboardLockDuration, bool>> lock;
        std::vector<bool> selected;
        const char* value;
    };
    const Case cases[] = {
        {"none", std::nullopt, {false, false, false, false, false, false}, "Off"},
        {"two minutes", std::pair{KeyboardLockDuration::twoMinutes, false},
         {false, false, true, false, false, false}, "2 min left"},
        {"until unlocked", std::pair{KeyboardLockDuration::untilUnlocked, false},
         {false, false, false, false, true, false}, "Until Unlocked"},
        // Its duration is until unlocked, but only "Clean Screen" is selected.
        {"cleaning", std::pair{KeyboardLockDuration::untilUnlocked, true},
         {false, false, false, false, false, true}, "Until Unlocked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keyboardLock.now = scheduler.clock().now();
        keyboardLock.unlock();
        if (c.lock)
            ASSERT_TRUE(keyboardLock.lock(c.lock->first, c.lock->second));
        EXPECT_EQ(selection(view), c.selected);
        EXPECT_EQ(view.buttonValue(), c.value);
        EXPECT_EQ(view.locked(), c.lock.has_value());
    }
}

TEST_F(IslandKeyboardLockViewsTest, TheTimeLeftCountsDownWhileTheMenuIsOpenAndNeverBelowZero) {
    IslandKeyboardLockViewModel view(model, keyboardLock, actions);
    keyboardLock.now = scheduler.clock().now();
    ASSERT_TRUE(keyboardLock.lock(KeyboardLockDuration::thirtySeconds, false));
    view.openMenu();
    EXPECT_EQ(view.timeLeft(), "30 sec left");
    int redraws = 0;
    QObject::connect(&view, &IslandKeyboardLockViewModel::lookChanged, [&] { ++redraws; });
    scheduler.advanceBy(18s);
    EXPECT_EQ(view.timeLeft(), "12 sec left");
    EXPECT_GE(redraws, 18) << "read again once a second";
    scheduler.advanceBy(20s);
    EXPECT_EQ(view.timeLeft(), "0 sec left") << "a lock still reported past its end";
}

TEST_F(IslandKeyboardLockViewsTest, HoldingTheToolShowsTheMenuWhoseChoicesLockAndCleanTheScreen) {
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    IslandViewModel root(model,
                         IslandViewParts{.settings = &settings, .keyboardLock = &keyboardLock});
    root.setActions(requests.record());
    model.presentation.set(IslandPresentation::expanded);

    testing::QmlScene scene;
    const auto problem = testing::showIslandView(scene, root);
    ASSERT_TRUE(problem.empty()) << problem;
    QQuickItem* button = testing::waitForShownItem(scene, "IslandKeyboardLockButton");
    ASSERT_NE(button, nullptr) << "the keyboard-lock tool is its own button";
    QTest::qWait(600);
    const QPointF centre = button->mapToScene({button->width() / 2, button->height() / 2});
    QTest::mousePress(&scene.window, Qt::LeftButton, {}, centre.toPoint());
    scheduler.advanceBy(400ms);
    ASSERT_TRUE(model.isKeyboardLockMenuOpen.get());
    QTest::mouseRelease(&scene.window, Qt::LeftButton, {}, centre.toPoint());
    EXPECT_TRUE(requests.calls.empty()) << "the hold's release locks nothing";

    const auto clickChoice = [&](const QString& title) {
        QQuickItem* choice = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                // A choice of the menu: titled, with a selected look.
                return (choice = testing::shownItem(scene.root.get(), "",
                                                    [&](QQuickItem* item) {
                                                        return item->property("selected").isValid() &&
                                                               item->property("title").toString() ==
                                                                   title;
                                                    })) != nullptr;
            },
            3000);
        if (!shown)
            return false;
        QTest::mouseClick(&scene.window, Qt::LeftButton, {},
                          choice->mapToScene({choice->width() / 2, choice->height() / 2}).toPoint());
        return true;
    };
    ASSERT_TRUE(clickChoice("Clean Screen"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !requests.calls.empty(); }, 2000));
    EXPECT_EQ(requests.calls, std::vector<std::string>{"cleanScreen"});
    EXPECT_FALSE(model.isKeyboardLockMenuOpen.get()) << "the menu closes first";

    requests.calls.clear();
    root.keyboardLock()->openMenu();
    ASSERT_TRUE(clickChoice("1 min"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !requests.calls.empty(); }, 2000));
    EXPECT_EQ(requests.calls, std::vector<std::string>{"keyboardLock"});
}

}  // namespace
}  // namespace korvane
