// The keep-awake, keyboard-lock and Focus tools' view models over their service sims on the
// virtual clock: a click presses the tool, a hold opens the tool's own menu alone and swallows the
// click that ends it, the time left is drawn again once a second only while a timed session runs,
// the menus' choices ask for their own lengths and modes, and the Focus menu reads the system's
// Focus again each time it opens.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <chrono>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/island_actions_object.h"
#include "island/views/system_tools/island_focus_view_model.h"
#include "island/views/system_tools/island_keep_awake_view_model.h"
#include "island/views/system_tools/island_keyboard_lock_strip_model.h"
#include "island/views/system_tools/island_keyboard_lock_view_model.h"
#include "tools/system/testing/keep_awake_service_sim.h"
#include "tools/system/testing/keyboard_lock_service_sim.h"
#include "tools/testing/focus_service_sim.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace system_tools_view_models_test {

using namespace std::chrono_literals;

IslandMetrics toolMetrics() {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

// The tools' requests with the length or mode each menu choice asks for.
class ChoiceRecordingTools final : public testing::IslandToolRequestsFake {
public:
    explicit ChoiceRecordingTools(std::vector<std::string>& calls)
        : IslandToolRequestsFake(calls), calls_(calls) {}
    void keepAwake(KeepAwakeDuration duration) override {
        calls_.push_back("keepAwake " + std::to_string(static_cast<int>(duration)));
    }
    void keyboardLock(KeyboardLockDuration duration) override {
        calls_.push_back("keyboardLock " + std::to_string(static_cast<int>(duration)));
    }
    void focus(FocusMode mode) override { calls_.push_back("focus " + focusModeTitle(mode)); }

private:
    std::vector<std::string>& calls_;
};

class IslandSystemToolsViewModelsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    IslandActions record() {
        IslandActions actions = requests.record();
        actions.handlers.tools = &tools;
        return actions;
    }
    // A hold of the button at (5, 5) for `held`, then its release and click.
    void holdAndClick(IslandMenuToolModel& button, Duration held) {
        button.pressed(5, 5);
        scheduler.advanceBy(held);
        button.released();
        button.clicked();
    }

    ManualScheduler scheduler;
    IslandModel model{toolMetrics(), scheduler};
    testing::IslandRequestsFake requests;
    ChoiceRecordingTools tools{requests.calls};
    IslandActionsObject actions{record()};
    testing::KeepAwakeServiceSim keepAwake;
    testing::KeyboardLockServiceSim keyboardLock;
    testing::FocusServiceSim focus;
};

TEST_F(IslandSystemToolsViewModelsTest, AClickPressesTheToolAndAHoldOpensOnlyItsOwnMenu) {
    IslandKeepAwakeViewModel keepAwakeButton(model, keepAwake, actions);
    IslandKeyboardLockViewModel lockButton(model, keyboardLock, actions);
    IslandFocusViewModel focusButton(model, focus, actions);
    struct Case {
        IslandMenuToolModel* button;
        Observable<bool>* flag;
        const char* press;
    };
    const Case cases[] = {
        {&keepAwakeButton, &model.isKeepAwakeMenuOpen, "press keepAwake"},
        {&lockButton, &model.isKeyboardLockMenuOpen, "press keyboardLock"},
        {&focusButton, &model.isFocusMenuOpen, "press focus"},
    };
    for (const Case& c : cases) {
        requests.calls.clear();
        model.closeMenus();
        model.isRecordMenuOpen.set(true);

        holdAndClick(*c.button, 100ms);
        EXPECT_EQ(requests.calls, std::vector<std::string>{c.press});
        EXPECT_FALSE(c.flag->get()) << c.press << ": a click never opens the menu";

        // Held 0.4 s: the menu opens at once, any other closes, and the release is no click.
        requests.calls.clear();
        holdAndClick(*c.button, 400ms);
        EXPECT_TRUE(c.flag->get()) << c.press;
        EXPECT_TRUE(c.button->menuOpen()) << c.press;
        EXPECT_FALSE(model.isRecordMenuOpen.get()) << c.press;
        EXPECT_TRUE(requests.calls.empty()) << c.press << ": the click ending a hold is swallowed";

        // A hold moved more than 10 points is no hold; its click presses the tool.
        model.closeMenus();
        c.button->pressed(5, 5);
        c.button->moved(5, 16);
        scheduler.advanceBy(500ms);
        c.button->released();
        c.button->clicked();
        EXPECT_FALSE(c.flag->get()) << c.press;
        EXPECT_EQ(requests.calls, std::vector<std::string>{c.press});

        // The accessibility action opens the menu and stores no hold: the next click presses.
        requests.calls.clear();
        c.button->openMenu();
        EXPECT_TRUE(c.flag->get()) << c.press;
        c.button->clicked();
        EXPECT_EQ(requests.calls, std::vector<std::string>{c.press});

        c.button->closeMenus();
        EXPECT_FALSE(c.flag->get()) << c.press;
    }
}

