#include "tools/timer/countdown_timer_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "tools/timer/defaults_timer_store.h"
#include "tools/timer/timer_alerting.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

class RecordingTimerAlert final : public TimerAlerting {
public:
    void prepare() override { calls.emplace_back("prepare"); }
    bool isScreenAway() override { return screenAway; }
    void chime() override { ++chimes; }
    void clearDelivered() override { calls.emplace_back("clear"); }
    void notifyFinished(WallTime endedAt, double length) override {
        notified.push_back({endedAt, length});
    }

    struct Notice {
        WallTime endedAt;
        double length;
    };
    std::vector<std::string> calls;
    std::vector<Notice> notified;
    int chimes = 0;
    bool screenAway = false;
};

class CountdownTimerServiceTest : public ::testing::Test {
protected:
    CountdownTimerService& launch() {
        service = std::make_unique<CountdownTimerService>(
            store, alert, scheduler, [this] { return scheduler.now() + ahead; });
        return *service;
    }
    // The program quits (the service goes) and starts again `away` later.
    CountdownTimerService& relaunch(Duration away) {
        service.reset();
        scheduler.advanceBy(away);
        return launch();
    }
    WallTime at(Duration fromStart) const { return ManualScheduler::defaultStart() + fromStart; }

    ManualScheduler scheduler;
    platform::DefaultsDomainSim defaults{"app.korvane.Korvane"};
    DefaultsTimerStore store{defaults};
    RecordingTimerAlert alert;
    // How far the service's clock runs ahead of the timers' (a deadline not yet fired).
    Duration ahead{};
    std::unique_ptr<CountdownTimerService> service;
};

TEST_F(CountdownTimerServiceTest, StartingRoundsTheLengthAndRemembersItAndTheRecentOnes) {
    CountdownTimerService& timer = launch();
    EXPECT_EQ(timer.lastLength.get(), 300) << "nothing stored";
    const struct {
        double asked;
        double runs;
    } cases[] = {{0, 1}, {0.4, 1}, {2.5, 3}, {100000, 86399}};
    for (const auto& c : cases) {
        timer.start(c.asked);
        EXPECT_EQ(timer.countdown.get()->length, c.runs) << c.asked;
        EXPECT_EQ(timer.remaining(), c.runs) << c.asked;
    }
    timer.start(420);
    timer.start(90);
    timer.start(300);  // a preset: the recent lengths stay as they are
    timer.start(420);
    EXPECT_EQ(timer.lastLength.get(), 420);
    EXPECT_EQ(timer.recents.get(), (std::vector<double>{420, 90, 86399, 3}));
    EXPECT_EQ(store.lastLength(), 420);
    EXPECT_EQ(store.recents(), timer.recents.get());
    EXPECT_EQ(alert.calls.back(), "prepare");
}

TEST_F(CountdownTimerServiceTest, AFreshFinishChimesTwelveTimesForThirtySecondsAndTellsTheIsland) {
    CountdownTimerService& timer = launch();
    std::vector<bool> told;
    timer.onFinished = [&](bool stale) {
        told.push_back(stale);
        return true;
    };
    timer.start(5);
    scheduler.advanceBy(4900ms);
    EXPECT_EQ(timer.standing(), TimerStanding::running);
    scheduler.advanceBy(100ms);
    EXPECT_EQ(timer.standing(), TimerStanding::finished);
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_TRUE(alert.notified.empty()) << "the island showed it and the screen is there";
    EXPECT_TRUE(timer.isRinging.get());
    EXPECT_EQ(alert.chimes, 1);
    scheduler.advanceBy(29s);
    EXPECT_EQ(alert.chimes, 12);
    EXPECT_TRUE(timer.isRinging.get());
    scheduler.advanceBy(1s);
    EXPECT_FALSE(timer.isRinging.get());
    scheduler.advanceBy(10s);
    EXPECT_EQ(alert.chimes, 12);
}

