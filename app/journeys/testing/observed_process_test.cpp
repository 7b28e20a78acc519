// ObservedProcess: what a short-lived helper printed is all there once it has exited, however
// far behind the reading thread is; the journeys read a helper's one answer (xclip's clipboard,
// a sanitizer's report) right after its exit. A process the helper left running is followed in
// its place, as a journey follows the program's relaunched copy.

#include "app/journeys/testing/observed_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

TEST(ObservedProcessTest, AnExitedHelpersWholeOutputIsReadBeforeItsEndIsTold) {
    // Just under a pipe's buffer: the helper writes it all at once and ends before the reader
    // has taken much of it in.
    constexpr int kBytes = 60'000;
    for (int run = 0; run < 100; ++run) {
        // Made first, then written in one go by the shell itself, which ends right after.
        ObservedProcess helper(
            "/bin/sh", {"PATH=/usr/bin:/bin"},
            {"-c", "text=$(head -c " + std::to_string(kBytes) +
                       " /dev/zero | tr '\\0' x); printf %s \"$text\""});
        ASSERT_GT(helper.pid(), 0);
        const auto status = helper.waitForExit(60s);
        ASSERT_TRUE(status && status->cleanExit());
        ASSERT_EQ(helper.output().size(), static_cast<std::size_t>(kBytes)) << "run " << run;
    }
}

TEST(ObservedProcessTest, OutputKeepsComingFromWhatTheHelperLeftRunning) {
    // The helper ends at once; the child it left behind writes afterwards through the same pipe.
    ObservedProcess helper("/bin/sh", {"PATH=/usr/bin:/bin"},
                           {"-c", "echo first; (sleep 0.2; echo second) &"});
    ASSERT_TRUE(helper.waitForExit(60s));
    EXPECT_EQ(helper.output().substr(0, 6), "first\n");
    EXPECT_TRUE(helper.waitForLine("second", 60s));
}

TEST(ObservedProcessTest, WhatAnEndedHelperLeftRunningIsFollowedInItsPlace) {
    // As the journeys do: what the helper leaves running passes to this process when it ends.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    ObservedProcess helper("/bin/sh", {"PATH=/usr/bin:/bin"},
                           {"-c", "sleep 600 & echo \"successor $!\""});
    ASSERT_TRUE(helper.waitForLine("successor ", 60s));
    const std::string output = helper.output();
    const pid_t successor = std::stoi(output.substr(output.find(' ') + 1));
    ASSERT_TRUE(helper.waitForExit(60s));
    EXPECT_FALSE(helper.follow(::getpid())) << "not a child of this process";
    ASSERT_TRUE(helper.follow(successor));
    EXPECT_EQ(helper.pid(), successor);
    EXPECT_TRUE(helper.running());
    EXPECT_FALSE(helper.follow(successor)) << "while it runs";
    helper.sendSignal(SIGTERM);
    const auto status = helper.waitForExit(60s);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->describe(), "signal 15 (Terminated)");
}

}  // namespace
}  // namespace korvane::journeys