TEST_F(IslandSystemToolsViewModelsTest, TheMenuWaitsForTheButtonsBoundsAndHangsBelowIt) {
    IslandKeepAwakeViewModel button(model, keepAwake, actions);
    EXPECT_FALSE(button.hasAnchor());
    EXPECT_EQ(button.placeMenu(0, 0, 600, 300).x, 0);
    button.setAnchor(300, 40, 28, 28);
    const IslandPopOutPlace place = button.placeMenu(0, 0, 600, 300);
    EXPECT_DOUBLE_EQ(place.x, 314 - 165);
    EXPECT_DOUBLE_EQ(place.y, 76);
    EXPECT_TRUE(place.pointsUp);
    EXPECT_DOUBLE_EQ(place.pointerX, 165);
    EXPECT_TRUE(place.showsPointer);
    EXPECT_EQ(button.menuWidth(), 330);
    EXPECT_EQ(button.menuHeight(), 122);
}

TEST_F(IslandSystemToolsViewModelsTest, KeepAwakeCountsDownOnceASecondOnlyWhileTimed) {
    keepAwake.now = scheduler.now();
    IslandKeepAwakeViewModel button(model, keepAwake, actions);
    EXPECT_FALSE(button.on());
    EXPECT_EQ(button.accessibilityValue(), "Off");

    QSignalSpy redraws(&button, &IslandKeepAwakeViewModel::lookChanged);
    keepAwake.start(KeepAwakeDuration::fifteenMinutes);
    EXPECT_TRUE(button.on());
    EXPECT_EQ(button.timeText(), "15m");
    EXPECT_EQ(button.menuTimeText(), "15 min left");
    EXPECT_TRUE(button.choices()[0].active);
    // Minutes are rounded up: the text changes once, a minute in.
    redraws.clear();
    scheduler.advanceBy(59s);
    EXPECT_EQ(button.menuTimeText(), "15 min left");
    scheduler.advanceBy(1s);
    EXPECT_EQ(button.menuTimeText(), "14 min left");
    EXPECT_EQ(button.timeText(), "14m");
    EXPECT_EQ(redraws.count(), 1);

    keepAwake.stop();
    keepAwake.staysActive.set(true);
    keepAwake.start(KeepAwakeDuration::untilStopped);
    EXPECT_TRUE(button.showsInfinity());
    EXPECT_TRUE(button.showsPresence());
    EXPECT_EQ(button.accessibilityValue(), "Until Stopped, showing you as active");
    EXPECT_TRUE(button.choices()[5].active);
    redraws.clear();
    scheduler.advanceBy(5s);
    EXPECT_EQ(redraws.count(), 0) << "an open-ended session draws nothing again";
}

TEST_F(IslandSystemToolsViewModelsTest, KeepAwakeMenuChoicesAskForTheirLengthsAndStayActiveFlips) {
    IslandKeepAwakeViewModel menu(model, keepAwake, actions);
    for (int index = 0; index < 6; ++index) {
        requests.calls.clear();
        model.isKeepAwakeMenuOpen.set(true);
        menu.choose(index);
        EXPECT_FALSE(model.isKeepAwakeMenuOpen.get()) << index;
        EXPECT_EQ(requests.calls, std::vector<std::string>{"keepAwake " + std::to_string(index)});
    }
    requests.calls.clear();
    menu.choose(6);
    EXPECT_TRUE(requests.calls.empty());

    model.isKeepAwakeMenuOpen.set(true);
    menu.flipStayActive();
    EXPECT_EQ(requests.calls, std::vector<std::string>{"stayActive on"});
    EXPECT_TRUE(model.isKeepAwakeMenuOpen.get()) << "the switch leaves the menu open";
    keepAwake.staysActive.set(true);
    EXPECT_EQ(menu.stayActiveValue(), "On");
    menu.flipStayActive();
    EXPECT_EQ(requests.calls.back(), "stayActive off");

    menu.openKeepAwakeSettings();
    EXPECT_FALSE(model.isKeepAwakeMenuOpen.get());
    ASSERT_EQ(requests.assistant.settings.size(), 1u);
    EXPECT_EQ(requests.assistant.settings[0], islandKeepAwakeSettingsLink().destination);
}

