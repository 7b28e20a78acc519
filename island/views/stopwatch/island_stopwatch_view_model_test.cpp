// The stopwatch's button and strip badge over a stopwatch on the virtual clock: the look as it
// starts, runs and pauses, the redraws once a second on the tick anchor and none while stopped, and
// the hold that resets it and swallows the click that ends it.

#include "island/views/stopwatch/island_stopwatch_view_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <chrono>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/island_actions_object.h"
#include "tools/stopwatch/stopwatch_service.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

IslandMetrics stopwatchMetrics() {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

// A stopwatch whose tick follows the virtual clock, as the program's continuous clock does.
class VirtualStopwatch final : public StopwatchService {
public:
    explicit VirtualStopwatch(const ManualScheduler& clock) : clock_(clock) {}
    void toggle() override {}
    void refreshTickAnchor() override {}
    double tick() const override {
        return std::chrono::duration<double>(clock_.now() - ManualScheduler::defaultStart())
            .count();
    }

private:
    const ManualScheduler& clock_;
};

class IslandStopwatchViewModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void startRunning(double banked) {
        stopwatch.stopwatch.set(Stopwatch{banked, stopwatch.tick()});
        stopwatch.tickAnchor.assign(scheduler.now() -
                                    std::chrono::duration_cast<WallTime::duration>(
                                        std::chrono::duration<double>(banked - int(banked))));
    }
    void advance(Duration by) { scheduler.advanceBy(by); }

    ManualScheduler scheduler;
    IslandModel model{stopwatchMetrics(), scheduler};
    VirtualStopwatch stopwatch{scheduler};
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
};

TEST_F(IslandStopwatchViewModelTest, ShowsTheTimeAndRedrawsOnceASecondOnlyWhileRunning) {
    IslandStopwatchViewModel view(model, stopwatch, actions);
    EXPECT_EQ(view.standing(), IslandStopwatchViewModel::Off);
    EXPECT_EQ(view.symbol(), "stopwatch");
    EXPECT_EQ(view.timeText(), "");
    EXPECT_EQ(view.accessibilityValue(), "Off");

    QSignalSpy redraws(&view, &IslandStopwatchViewModel::lookChanged);
    startRunning(64.25);
    EXPECT_EQ(view.standing(), IslandStopwatchViewModel::Running);
    EXPECT_EQ(view.timeText(), "1:04");
    redraws.clear();
    advance(700ms);
    EXPECT_EQ(view.timeText(), "1:04");
    advance(60ms);  // 65.01 s: the anchor's second passed
    EXPECT_EQ(view.timeText(), "1:05");
    const int afterOne = redraws.count();
    EXPECT_EQ(afterOne, 1);
    advance(1s);
    EXPECT_EQ(view.timeText(), "1:06");
    EXPECT_EQ(redraws.count(), 2) << "once a second, no more";

    stopwatch.stopwatch.set(Stopwatch{3725.4, std::nullopt});
    stopwatch.tickAnchor.assign(std::nullopt);
    EXPECT_EQ(view.standing(), IslandStopwatchViewModel::Paused);
    EXPECT_EQ(view.timeText(), "1:02:05");
    redraws.clear();
    advance(5s);
    EXPECT_EQ(redraws.count(), 0) << "nothing ticks while paused";
    EXPECT_EQ(view.stripSymbolSize(24), 9);
}

TEST_F(IslandStopwatchViewModelTest, AHoldResetsAndTheClickThatEndsItDoesNotStartIt) {
    IslandStopwatchViewModel view(model, stopwatch, actions);
    view.pressed(5, 5);
    advance(400ms);
    EXPECT_EQ(requests.calls, std::vector<std::string>{"resetStopwatch"});
    view.released();
    view.clicked();
    EXPECT_EQ(requests.calls.size(), 1u) << "the release that ends the hold is swallowed";

    view.pressed(5, 5);
    advance(100ms);
    view.released();
    view.clicked();
    EXPECT_EQ(requests.calls.back(), "press stopwatch");
    view.reset();
    EXPECT_EQ(requests.calls.back(), "resetStopwatch");
}

}  // namespace
}  // namespace korvane
