#include "app/process/shutdown_sequence.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/scheduling/manual_scheduler.h"

namespace korvane::app {
namespace {

class ShutdownSequenceTest : public ::testing::Test {
protected:
    ManualScheduler mainQueue;
    std::optional<int> exitCode;
    std::vector<std::string> trace;
    ShutdownSequence shutdown{mainQueue, [this](int code) {
                                  trace.push_back("exit");
                                  exitCode = code;
                              }};
};

TEST_F(ShutdownSequenceTest, RunsStepsInOrderThenExitsWithZero) {
    shutdown.addStep("flush", [this] { trace.push_back("flush"); });
    shutdown.addStep("stop", [this] { trace.push_back("stop"); });

    shutdown.begin("test");
    mainQueue.runPending();

    EXPECT_EQ(trace, (std::vector<std::string>{"flush", "stop", "exit"}));
    EXPECT_EQ(exitCode, 0);
}

TEST_F(ShutdownSequenceTest, WithoutStepsExitsAtOnce) {
    shutdown.begin("test");
    EXPECT_EQ(exitCode, 0);
}

TEST_F(ShutdownSequenceTest, NextStepWaitsForAStepFinishedOnAnotherExecutor) {
    ManualExecutor engineQueue;
    shutdown.addStep("release", ShutdownSequence::Step([&](ShutdownSequence::Done done) {
                         engineQueue.post([this, done] {
                             trace.push_back("released");
                             done();
                         });
                     }));
    shutdown.addStep("after", [this] { trace.push_back("after"); });

    shutdown.begin("test");
    mainQueue.runPending();
    EXPECT_TRUE(trace.empty()) << "nothing may follow before the release has run";
    EXPECT_FALSE(exitCode);

    engineQueue.runAll();
    EXPECT_EQ(trace, (std::vector<std::string>{"released"})) << "back on the main queue only";
    mainQueue.runPending();
    EXPECT_EQ(trace, (std::vector<std::string>{"released", "after", "exit"}));
}

TEST_F(ShutdownSequenceTest, DoneFromAWorkerThreadContinuesOnTheMainQueue) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id afterThread;
    shutdown.addStep("worker", ShutdownSequence::Step([](ShutdownSequence::Done done) {
                         std::thread(std::move(done)).join();
                     }));
    shutdown.addStep("after", [&] { afterThread = std::this_thread::get_id(); });

    shutdown.begin("test");
    mainQueue.runPending();
    EXPECT_EQ(afterThread, mainThread);
    EXPECT_EQ(exitCode, 0);
}

TEST_F(ShutdownSequenceTest, RepeatedRequestsAndRepeatedDoneRunEachStepOnce) {
    int firstRuns = 0;
    int secondRuns = 0;
    shutdown.addStep("twice-done", ShutdownSequence::Step([&](ShutdownSequence::Done done) {
                         ++firstRuns;
                         done();
                         done();
                     }));
    shutdown.addStep("second", [&] { ++secondRuns; });

    shutdown.begin("SIGTERM");
    shutdown.begin("SIGINT");
    mainQueue.runPending();
    shutdown.begin("menu");
    mainQueue.runPending();

    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "exit"), 1);
}

TEST_F(ShutdownSequenceTest, StepAddedAfterBeginDoesNotRun) {
    bool late = false;
    shutdown.begin("test");
    shutdown.addStep("late", [&] { late = true; });
    mainQueue.runPending();
    EXPECT_FALSE(late);
}

TEST(ShutdownSequenceLifetimeTest, DoneAfterTheSequenceIsGoneDoesNothing) {
    ManualScheduler mainQueue;
    ShutdownSequence::Done pending;
    bool exited = false;
    {
        ShutdownSequence shutdown(mainQueue, [&](int) { exited = true; });
        shutdown.addStep(
            "slow", ShutdownSequence::Step([&](ShutdownSequence::Done done) { pending = done; }));
        shutdown.begin("test");
    }
    pending();
    mainQueue.runPending();
    EXPECT_FALSE(exited);
}

}  // namespace
}  // namespace korvane::app
