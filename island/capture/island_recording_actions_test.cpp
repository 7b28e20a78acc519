// The recording views' callbacks reach the island's capture, drag and settings requests, and do
// nothing once the controller is gone.

#include "island/capture/island_recording_actions.h"

#include <gtest/gtest.h>

#include <functional>

#include "island/testing/island_requests_fake.h"

namespace korvane {
namespace {

TEST(IslandRecordingActionsTest, EachCallbackReachesItsRequest) {
    testing::IslandRequestsFake requests;
    const IslandRecordingActions actions = islandRecordingActions(requests.record());
    const struct {
        std::function<void()> call;
        const char* request;
    } cases[] = {
        {[&] { actions.start(ScreenRecordingMode::area); }, "startRecording area"},
        {[&] { actions.start(ScreenRecordingMode::window); }, "startRecording window"},
        {[&] { actions.start(ScreenRecordingMode::screen); }, "startRecording screen"},
        {[&] { actions.stop(); }, "stopRecording"},
        {[&] { actions.togglePause(); }, "togglePause"},
        {[&] { actions.discard(); }, "discardRecording"},
        {[&] { actions.use("file:///tmp/a.mp4", IslandRecordingUse::gif); },
         "useRecording file:///tmp/a.mp4 3"},
        {[&] { actions.dismiss(); }, "dismissRecording"},
        {[&] { actions.dragBegan(); }, "dragBegan"},
        {[&] { actions.dragEnded(true); }, "dragEnded accepted"},
        {[&] { actions.dragEnded(false); }, "dragEnded refused"},
        {[&] { actions.showFolder("/home/ada/Movies"); }, "showRecordingFolder /home/ada/Movies"},
    };
    for (const auto& item : cases) {
        requests.calls.clear();
        item.call();
        EXPECT_EQ(requests.calls, std::vector<std::string>{item.request}) << item.request;
    }

    actions.openPrivacySettings();
    EXPECT_EQ(requests.assistant.recordingPrivacy, 1);
    actions.openFolderSettings();
    EXPECT_EQ(requests.assistant.recordingFolderSettings, 1);
}

TEST(IslandRecordingActionsTest, NothingHappensOnceTheControllerIsGone) {
    testing::IslandRequestsFake requests;
    const IslandRecordingActions actions = islandRecordingActions(requests.record());
    requests.alive.reset();
    actions.start(ScreenRecordingMode::area);
    actions.stop();
    actions.togglePause();
    actions.discard();
    actions.use("file:///tmp/a.mp4", IslandRecordingUse::copy);
    actions.dismiss();
    actions.dragBegan();
    actions.dragEnded(true);
    actions.openPrivacySettings();
    actions.openFolderSettings();
    actions.showFolder("/home/ada/Movies");
    EXPECT_TRUE(requests.calls.empty());
    EXPECT_EQ(requests.assistant.recordingPrivacy, 0);
    EXPECT_EQ(requests.assistant.recordingFolderSettings, 0);

    // A record made without a controller answers none either.
    const IslandRecordingActions empty = islandRecordingActions(IslandActions{});
    empty.start(ScreenRecordingMode::screen);
    empty.dragEnded(false);
    EXPECT_TRUE(requests.calls.empty());
}

}  // namespace
}  // namespace korvane
