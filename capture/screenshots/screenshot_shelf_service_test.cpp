#include "capture/screenshots/screenshot_shelf_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/manual_scheduler.h"
#include "platform/sim/picture_codec_sim.h"
#include "platform/sim/screen_grabber_sim.h"
#include "platform/sim/screens_sim.h"

namespace korvane {
namespace {

using Kind = ScreenshotService::Status::Kind;
using platform::PictureCodecSim;

class ScreenshotShelfServiceTest : public ::testing::Test {
protected:
    ScreenshotShelfServiceTest() {
        screens.setScreens({{{0, 0, 1440, 900}, {0, 0, 1440, 900}},
                            {{1440, 0, 1920, 1080}, {1440, 0, 1920, 1080}}});
        service.willCapture = [this](ScreenshotMode) { hooks.push_back("willCapture"); };
        service.didCapture = [this] { hooks.push_back("didCapture"); };
        service.didEndWithoutPicture = [this] { hooks.push_back("didEndWithoutPicture"); };
        service.report = [this](const ScreenshotReport& report) { reports.push_back(report.kind); };
    }

    // Lets the grab render and its answer arrive.
    void settle() {
        renderQueue.runAll();
        mainQueue.runPending();
    }

    PictureCodecSim codec;
    platform::ScreenGrabberSim grabber;
    platform::ScreensSim screens;
    ManualExecutor renderQueue;
    ManualScheduler mainQueue;
    ScreenshotCaptureService capture{codec, grabber, renderQueue, mainQueue};
    ScreenshotShelfService service{capture, screens, mainQueue};
    std::vector<std::string> hooks;
    std::vector<ScreenshotReport::Kind> reports;
};

TEST_F(ScreenshotShelfServiceTest, TakesTheScreenUnderThePointerOntoTheShelf) {
    grabber.display = {1440, 0, 1920, 1080};
    screens.setPointerLocation(platform::ScreenPoint{2000, 500});

    service.take(ScreenshotMode::screen, std::nullopt);
    EXPECT_EQ(service.status.get().kind, Kind::capturing);
    settle();

    EXPECT_EQ(hooks, (std::vector<std::string>{"willCapture", "didCapture"}));
    EXPECT_EQ(service.status.get().kind, Kind::idle);
    ASSERT_EQ(service.shelf.get().records.size(), 1u);
    const ScreenshotRecord record = service.shelf.get().records.front();
    EXPECT_EQ(record.mode, ScreenshotMode::screen);
    EXPECT_EQ(record.pixelWidth, 1920);
    EXPECT_EQ(record.pixelHeight, 1080);
    EXPECT_EQ(service.preview.get(), ScreenshotPreview{ScreenshotPreview::Picture{record}});
    EXPECT_EQ(service.displayUnderPointer(), 1u);

    std::optional<ScreenshotPicture> loaded;
    service.loadPicture(
        record, [&](std::optional<ScreenshotPicture> picture) { loaded = std::move(picture); });
    ASSERT_TRUE(loaded.has_value());
    const std::string expected = PictureCodecSim::picture({1920, 1080});
    EXPECT_EQ(std::string(loaded->png.begin(), loaded->png.end()), expected);
}

TEST_F(ScreenshotShelfServiceTest, ADelayedCaptureCountsDownAndCanBeCancelled) {
    const WallTime start = mainQueue.now();
    service.take(ScreenshotMode::screen, ScreenshotDelay::five);
    EXPECT_EQ(service.status.get().kind, Kind::countingDown);
    EXPECT_EQ(service.status.get().endsAt, start + std::chrono::seconds(5));
    mainQueue.advanceBy(seconds(4));
    EXPECT_EQ(grabber.grabs, 0);
    service.cancel();
    mainQueue.advanceBy(seconds(5));
    settle();
    EXPECT_EQ(grabber.grabs, 0);
    EXPECT_EQ(service.status.get().kind, Kind::idle);
    EXPECT_EQ(hooks, (std::vector<std::string>{"didEndWithoutPicture"}));

    service.take(ScreenshotMode::screen, ScreenshotDelay::three);
    mainQueue.advanceBy(seconds(3));
    settle();
    EXPECT_EQ(grabber.grabs, 1);
    EXPECT_EQ(service.shelf.get().records.size(), 1u);
}

TEST_F(ScreenshotShelfServiceTest, AFailedGrabShowsTheFailureAndKeepsNothing) {
    struct Case {
        platform::ScreenGrabber::Failure failure;
        ScreenshotFailure shown;
    };
    const Case cases[] = {
        {platform::ScreenGrabber::Failure::permissionDenied, ScreenshotFailure::permission},
        {platform::ScreenGrabber::Failure::noWindow, ScreenshotFailure::failed},
    };
    for (const Case& test : cases) {
        grabber.failure = test.failure;
        hooks.clear();
        service.take(ScreenshotMode::window, std::nullopt);
        settle();
        EXPECT_EQ(service.preview.get(), ScreenshotPreview{ScreenshotPreview::Failure{test.shown}});
        EXPECT_EQ(hooks, (std::vector<std::string>{"willCapture", "didEndWithoutPicture"}));
        EXPECT_TRUE(service.shelf.get().records.empty());
    }
}

TEST_F(ScreenshotShelfServiceTest, TheShelfKeepsTheNewestPicturesUpToItsLimit) {
    for (std::size_t i = 0; i < ScreenshotShelf::limit + 2; ++i) {
        service.take(ScreenshotMode::screen, std::nullopt);
        settle();
    }
    const std::vector<ScreenshotRecord> records = service.shelf.get().records;
    ASSERT_EQ(records.size(), ScreenshotShelf::limit);
    EXPECT_GE(records.front().date, records.back().date);

    const ScreenshotRecord gone = records.back();
    service.deleteScreenshot(gone.id);
    EXPECT_EQ(service.shelf.get().records.size(), ScreenshotShelf::limit - 1);
    std::optional<ScreenshotPicture> loaded = ScreenshotPicture{};
    service.loadPicture(gone, [&](std::optional<ScreenshotPicture> picture) { loaded = picture; });
    EXPECT_FALSE(loaded.has_value());
    EXPECT_EQ(reports, (std::vector<ScreenshotReport::Kind>{ScreenshotReport::Kind::deleted}));
}

TEST_F(ScreenshotShelfServiceTest, WhatNeedsToolsNotBuiltHereReportsUnavailable) {
    service.take(ScreenshotMode::selection, std::nullopt);
    service.take(ScreenshotMode::text, ScreenshotDelay::three);
    mainQueue.advanceBy(seconds(3));
    settle();
    EXPECT_EQ(grabber.grabs, 0);
    EXPECT_EQ(service.status.get().kind, Kind::idle);

    const Uuid id = Uuid::random();
    service.copy(id);
    service.save(id);
    bool pasted = true;
    service.paste(id, [&](bool answer) { pasted = answer; });
    EXPECT_FALSE(pasted);
    EXPECT_EQ(reports, std::vector<ScreenshotReport::Kind>(4, ScreenshotReport::Kind::unavailable));
}

}  // namespace
}  // namespace korvane