TEST_F(IslandSystemToolsViewModelsTest, KeyboardLockShowsTheTimeTheRingAndTheCleaningChoice) {
    keyboardLock.now = scheduler.now();
    IslandKeyboardLockViewModel lock(model, keyboardLock, actions);
    IslandKeyboardLockStripModel strip(keyboardLock, scheduler);
    EXPECT_EQ(lock.status(), IslandKeyboardLockViewModel::NoStatus);
    EXPECT_EQ(strip.status(), IslandKeyboardLockStripModel::Infinity);

    QSignalSpy redraws(&lock, &IslandKeyboardLockViewModel::lookChanged);
    keyboardLock.lock(KeyboardLockDuration::thirtySeconds, false);
    EXPECT_EQ(lock.timeText(), "30s");
    scheduler.advanceBy(18s);
    EXPECT_EQ(lock.timeText(), "12s");
    EXPECT_EQ(strip.timeText(), "12s");
    EXPECT_EQ(strip.accessibilityValue(), "12 sec left");
    EXPECT_EQ(lock.accessibilityValue(), "12 sec left");
    EXPECT_EQ(lock.menuTimeText(), "12 sec left");

    keyboardLock.holdEscape(scheduler.now());
    EXPECT_EQ(lock.status(), IslandKeyboardLockViewModel::EscapeRing);
    EXPECT_EQ(strip.status(), IslandKeyboardLockStripModel::EscapeRing);
    scheduler.advanceBy(1s);
    EXPECT_DOUBLE_EQ(lock.escapeProgress(), 0.5);
    EXPECT_DOUBLE_EQ(strip.escapeProgress(), 0.5);
    keyboardLock.releaseEscape();
    EXPECT_EQ(lock.status(), IslandKeyboardLockViewModel::TimeLeft);
    EXPECT_DOUBLE_EQ(lock.escapeProgress(), 0);

    // Until unlocked and the cleaning lock look alike, but select different choices.
    keyboardLock.unlock();
    keyboardLock.lock(KeyboardLockDuration::untilUnlocked, false);
    EXPECT_TRUE(lock.choices()[4].active);
    EXPECT_FALSE(lock.cleansScreen());
    keyboardLock.unlock();
    keyboardLock.lock(KeyboardLockDuration::untilUnlocked, true);
    EXPECT_FALSE(lock.choices()[4].active);
    EXPECT_TRUE(lock.cleansScreen());
    redraws.clear();
    scheduler.advanceBy(3s);
    EXPECT_EQ(redraws.count(), 0) << "a lock without an end draws nothing again";

    EXPECT_EQ(strip.glyphSize(26), 11);
    EXPECT_EQ(strip.ringDiameter(26), 9);
    EXPECT_EQ(strip.glyphSize(12), 1);
}

TEST_F(IslandSystemToolsViewModelsTest,
       KeyboardLockMenuChoicesLockForTheirLengthsOrCleanTheScreen) {
    IslandKeyboardLockViewModel menu(model, keyboardLock, actions);
    for (int index = 0; index < 5; ++index) {
        requests.calls.clear();
        model.isKeyboardLockMenuOpen.set(true);
        menu.choose(index);
        EXPECT_FALSE(model.isKeyboardLockMenuOpen.get()) << index;
        EXPECT_EQ(requests.calls,
                  std::vector<std::string>{"keyboardLock " + std::to_string(index)});
    }
    requests.calls.clear();
    model.isKeyboardLockMenuOpen.set(true);
    menu.cleanScreen();
    EXPECT_FALSE(model.isKeyboardLockMenuOpen.get());
    EXPECT_EQ(requests.calls, std::vector<std::string>{"cleanScreen"});
}

TEST_F(IslandSystemToolsViewModelsTest, FocusFollowsTheStateAndReadsItAgainAsTheMenuOpens) {
    FocusDirectory directory;
    for (FocusMode mode : kAllFocusModes)
        directory.availability[mode] = FocusAvailability::missing;
    directory.availability[FocusMode::doNotDisturb] = FocusAvailability::available;
    directory.availability[FocusMode::work] = FocusAvailability::available;
    focus.directory.set(directory);
    focus.state.set(FocusStatus::off());
    IslandFocusViewModel button(model, focus, actions);
    EXPECT_EQ(button.fill(), IslandFocusViewModel::ClearFill);
    EXPECT_EQ(button.symbol(), "moon.fill");
    EXPECT_EQ(button.menuWidth(), 300);
    EXPECT_EQ(button.menuHeight(), 94);
    EXPECT_EQ(button.entriesPerRow(), 2);

    focus.state.set(FocusStatus::on(FocusMode::work, "Work"));
    EXPECT_EQ(button.fill(), IslandFocusViewModel::ModeFill);
    EXPECT_EQ(button.symbol(), "lanyardcard.fill");
    EXPECT_EQ(button.accessibilityValue(), "Work");
    EXPECT_EQ(button.headerName(), "Work");
    ASSERT_EQ(button.entries().size(), 2);
    EXPECT_TRUE(button.entries()[1].current);

    focus.waitingActions.set(1);
    EXPECT_TRUE(button.working());
    focus.waitingActions.set(0);

    const int before = focus.refreshes;
    button.openMenu();
    EXPECT_EQ(focus.refreshes, before + 1);
    button.choose(1);
    EXPECT_FALSE(model.isFocusMenuOpen.get());
    EXPECT_EQ(requests.calls, std::vector<std::string>{"focus Work"});
}

}  // namespace system_tools_view_models_test
}  // namespace korvane
