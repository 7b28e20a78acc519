#include <gtest/gtest.h>

#include "capture/recording/testing/screen_recording_frame_sim.h"
#include "capture/recording/testing/screen_recording_selector_sim.h"
#include "capture/recording/testing/screen_recording_service_sim.h"
#include "capture/screenshots/testing/screenshot_service_sim.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

TEST(ScreenshotServiceTest, FindsShelfRecordsAndDismissesThePreviewOnce) {
    testing::ScreenshotServiceSim service;
    const ScreenshotRecord older{.id = Uuid::random(), .fileName = "older.png"};
    const ScreenshotRecord newer{.id = Uuid::random(), .fileName = "newer.png"};
    service.shelf.set(ScreenshotShelf{{newer, older}});

    EXPECT_EQ(service.record(older.id), older);
    EXPECT_EQ(service.record(Uuid::random()), std::nullopt);

    int published = 0;
    Subscription counting = service.preview.subscribe([&](const auto&) { ++published; });
    service.preview.set(ScreenshotPreview{ScreenshotPreview::NoText{}});
    service.dismissPreview();
    service.dismissPreview();
    EXPECT_EQ(service.preview.get(), std::nullopt);
    EXPECT_EQ(published, 2) << "a second dismissal publishes nothing";
}

TEST(ScreenshotServiceTest, SimRecordsCallsInOrderAndAnswersAsSet) {
    testing::ScreenshotServiceSim service;
    const Uuid id = Uuid::random();
    service.pastes = false;
    std::optional<bool> pasted;

    service.take(ScreenshotMode::text, ScreenshotDelay::ten);
    service.take(ScreenshotMode::window, std::nullopt);
    service.paste(id, [&](bool answer) { pasted = answer; });
    service.deleteScreenshot(id);

    EXPECT_EQ(service.calls,
              (std::vector<std::string>{"take text 10", "take window", "paste " + id.toString(),
                                        "delete " + id.toString()}));
    EXPECT_EQ(pasted, false);
}

TEST(ScreenRecordingServiceTest, StripFollowsTheStatus) {
    const WallTime t0{std::chrono::seconds(1'000'000)};
    const ScreenRecordingClock clock{t0, 12.5};
    using Kind = ScreenRecordingService::Status::Kind;
    struct Case {
        const char* name;
        ScreenRecordingService::Status status;
        std::optional<ScreenRecordingStripState> strip;
    };
    const Case cases[] = {
        {"counting down",
         {Kind::countingDown, t0 + 3s, {}, {}},
         ScreenRecordingStripState{ScreenRecordingStripState::Countdown{t0 + 3s}}},
        {"recording", {Kind::recording, {}, clock, {}}, ScreenRecordingStripState{clock}},
        {"idle", {Kind::idle, {}, {}, {}}, std::nullopt},
        {"finishing", {Kind::finishing, {}, clock, {}}, std::nullopt},
    };
    testing::ScreenRecordingServiceSim service;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.status.set(c.status);
        EXPECT_EQ(service.stripState(), c.strip);
    }
}

TEST(ScreenRecordingServiceTest, SimRecordsTargetsAndFileActions) {
    testing::ScreenRecordingServiceSim service;
    service.start({ScreenRecordingTarget::Area{2, Rect{10, 20, 300, 200}}});
    service.start({ScreenRecordingTarget::Window{77}});
    service.start({ScreenRecordingTarget::Screen{1}});
    service.makeGIF(ScreenRecordingResult{.url = "/rec/a.mp4"});
    service.deleteRecording("/rec/a.mp4");
    EXPECT_EQ(service.calls, (std::vector<std::string>{"start area 2 10,20 300x200",
                                                       "start window 77", "start screen 1",
                                                       "makeGIF /rec/a.mp4", "delete /rec/a.mp4"}));
}

TEST(ScreenRecordingSelectorTest, SimHandsThePickBackOnceAndCloses) {
    testing::ScreenRecordingSelectorSim selector;
    std::vector<std::optional<ScreenRecordingTarget>> picks;
    selector.begin(ScreenRecordingMode::window, [&](auto target) { picks.push_back(target); });
    EXPECT_TRUE(selector.isSelecting());

    selector.pick(ScreenRecordingTarget{ScreenRecordingTarget::Window{5}});
    selector.pick(std::nullopt);
    EXPECT_FALSE(selector.isSelecting());
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0], ScreenRecordingTarget{ScreenRecordingTarget::Window{5}});
}

TEST(ScreenRecordingFrameTest, SimShowsWithCountdownAndHidingClearsIt) {
    testing::ScreenRecordingFrameSim frame;
    EXPECT_EQ(frame.windowNumber(), std::nullopt);
    const WallTime endsAt{std::chrono::seconds(500)};
    frame.show({ScreenRecordingTarget::Screen{1}}, endsAt);
    EXPECT_EQ(frame.countdownEndsAt.get(), endsAt);
    EXPECT_TRUE(frame.windowNumber().has_value());

    frame.hide();
    EXPECT_EQ(frame.countdownEndsAt.get(), std::nullopt);
    EXPECT_EQ(frame.shownFor, std::nullopt);
    EXPECT_EQ(frame.windowNumber(), std::nullopt);
}

}  // namespace
}  // namespace korvane
