// The program's coordinator is the one its composition root built over the program's text
// insertion: read before that, it stops the program at once, with an error line saying what is
// missing, rather than making a coordinator that would leave every dictation on the clipboard.

#include <gtest/gtest.h>

#include "dictation/coordinator/recording_coordinator.h"

namespace korvane {
namespace {

TEST(SharedRecordingCoordinatorDeathTest, ReadBeforeTheProgramBuiltItTheProgramStopsLoudly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(RecordingCoordinator::shared(),
                 "RecordingCoordinator::shared\\(\\) was used before the program built its object");
}

}  // namespace
}  // namespace korvane
