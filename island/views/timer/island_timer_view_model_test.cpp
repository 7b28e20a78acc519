// The timer's shared view model and the Timer page's model over a timer on the virtual clock:
// the redraws once a second while a countdown runs and none otherwise, the controls' requests,
// the hold that opens the page, the dial's steps, wheels and Start, and the chips.

#include "island/views/timer/island_timer_view_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/island_actions_object.h"
#include "island/views/timer/island_timer_page_model.h"
#include "platform/sim/input/calculator_keyboard_capturing_sim.h"
#include "tools/timer/testing/timer_service_sim.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

IslandMetrics timerMetrics() {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

class IslandTimerViewModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    // A countdown of `length` seconds running from now, as the service starts it.
    void run(double length) {
        timer.now = scheduler.now();
        timer.countdown.set(
            Countdown{length, length, Countdown::Running{timer.now + wallSeconds(length)}});
        timer.tickAnchor.set(timer.now + wallSeconds(length - (1 + std::ceil(length)) + 0.05));
    }
    // The sim's clock follows the virtual one in steps of 10 ms, finer than the ticks' lead.
    void advance(Duration by) {
        for (Duration done{}; done < by; done += 10ms) {
            scheduler.advanceBy(std::min<Duration>(10ms, by - done));
            timer.now = scheduler.now();
        }
    }

    ManualScheduler scheduler;
    IslandModel model{timerMetrics(), scheduler};
    testing::TimerServiceSim timer;
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
};

TEST_F(IslandTimerViewModelTest, RedrawsOnceASecondOnlyWhileACountdownRuns) {
    IslandTimerViewModel view(model, timer, actions);
    EXPECT_EQ(view.standing(), IslandTimerViewModel::Off);
    EXPECT_EQ(view.timeText(), "");

    QSignalSpy redraws(&view, &IslandTimerViewModel::lookChanged);
    run(90);
    EXPECT_EQ(view.standing(), IslandTimerViewModel::Running);
    EXPECT_EQ(view.timeText(), "1:30");
    redraws.clear();
    // Each whole second shows 0.05 s after the time left passes it.
    advance(1s);
    EXPECT_EQ(view.timeText(), "1:30");
    advance(50ms);
    EXPECT_EQ(view.timeText(), "1:29");
    advance(10s);
    EXPECT_EQ(view.timeText(), "1:19");
    EXPECT_EQ(redraws.count(), 12) << "one redraw a second, from 0.05 s on: the ring moves on each";

    // Paused: the time stands, nothing ticks.
    timer.countdown.set(timer.countdown.get()->paused(timer.now));
    timer.tickAnchor.set(std::nullopt);
    EXPECT_EQ(view.standing(), IslandTimerViewModel::Paused);
    redraws.clear();
    advance(30s);
    EXPECT_EQ(redraws.count(), 0);
    EXPECT_EQ(view.timeText(), "1:19");
}

TEST_F(IslandTimerViewModelTest, ControlsAskTheIslandOrPauseAndResumeDirectly) {
    IslandTimerViewModel view(model, timer, actions);
    run(300);
    view.primary();
    view.add(60);
    view.add(300);
    view.mini();
    EXPECT_EQ(timer.calls, (std::vector<std::string>{"pause"}));
    EXPECT_EQ(requests.calls, (std::vector<std::string>{"answerTimer add 60", "answerTimer add 300",
                                                        "answerTimer stop"}));

    timer.countdown.set(Countdown{300, 300, Countdown::Paused{100}});
    view.primary();
    EXPECT_EQ(timer.calls.back(), "resume");

    requests.calls.clear();
    timer.countdown.set(Countdown{300, 300, Countdown::Finished{timer.now}});
    EXPECT_EQ(view.miniSymbol(), "arrow.clockwise");
    view.mini();
    view.primary();
    view.restart();
    view.stop();
    EXPECT_EQ(requests.calls,
              (std::vector<std::string>{"answerTimer restart", "answerTimer stop",
                                        "answerTimer restart", "answerTimer stop"}));
}

TEST_F(IslandTimerViewModelTest, AClickPressesTheToolAndAHoldOpensThePageSwallowingItsRelease) {
    IslandTimerViewModel view(model, timer, actions);
    view.pressed(5, 5);
    view.released();
    view.clicked();
    EXPECT_EQ(requests.calls, (std::vector<std::string>{"press timer"}));

    requests.calls.clear();
    view.pressed(5, 5);
    advance(450ms);
    view.released();
    view.clicked();
    EXPECT_EQ(requests.calls, (std::vector<std::string>{"showTimerPage"}));
}

