// What the user is told: a clean-up failure's message becomes the status text.

#include "dictation/coordinator/dictation_feedback.h"

#include <gtest/gtest.h>

#include "core/uuid.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/coordinator/testing/coordinator_fixture.h"
#include "settings/shortcuts/default_shortcuts.h"

namespace korvane {
namespace {

class DictationFeedbackTest : public testing::CoordinatorFixture {};

TEST_F(DictationFeedbackTest, ACleanupFailureShowsItsMessageOrTheFallback) {
    coordinator_->start();
    notifications_.post(std::string(kCleanupDidFailNotification), {{"message", "Timed out."}});
    EXPECT_EQ(coordinator_->statusMessage.get(), "Timed out.");
    notifications_.post(std::string(kCleanupDidFailNotification));
    EXPECT_EQ(coordinator_->statusMessage.get(), "Cleanup server unreachable.");
}

}  // namespace
}  // namespace korvane
