#include "capture/screenshots/screenshot_shelf_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/manual_scheduler.h"
#include "core/testing/temp_folder.h"
#include "platform/sim/picture_codec_sim.h"
#include "platform/sim/screen_grabber_sim.h"
#include "platform/sim/screens_sim.h"

namespace korvane {
namespace {

using Kind = ScreenshotService::Status::Kind;
using OutcomeKind = ScreenshotShooting::Outcome::Kind;
using platform::PictureCodecSim;

// A shooter whose answers the test gives; whole displays are answered by settle() with a
// picture of the area's size.
class FakeShooter final : public ScreenshotShooting {
public:
    void capture(ScreenshotMode mode, bool, CaptureDone done) override {
        captures.push_back(mode);
        pendingCapture = std::move(done);
    }
    void captureDisplay(platform::ScreenRect area, std::vector<std::uint32_t> leavingOut,
                        DisplayDone done) override {
        areas.push_back(area);
        leftOut = std::move(leavingOut);
        pendingDisplay = std::move(done);
    }
    void cancel() override { ++cancels; }

    void answerDisplay() {
        if (!pendingDisplay)
            return;
        const platform::ScreenRect area = areas.back();
        auto done = std::move(pendingDisplay);
        pendingDisplay = nullptr;
        done(ScreenshotShot{PictureCodecSim::picture({area.width, area.height}), area.width,
                            area.height, 1});
    }
    void answerCapture(Result<Outcome> outcome) {
        auto done = std::move(pendingCapture);
        pendingCapture = nullptr;
        done(std::move(outcome));
    }

    std::vector<ScreenshotMode> captures;
    std::vector<platform::ScreenRect> areas;
    std::vector<std::uint32_t> leftOut;
    int cancels = 0;
    CaptureDone pendingCapture;
    DisplayDone pendingDisplay;
};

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
        shooter.answerDisplay();
    }
    // Lets the store's queue write and read, and its answers arrive.
    void drainStore() {
        ASSERT_TRUE(store.waitForQueuedWorkForTest(std::chrono::seconds(5)));
        mainQueue.runPending();
    }

    PictureCodecSim codec;
    platform::ScreenGrabberSim grabber;
    platform::ScreensSim screens;
    ManualExecutor renderQueue;
    ManualScheduler mainQueue;
    ScreenshotCaptureService capture{codec, grabber, renderQueue, mainQueue};
    FakeShooter shooter;
    testing::TempFolder folder;
    ScreenshotStore store{folder.path() / ScreenshotStore::kFolderName, mainQueue};
    ScreenshotShelfService service{capture, shooter, store, screens, mainQueue};
    std::vector<std::string> hooks;
    std::vector<ScreenshotReport::Kind> reports;
};

TEST_F(ScreenshotShelfServiceTest, TakesTheScreenUnderThePointerOntoTheShelf) {
    screens.setPointerLocation(platform::ScreenPoint{2000, 500});
    service.windowsToLeaveOut = [] { return std::vector<std::uint32_t>{42}; };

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
    EXPECT_EQ(shooter.areas, (std::vector<platform::ScreenRect>{{1440, 0, 1920, 1080}}));
    EXPECT_EQ(shooter.leftOut, (std::vector<std::uint32_t>{42}));

    std::optional<ScreenshotPicture> loaded;
    service.loadPicture(
        record, [&](std::optional<ScreenshotPicture> picture) { loaded = std::move(picture); });
    drainStore();
    ASSERT_TRUE(loaded.has_value());
    const std::string expected = PictureCodecSim::picture({1920, 1080});
    EXPECT_TRUE(record.fileName.ends_with(".png"));
    EXPECT_EQ(std::string(loaded->png.begin(), loaded->png.end()), expected);
}

TEST_F(ScreenshotShelfServiceTest, ADelayedCaptureCountsDownAndCanBeCancelled) {
    const WallTime start = mainQueue.now();
    service.take(ScreenshotMode::screen, ScreenshotDelay::five);
    EXPECT_EQ(service.status.get().kind, Kind::countingDown);
    EXPECT_EQ(service.status.get().endsAt, start + std::chrono::seconds(5));
    mainQueue.advanceBy(seconds(4));
    EXPECT_TRUE(shooter.areas.empty());
    service.cancel();
    mainQueue.advanceBy(seconds(5));
    settle();
    EXPECT_TRUE(shooter.areas.empty());
    EXPECT_EQ(service.status.get().kind, Kind::idle);
    EXPECT_EQ(hooks, (std::vector<std::string>{"didEndWithoutPicture"}));

    service.take(ScreenshotMode::screen, ScreenshotDelay::three);
    mainQueue.advanceBy(seconds(3));
    settle();
    EXPECT_EQ(shooter.areas.size(), 1u);
    EXPECT_EQ(service.shelf.get().records.size(), 1u);
}