TEST_F(IslandTimerViewModelTest, TheAlertCardShowsForAFinishWhileAnotherPageShows) {
    IslandTimerViewModel view(model, timer, actions);
    model.show(IslandTab::clipboard);
    EXPECT_FALSE(view.alertCardShown());
    timer.countdown.set(Countdown{60, 60, Countdown::Finished{timer.now}});
    EXPECT_TRUE(view.alertCardShown());
    EXPECT_FALSE(view.buttonPlaced());
    view.placeButton(QRectF(300, 10, 28, 28));
    EXPECT_TRUE(view.buttonPlaced());
    const QVariantMap place = view.alertCardPlace(view.buttonBounds(), 800, 300);
    EXPECT_EQ(place.value("x").toDouble(), 128);
    EXPECT_EQ(place.value("y").toDouble(), 46);
    model.show(IslandTab::timer);
    EXPECT_FALSE(view.alertCardShown()) << "the page shows the finish itself";
}

class IslandTimerPageModelTest : public IslandTimerViewModelTest {};

TEST_F(IslandTimerPageModelTest, TheDialShowsTheLastLengthUntilTurnedAndStartsFromASecond) {
    IslandTimerViewModel view(model, timer, actions);
    IslandTimerPageModel page(view);
    EXPECT_EQ(page.shownDial(), (TimerDial{0, 5, 0})) << "nothing started: 5 minutes";
    EXPECT_TRUE(page.canStart());

    page.step(1, -5);
    EXPECT_EQ(page.shownDial(), (TimerDial{0, 0, 0}));
    EXPECT_FALSE(page.canStart());
    page.startDial();
    EXPECT_TRUE(requests.calls.empty()) << "nothing to start";
    page.step(2, 1);
    EXPECT_EQ(page.wheels().at(2).toMap().value("text").toString(), "05");
    EXPECT_EQ(page.wheels().at(2).toMap().value("value").toInt(), 5);
    page.startDial();
    EXPECT_EQ(requests.calls.back(), "startTimer 5");

    timer.lastLength.set(600);
    EXPECT_EQ(page.shownDial(), (TimerDial{0, 0, 5})) << "the turned length stays";
    model.show(IslandTab::clipboard);
    model.show(IslandTab::timer);
    EXPECT_EQ(page.shownDial(), (TimerDial{0, 10, 0})) << "a page opened anew";
}

TEST_F(IslandTimerPageModelTest, ScrollingStepsTheWheelUnderThePointer) {
    IslandTimerViewModel view(model, timer, actions);
    IslandTimerPageModel page(view);
    page.scroll(0, 0, 120, false, false);
    page.scroll(2, 10, 0, false, false);
    EXPECT_EQ(page.shownDial(), (TimerDial{1, 5, 0})) << "10 points are no step yet";
    page.scroll(2, 6, 0, false, false);
    EXPECT_EQ(page.shownDial(), (TimerDial{1, 5, 5}));
    page.scroll(1, 0, 120, true, false);
    EXPECT_EQ(page.shownDial(), (TimerDial{1, 4, 5})) << "natural scrolling: the wheel went down";
}

// A wheel's number, clicked, takes a number typed into it, held in the wheel's range.
TEST_F(IslandTimerPageModelTest, ANumberTypedIntoAWheelSetsItWithinItsRange) {
    IslandTimerViewModel view(model, timer, actions);
    IslandTimerPageModel page(view);
    const struct {
        int unit;
        const char* typed;
        TimerDial dial;
    } cases[] = {
        {.unit = 2, .typed = "7", .dial = {0, 5, 7}},
        {.unit = 1, .typed = "75", .dial = {0, 59, 7}},
        {.unit = 0, .typed = "30", .dial = {23, 59, 7}},
        {.unit = 0, .typed = "123", .dial = {23, 59, 7}},
        {.unit = 1, .typed = "1 2", .dial = {23, 12, 7}},
        {.unit = 2, .typed = "", .dial = {23, 12, 7}},
        {.unit = 2, .typed = "x", .dial = {23, 12, 7}},
        {.unit = 3, .typed = "5", .dial = {23, 12, 7}},
    };
    for (const auto& c : cases) {
        page.enter(c.unit, QString::fromUtf8(c.typed));
        EXPECT_EQ(page.shownDial(), c.dial) << "typed \"" << c.typed << "\"";
    }
    QSignalSpy redrawn(&page, &IslandTimerPageModel::dialChanged);
    page.enter(1, "012");
    EXPECT_EQ(redrawn.count(), 1) << "the field shows the wheel's text again";
    page.startDial();
    EXPECT_EQ(requests.calls.back(), "startTimer 83527");
}

