#include <gtest/gtest.h>

#include <algorithm>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/capture/live_audio_pipeline.h"
#include "assistant/testing/capture_fixture.h"

namespace korvane {
namespace {

class SystemAudioTapArmingTest : public testing::CaptureFixture {
protected:
    // Starts capture on the panel; the tap's first attempt has run.
    std::unique_ptr<AssistantCoordinator> startCapturing() {
        auto panel = makeCapturing(Kind::panel);
        panel->startCapture();
        run();
        EXPECT_EQ(panel->captureModes.get(), std::set{AssistantMode::liveAnswers});
        return panel;
    }
    int tapCreations() const {
        return static_cast<int>(std::count(audio.systemAudioTap()->steps.begin(),
                                           audio.systemAudioTap()->steps.end(), "create"));
    }
    // Seconds (since the capture started) at which each tap creation happened, over `span`.
    std::vector<int> creationTimes(int span) {
        std::vector<int> times;
        int seen = 0;
        for (int second = 0; second <= span; ++second) {
            for (; seen < tapCreations(); ++seen)
                times.push_back(second);
            mainQueue.advanceBy(seconds(1));
        }
        return times;
    }
};

TEST_F(SystemAudioTapArmingTest, ATapThatDeliversAtOnceIsArmedInOneQuietAttempt) {
    const auto panel = startCapturing();
    panel->statusMessage.set("Set by someone else");
    ASSERT_TRUE(playSystemAudio(0.0f));
    mainQueue.advanceBy(seconds(1.5));
    EXPECT_EQ(tapCreations(), 1);
    EXPECT_FALSE(panel->audioPipelineForTest().tapArmTask) << "nothing watches the tap now";
    EXPECT_EQ(panel->statusMessage.get(), "Set by someone else");
    EXPECT_FALSE(logged(coordinatorLog, "System tap attempt"));
    mainQueue.advanceBy(seconds(60));
    EXPECT_EQ(tapCreations(), 1);
    EXPECT_TRUE(audio.systemAudioTap()->ioRunning());
    stop(*panel);
}

TEST_F(SystemAudioTapArmingTest, ATapThatAlwaysFailsIsRetriedWithGrowingPausesUntilCaptureEnds) {
    const auto panel = makeCapturing(Kind::panel);
    audio.systemAudioTap()->createStatuses.assign(100, 1);
    panel->startCapture();
    run();
    statusHistory.clear();
    EXPECT_EQ(creationTimes(26), (std::vector<int>{0, 1, 3, 6, 10, 15, 20, 25}));
    EXPECT_TRUE(logged(coordinatorLog, "System tap attempt 1 failed: Couldn't tap system audio."));
    EXPECT_TRUE(logged(coordinatorLog, "System tap attempt 8 failed: "));
    EXPECT_EQ(panel->statusMessage.get(), AssistantCoordinator::systemAudioRetryText());
    EXPECT_EQ(std::count(statusHistory.begin(), statusHistory.end(),
                         AssistantCoordinator::systemAudioRetryText()),
              1)
        << "told once, at the third attempt";
    EXPECT_TRUE(panel->audioPipelineForTest().tapArmTask);

    // Stopping during a pause: no further attempt.
    stop(*panel);
    const int attempts = tapCreations();
    mainQueue.advanceBy(seconds(60));
    EXPECT_EQ(tapCreations(), attempts);
}

TEST_F(SystemAudioTapArmingTest, ASilentTapIsStoppedAndReArmedUntilItDelivers) {
    const auto panel = startCapturing();
    // Attempt 1 at 0 s is silent: checked at 1.5 s, then a pause of 1 s.
    mainQueue.advanceBy(seconds(1.5));
    EXPECT_TRUE(logged(coordinatorLog, "System tap attempt 1 delivers no IO callbacks; re-arming"));
    EXPECT_FALSE(audio.systemAudioTap()->ioRunning());
    mainQueue.advanceBy(seconds(0.9));
    EXPECT_EQ(tapCreations(), 1);
    mainQueue.advanceBy(seconds(0.1));
    EXPECT_EQ(tapCreations(), 2);
    // Attempt 2 silent too: 1.5 s, then 2 s; attempt 3 sets the status.
    mainQueue.advanceBy(seconds(3.5));
    EXPECT_EQ(tapCreations(), 3);
    mainQueue.advanceBy(seconds(1.5));
    EXPECT_EQ(panel->statusMessage.get(), AssistantCoordinator::systemAudioRetryText());
    // Attempt 4 delivers: the status it set goes.
    mainQueue.advanceBy(seconds(3));
    EXPECT_EQ(tapCreations(), 4);
    ASSERT_TRUE(playSystemAudio(0.0f));
    mainQueue.advanceBy(seconds(1.5));
    EXPECT_FALSE(panel->statusMessage.get());
    EXPECT_FALSE(panel->audioPipelineForTest().tapArmTask);
    EXPECT_TRUE(audio.systemAudioTap()->ioRunning());
    stop(*panel);
}

}  // namespace
}  // namespace korvane