TEST_F(CountdownTimerServiceTest, TheNotificationGoesOutWhenTheIslandMayNotHaveShownTheFinish) {
    const struct {
        const char* name;
        bool hooked;
        bool islandShows;
        bool screenAway;
        Duration late;
        bool notified;
        bool chimes;
    } cases[] = {
        {"shown, screen there", true, true, false, 0s, false, true},
        {"shown, screen away", true, true, true, 0s, true, true},
        {"not shown", true, false, false, 0s, true, true},
        {"no hook", false, false, false, 0s, true, true},
        {"61 s late", true, true, false, 61s, true, false},
    };
    for (const auto& c : cases) {
        CountdownTimerService& timer = launch();
        alert = RecordingTimerAlert();
        alert.screenAway = c.screenAway;
        std::vector<bool> told;
        if (c.hooked)
            timer.onFinished = [&, c](bool stale) {
                told.push_back(stale);
                return c.islandShows;
            };
        timer.start(60);
        const WallTime end = scheduler.now() + 60s;
        // A late finish: the program was asleep past the end (the deadline is noticed late).
        EXPECT_TRUE(timer.finishIfDue(end + c.late)) << c.name;
        EXPECT_EQ(alert.notified.size(), c.notified ? 1u : 0u) << c.name;
        if (c.notified) {
            EXPECT_EQ(alert.notified[0].endedAt, end) << c.name << ": the planned end";
            EXPECT_EQ(alert.notified[0].length, 60) << c.name;
        }
        EXPECT_EQ(alert.chimes > 0, c.chimes) << c.name;
        if (c.hooked) {
            EXPECT_EQ(told, std::vector<bool>{c.late > 60s}) << c.name;
        }
        timer.cancel();
    }
}

TEST_F(CountdownTimerServiceTest, PausingResumingExtendingAndCancelling) {
    CountdownTimerService& timer = launch();
    timer.start(60);
    scheduler.advanceBy(20s);
    timer.toggle();
    EXPECT_EQ(timer.standing(), TimerStanding::paused);
    EXPECT_EQ(timer.remaining(), 40);
    EXPECT_FALSE(timer.tickAnchor.get());
    scheduler.advanceBy(5min);
    EXPECT_EQ(timer.remaining(), 40) << "a paused countdown keeps its time";
    timer.add(30);
    EXPECT_EQ(timer.remaining(), 70);
    EXPECT_EQ(timer.countdown.get()->length, 90);
    EXPECT_EQ(timer.countdown.get()->asked, 60);
    timer.toggle();
    EXPECT_EQ(timer.standing(), TimerStanding::running);
    scheduler.advanceBy(70s);
    EXPECT_EQ(timer.standing(), TimerStanding::finished);
    EXPECT_TRUE(timer.isRinging.get());
    // Extending a ringing finished countdown runs it again for the time added.
    alert.calls.clear();
    timer.add(60);
    EXPECT_FALSE(timer.isRinging.get());
    EXPECT_EQ(alert.calls, std::vector<std::string>{"clear"});
    EXPECT_EQ(timer.standing(), TimerStanding::running);
    EXPECT_EQ(timer.remaining(), 60);
    timer.cancel();
    EXPECT_EQ(timer.standing(), TimerStanding::off);
    EXPECT_FALSE(store.countdown());
    EXPECT_EQ(scheduler.pendingTimerCount(), 0u);
}

TEST_F(CountdownTimerServiceTest, TheTickAnchorLeadsEachWholeSecondOfTheTimeLeft) {
    CountdownTimerService& timer = launch();
    timer.start(10);
    scheduler.advanceBy(300ms);
    timer.pause();
    timer.resume();  // 9.7 s left: the anchor is the end less 10 s and 0.95 s
    const WallTime end = scheduler.now() + 9700ms;
    EXPECT_EQ(*timer.tickAnchor.get(), end - 10950ms);
}

TEST_F(CountdownTimerServiceTest, TogglingJustAfterTheEndFinishesThenStops) {
    CountdownTimerService& timer = launch();
    timer.start(5);
    // The end has passed by the clock, but the deadline has not fired yet.
    ahead = 5001ms;
    EXPECT_EQ(timer.remaining(), 0);
    EXPECT_EQ(timer.standing(), TimerStanding::running);
    timer.toggle();
    EXPECT_EQ(alert.chimes, 1) << "finished first";
    EXPECT_EQ(alert.notified.size(), 1u) << "no hook: notified";
    EXPECT_EQ(timer.standing(), TimerStanding::off);
    EXPECT_FALSE(timer.isRinging.get());
    EXPECT_EQ(alert.calls.back(), "clear");
}

