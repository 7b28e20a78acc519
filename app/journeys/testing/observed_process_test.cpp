// ObservedProcess: what a short-lived helper printed is all there once it has exited, however
// far behind the reading thread is; the journeys read a helper's one answer (xclip's clipboard,
// a sanitizer's report) right after its exit.

#include "app/journeys/testing/observed_process.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace korvane::journeys
