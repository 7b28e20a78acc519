// The screenshot views' callbacks reach the island's capture, drag and settings requests, and do
// nothing once the controller is gone.

#include "island/capture/island_screenshot_actions.h"

#include <gtest/gtest.h>

#include <functional>

#include "island/testing/island_requests_fake.h"

namespace korvane {
namespace {

const Uuid kShotId = *Uuid::parse("6F9619FF-8B86-D011-B42D-00C04FC964FF");

TEST(IslandScreenshotActionsTest, EachCallbackReachesItsRequest) {
    testing::IslandRequestsFake requests;
    const IslandScreenshotActions actions = islandScreenshotActions(requests.record());
    const std::string id = kShotId.toString();
    const struct {
        std::function<void()> call;
        std::string request;
    } cases[] = {
        {[&] { actions.capture(ScreenshotMode::selection, std::nullopt); }, "capture selection"},
        {[&] { actions.capture(ScreenshotMode::screen, ScreenshotDelay::ten); },
         "capture screen 10"},
        {[&] { actions.use(kShotId, ScreenshotUse::markup); }, "useScreenshot " + id + " 6"},
        {[&] { actions.use(kShotId, ScreenshotUse::remove); }, "useScreenshot " + id + " 8"},
        {[&] { actions.dismiss(); }, "dismissScreenshot"},
        {[&] { actions.dragBegan(); }, "dragBegan"},
        {[&] { actions.dragEnded(false); }, "dragEnded refused"},
        {[&] { actions.showPage(); }, "showScreenshotsPage"},
    };
    for (const auto& item : cases) {
        requests.calls.clear();
        item.call();
        EXPECT_EQ(requests.calls, std::vector<std::string>{item.request}) << item.request;
    }

    actions.openPrivacySettings();
    EXPECT_EQ(requests.assistant.screenshotPrivacy, 1);
}

TEST(IslandScreenshotActionsTest, NothingHappensOnceTheControllerIsGone) {
    testing::IslandRequestsFake requests;
    const IslandScreenshotActions actions = islandScreenshotActions(requests.record());
    requests.alive.reset();
    actions.capture(ScreenshotMode::text, std::nullopt);
    actions.use(kShotId, ScreenshotUse::copy);
    actions.dismiss();
    actions.dragBegan();
    actions.dragEnded(true);
    actions.showPage();
    actions.openPrivacySettings();
    EXPECT_TRUE(requests.calls.empty());
    EXPECT_EQ(requests.assistant.screenshotPrivacy, 0);
}

}  // namespace
}  // namespace korvane