// A click on a wheel's number takes the keyboard: digits typed then go into that wheel, while
// another application keeps the focus, where before the click did nothing.
TEST_F(IslandTimerPageModelTest, AClickedNumberTakesTheDigitsTyped) {
    platform::CalculatorKeyboardCapturingSim keyboard;
    IslandTimerViewModel view(model, timer, actions);
    IslandTimerPageModel page(view, &keyboard);
    const auto key = [&](const char* characters, std::uint16_t code = 0, bool shift = false) {
        return keyboard.press({.characters = characters, .keyCode = code, .shift = shift});
    };
    page.startTyping(1);
    ASSERT_TRUE(keyboard.held());
    EXPECT_EQ(page.typingUnit(), 1);
    EXPECT_TRUE(key("1"));
    EXPECT_TRUE(key("2"));
    EXPECT_TRUE(key("5")) << "the last two digits count";
    EXPECT_EQ(page.typedText(), "25");
    EXPECT_TRUE(key("", 51));  // Backspace
    EXPECT_EQ(page.typedText(), "2");
    EXPECT_FALSE(key("a")) << "a letter is the focused application's";
    EXPECT_FALSE(keyboard.press({.characters = "c", .keyCode = 8, .command = true}));
    EXPECT_TRUE(key("", 48));  // Tab: entered, on to the seconds
    EXPECT_EQ(page.shownDial(), (TimerDial{0, 2, 0}));
    EXPECT_EQ(page.typingUnit(), 2);
    EXPECT_TRUE(key("9"));
    EXPECT_TRUE(key("", 53));  // Escape drops what was typed
    EXPECT_EQ(page.shownDial(), (TimerDial{0, 2, 0}));
    EXPECT_EQ(page.typingUnit(), -1);
    EXPECT_FALSE(keyboard.held()) << "the keyboard goes back";

    EXPECT_TRUE(page.canType());
    IslandTimerPageModel withoutKeyboard(view);
    EXPECT_FALSE(withoutKeyboard.canType()) << "its numbers offer no typing";
    withoutKeyboard.startTyping(0);
    EXPECT_EQ(withoutKeyboard.typingUnit(), -1);

    page.startTyping(0);
    EXPECT_TRUE(key("4"));
    EXPECT_TRUE(key("", 36));  // Return
    EXPECT_EQ(page.shownDial(), (TimerDial{4, 2, 0}));
    page.startTyping(2);
    EXPECT_TRUE(key("3"));
    page.startDial();
    EXPECT_EQ(requests.calls.back(), "startTimer 14523") << "Start enters what was typed";
    EXPECT_FALSE(keyboard.held());

    page.startTyping(2);
    EXPECT_TRUE(key("7"));
    model.show(IslandTab::clipboard);
    EXPECT_FALSE(keyboard.held()) << "another page gives the keyboard back";
    keyboard.refuses = true;
    model.show(IslandTab::timer);
    page.startTyping(1);
    EXPECT_EQ(page.typingUnit(), -1) << "a keyboard held elsewhere types nothing";
}

TEST_F(IslandTimerPageModelTest, ChipsStartTheirLengthAndFollowTheCountdownAndRecents) {
    IslandTimerViewModel view(model, timer, actions);
    IslandTimerPageModel page(view);
    QSignalSpy chips(&page, &IslandTimerPageModel::chipsChanged);
    EXPECT_EQ(page.chipRows().size(), 2);
    timer.recents.set({420});
    ASSERT_EQ(page.chipRows().size(), 3);
    run(300);
    EXPECT_TRUE(page.chipRows().at(0).toList().at(2).toMap().value("current").toBool());
    EXPECT_EQ(chips.count(), 2);
    page.start(420);
    EXPECT_EQ(requests.calls.back(), "startTimer 420");
}

}  // namespace
}  // namespace korvane