TEST_F(ScreenshotShelfServiceTest, AnAreaIsDrawnWithTheShooterAndItsOutcomeDecides) {
    service.take(ScreenshotMode::selection, ScreenshotDelay::five);  // no delay for an area
    EXPECT_EQ(service.status.get(), (ScreenshotService::Status{.kind = Kind::capturing,
                                                               .mode = ScreenshotMode::selection}));
    ASSERT_EQ(shooter.captures, std::vector{ScreenshotMode::selection});
    shooter.answerCapture(
        ScreenshotShooting::Outcome{.kind = OutcomeKind::shot, .shot = {"png", 300, 200, 2}});
    EXPECT_EQ(service.status.get().kind, Kind::idle);
    ASSERT_EQ(service.shelf.get().records.size(), 1u);
    const ScreenshotRecord record = service.shelf.get().records.front();
    EXPECT_EQ(record.mode, ScreenshotMode::selection);
    EXPECT_EQ(record.sizeText(), "150 \u00d7 100");
    EXPECT_TRUE(record.fileName.starts_with("Screenshot ")) << record.fileName;
    EXPECT_EQ(hooks, (std::vector<std::string>{"willCapture", "didCapture"}));

    // Escape in the tool: nothing kept, the island takes its place back.
    hooks.clear();
    service.take(ScreenshotMode::selection, std::nullopt);
    shooter.answerCapture(ScreenshotShooting::Outcome{.kind = OutcomeKind::cancelled});
    EXPECT_EQ(hooks, (std::vector<std::string>{"willCapture", "didEndWithoutPicture"}));
    EXPECT_EQ(service.shelf.get().records.size(), 1u);

    // A tool that failed shows the failure.
    service.take(ScreenshotMode::selection, std::nullopt);
    shooter.answerCapture(fail("childProcess.launchFailed", "no tool"));
    EXPECT_EQ(service.preview.get(),
              ScreenshotPreview{ScreenshotPreview::Failure{ScreenshotFailure::failed}});
}

TEST_F(ScreenshotShelfServiceTest, CancellingADrawnAreaInterruptsTheToolAndDropsItsLateAnswer) {
    service.take(ScreenshotMode::selection, std::nullopt);
    hooks.clear();
    service.cancel();
    EXPECT_EQ(shooter.cancels, 1);
    EXPECT_EQ(service.status.get().kind, Kind::idle);
    shooter.answerCapture(
        ScreenshotShooting::Outcome{.kind = OutcomeKind::shot, .shot = {"png", 30, 20, 1}});
    EXPECT_TRUE(service.shelf.get().records.empty());
    EXPECT_TRUE(hooks.empty());
    EXPECT_FALSE(service.preview.get().has_value());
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

TEST_F(ScreenshotShelfServiceTest, TheShelfIsKeptInTheStoreAcrossRuns) {
    service.take(ScreenshotMode::screen, std::nullopt);
    settle();
    service.take(ScreenshotMode::selection, std::nullopt);
    shooter.answerCapture(
        ScreenshotShooting::Outcome{.kind = OutcomeKind::shot, .shot = {"area-png", 30, 20, 1}});
    service.take(ScreenshotMode::screen, std::nullopt);
    settle();
    const std::vector<ScreenshotRecord> taken = service.shelf.get().records;
    ASSERT_EQ(taken.size(), 3u);
    service.deleteScreenshot(taken.back().id);
    drainStore();
    EXPECT_FALSE(std::filesystem::exists(store.folder() / taken.back().id.toString()));

    // The next run finds the two that are left, with their pictures.
    ScreenshotStore reopened{store.folder(), mainQueue};
    ScreenshotShelfService next{capture, shooter, reopened, screens, mainQueue};
    EXPECT_TRUE(next.isLoaded);
    EXPECT_EQ(next.shelf.get().records, (std::vector{taken[0], taken[1]}));
    EXPECT_EQ(next.storedShelf().records, next.shelf.get().records);
    std::optional<ScreenshotPicture> area;
    next.loadPicture(taken[1], [&](std::optional<ScreenshotPicture> picture) { area = picture; });
    ASSERT_TRUE(reopened.waitForQueuedWorkForTest(std::chrono::seconds(5)));
    mainQueue.runPending();
    ASSERT_TRUE(area);
    EXPECT_EQ(std::string(area->png.begin(), area->png.end()), "area-png");
}

TEST_F(ScreenshotShelfServiceTest, WhatNeedsToolsNotBuiltHereReportsUnavailable) {
    service.take(ScreenshotMode::text, std::nullopt);
    service.take(ScreenshotMode::text, ScreenshotDelay::three);
    mainQueue.advanceBy(seconds(3));
    settle();
    EXPECT_EQ(grabber.grabs, 0);
    EXPECT_TRUE(shooter.captures.empty());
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
