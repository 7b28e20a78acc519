// The program's coordinator refuses to start without the program's text insertion: a missing
// wiring stops the program at once, with an error line saying what is missing, rather than
// leaving every dictation on the clipboard.

#include <gtest/gtest.h>

#include "dictation/coordinator/recording_coordinator.h"

namespace korvane {
namespace {

TEST(SharedRecordingCoordinatorDeathTest, WithoutTheProgramsInsertionTheProgramStopsLoudly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        RecordingCoordinator::shared(),
        "InjectedTextInsertion::shared\\(\\) was used before the program built its object");
}

}  // namespace
}  // namespace korvane