TEST_F(CountdownTimerServiceTest, ACountdownSurvivesARelaunch) {
    launch().start(600);
    scheduler.advanceBy(100s);
    service->pause();
    EXPECT_EQ(relaunch(1h).remaining(), 500) << "paused: the same time left";
    service->resume();
    EXPECT_EQ(relaunch(200s).standing(), TimerStanding::running);
    EXPECT_EQ(service->remaining(), 300);
    EXPECT_EQ(service->lastLength.get(), 600);
    int finishes = 0;
    service->onFinished = [&](bool) { return ++finishes, true; };
    scheduler.advanceBy(300s);
    EXPECT_EQ(finishes, 1) << "the deadline was armed again";
}

TEST_F(CountdownTimerServiceTest, StoredRecentsAreOnlyRoundedAndHeldInRangeWhenReadBack) {
    const struct {
        std::vector<double> stored;
        std::vector<double> read;
    } cases[] = {
        {{420, 120, 45}, {420, 120, 45}},
        {{420, 300, 120, 60}, {420, 300, 120, 60}},  // presets stay
        {{420, 120, 420, 45}, {420, 120, 420, 45}},  // repeats stay
        {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},    // not cut to four
        {{419.6, 0, 100000}, {420, 1, 86399}},       // rounded and held in range
    };
    for (const auto& c : cases) {
        store.setRecents(c.stored);
        EXPECT_EQ(relaunch(0s).recents.get(), c.read) << ::testing::PrintToString(c.stored);
    }
    // The next start keeps the list's rules: the new length first, no repeat, at most four.
    service->start(45);
    EXPECT_EQ(service->recents.get(), (std::vector<double>{45, 420, 1, 86399}));
}

TEST_F(CountdownTimerServiceTest, ACountdownThatEndedWhileTheProgramWasNotRunningIsAnnounced) {
    const struct {
        const char* name;
        Duration afterEnd;
        bool chimes;
        TimerStanding shown;
    } cases[] = {
        {"ended 20 s before the start", 20s, true, TimerStanding::finished},
        {"ended 10 min before", 10min, false, TimerStanding::finished},
        {"ended an hour before", 1h, false, TimerStanding::off},
    };
    for (const auto& c : cases) {
        alert = RecordingTimerAlert();
        launch().start(5);
        const WallTime end = scheduler.now() + 5s;
        CountdownTimerService& timer = relaunch(5s + c.afterEnd);
        std::vector<bool> told;
        timer.onFinished = [&](bool stale) {
            told.push_back(stale);
            return true;
        };
        scheduler.advanceBy(600ms);
        EXPECT_EQ(timer.standing(), c.shown) << c.name;
        ASSERT_EQ(alert.notified.size(), 1u) << c.name << ": never dropped without a word";
        EXPECT_EQ(alert.notified[0].endedAt, end) << c.name;
        EXPECT_EQ(alert.chimes > 0, c.chimes) << c.name;
        if (c.shown == TimerStanding::off) {
            EXPECT_FALSE(store.countdown()) << c.name;
        }
        timer.cancel();
    }
}

TEST_F(CountdownTimerServiceTest, AFinishAlreadyAnnouncedShowsForFifteenMinutesWithoutAChime) {
    launch().start(5);
    scheduler.advanceBy(6s);
    ASSERT_EQ(service->standing(), TimerStanding::finished);
    alert = RecordingTimerAlert();
    EXPECT_EQ(relaunch(10min).standing(), TimerStanding::finished);
    scheduler.advanceBy(1s);
    EXPECT_EQ(alert.chimes, 0);
    EXPECT_TRUE(alert.notified.empty());
    EXPECT_EQ(relaunch(5min).standing(), TimerStanding::off);
    EXPECT_FALSE(store.countdown());
}

TEST_F(CountdownTimerServiceTest, StoppingTheRingingTwicePublishesOnce) {
    CountdownTimerService& timer = launch();
    int published = 0;
    Subscription watching = timer.isRinging.subscribe([&](bool) { ++published; });
    timer.start(1);
    scheduler.advanceBy(1s);
    ASSERT_TRUE(timer.isRinging.get());
    timer.stopRinging();
    timer.stopRinging();
    EXPECT_EQ(published, 2);  // on, then off
    const int chimes = alert.chimes;
    scheduler.advanceBy(30s);
    EXPECT_EQ(alert.chimes, chimes);
}

}  // namespace
}  // namespace korvane
