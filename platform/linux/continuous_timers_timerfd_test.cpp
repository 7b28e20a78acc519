// The continuous timers' Linux side: each timer is a timerfd on CLOCK_BOOTTIME (the clock that
// counts the computer's sleep), seen from the kernel's own account of the process's descriptors,
// and its descriptor is closed once the timer fired or was canceled. Their contract as a
// scheduler is in scheduler_contract_test.cpp.

#include "platform/linux/continuous_timers_timerfd.h"

#include <gtest/gtest.h>
#include <time.h>

#include <QCoreApplication>
#include <QEvent>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/linux/qt_scheduler.h"
#include "platform/testing/gui_application.h"

namespace korvane::platform {
namespace {

using namespace std::chrono_literals;

struct TimerDescriptor {
    int clockID = -1;
    long long secondsLeft = -1;
};

// The process's timerfds, from /proc/self/fdinfo.
std::vector<TimerDescriptor> timerDescriptors() {
    std::vector<TimerDescriptor> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fdinfo", ec)) {
        std::ifstream info(entry.path());
        std::string line;
        TimerDescriptor timer;
        bool isTimer = false;
        while (std::getline(info, line)) {
            if (line.rfind("clockid:", 0) == 0) {
                isTimer = true;
                timer.clockID = std::stoi(line.substr(8));
            } else if (line.rfind("it_value: (", 0) == 0) {
                timer.secondsLeft = std::stoll(line.substr(11));
            }
        }
        if (isTimer)
            found.push_back(timer);
    }
    return found;
}

// Lets the timers' notifiers that were let go be deleted.
void deleteReleasedNotifiers() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct ContinuousTimersTest : ::testing::Test {
    ContinuousTimersTest() { testing::coreApplication(); }
    QtMainScheduler mainQueue;
    ContinuousTimersTimerfd timers{mainQueue};
};

TEST_F(ContinuousTimersTest, ATimerIsATimerfdOnTheClockThatCountsSleep) {
    deleteReleasedNotifiers();
    const std::size_t before = timerDescriptors().size();

    auto token = timers.after(std::chrono::hours(1), [] {});
    const auto armed = timerDescriptors();
    ASSERT_EQ(armed.size(), before + 1);
    bool found = false;
    for (const TimerDescriptor& timer : armed)
        if (timer.clockID == CLOCK_BOOTTIME && timer.secondsLeft >= 3590 &&
            timer.secondsLeft <= 3600)
            found = true;
    EXPECT_TRUE(found) << "an hour's timer on CLOCK_BOOTTIME (" << CLOCK_BOOTTIME << ")";

    token.reset();
    deleteReleasedNotifiers();
    EXPECT_EQ(timerDescriptors().size(), before) << "a cancelled timer closes its timerfd";
}

TEST_F(ContinuousTimersTest, AFiredOneShotClosesItsDescriptorAndTheQueueRunsPostedWork) {
    deleteReleasedNotifiers();
    const std::size_t before = timerDescriptors().size();
    int fired = 0;
    bool posted = false;
    auto token = timers.after(5ms, [&] { ++fired; });
    timers.post([&] { posted = true; });
    ASSERT_TRUE(testing::processEventsUntil([&] { return fired == 1 && posted; }));
    deleteReleasedNotifiers();
    EXPECT_EQ(timerDescriptors().size(), before);
    EXPECT_EQ(&timers.clock(), &mainQueue.clock());
}

TEST_F(ContinuousTimersTest, DestroyingTheTimersClosesEveryDescriptor) {
    deleteReleasedNotifiers();
    const std::size_t before = timerDescriptors().size();
    Subscription oneShot, repeating;
    {
        ContinuousTimersTimerfd shortLived(mainQueue);
        oneShot = shortLived.after(1h, [] {});
        repeating = shortLived.every(1h, [] {});
        EXPECT_EQ(timerDescriptors().size(), before + 2);
    }
    EXPECT_EQ(timerDescriptors().size(), before);
    oneShot.reset();  // after their scheduler: nothing is touched
    repeating.reset();
}

}  // namespace
}  // namespace korvane::platform
