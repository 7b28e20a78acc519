#include "app/process/termination_signals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <csignal>
#include <vector>

#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

void ignoreSignal(int) {}

class TerminationSignalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::testing::testApplication();
        // A harmless action to come back to, so that a fault here cannot end the test process.
        struct sigaction action {};
        action.sa_handler = ignoreSignal;
        for (int signalNumber : {SIGTERM, SIGINT}) {
            ::sigaction(signalNumber, &action, &saved_[signalNumber == SIGTERM ? 0 : 1]);
        }
    }
    void TearDown() override {
        TerminationSignals::releaseForTest();
        ::sigaction(SIGTERM, &saved_[0], nullptr);
        ::sigaction(SIGINT, &saved_[1], nullptr);
    }

    // Runs the event loop until `count` signals arrived or a second passed.
    static void waitFor(const std::vector<int>& received, std::size_t count) {
        QDeadlineTimer deadline(1000);
        while (received.size() < count && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
    }

    struct sigaction saved_[2]{};
};

TEST_F(TerminationSignalsTest, DeliversEachSignalOnTheMainThreadInOrder) {
    std::vector<int> received;
    auto installed =
        TerminationSignals::install([&](int signalNumber) { received.push_back(signalNumber); });
    ASSERT_TRUE(installed) << installed.error().message;

    std::raise(SIGTERM);
    std::raise(SIGINT);
    EXPECT_TRUE(received.empty()) << "the handler must not run inside the signal handler";
    waitFor(received, 2);
    EXPECT_EQ(received, (std::vector<int>{SIGTERM, SIGINT}));
}

TEST_F(TerminationSignalsTest, SignalsCaughtAtProcessStartAreDeliveredOnceWatched) {
    ASSERT_TRUE(catchTerminationSignals());
    // Arrives while the program is still starting: kept until the watcher is installed.
    std::raise(SIGTERM);
    std::vector<int> received;
    auto installed =
        TerminationSignals::install([&](int signalNumber) { received.push_back(signalNumber); });
    ASSERT_TRUE(installed) << installed.error().message;
    waitFor(received, 1);
    EXPECT_EQ(received, std::vector<int>{SIGTERM});

    // Caught for the rest of the process: a signal during the program's last steps cannot end
    // it half way.
    installed.value().reset();
    struct sigaction current {};
    ::sigaction(SIGTERM, nullptr, &current);
    EXPECT_NE(current.sa_handler, &ignoreSignal);
    EXPECT_NE(current.sa_handler, SIG_DFL);
}

TEST_F(TerminationSignalsTest, OnlyOneInstanceAtATime) {
    auto first = TerminationSignals::install([](int) {});
    ASSERT_TRUE(first);
    auto second = TerminationSignals::install([](int) {});
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error().code, "signals-installed");

    first.value().reset();
    EXPECT_TRUE(TerminationSignals::install([](int) {})) << "free again once the first is gone";
}

TEST_F(TerminationSignalsTest, DestroyingRestoresThePreviousActions) {
    TerminationSignals::install([](int) {}).value().reset();
    for (int signalNumber : {SIGTERM, SIGINT}) {
        struct sigaction current {};
        ::sigaction(signalNumber, nullptr, &current);
        EXPECT_EQ(current.sa_handler, &ignoreSignal) << signalNumber;
    }
}

}  // namespace
}  // namespace korvane::app
