#include "island/capture/island_capture_hand_back.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "capture/recording/testing/screen_recording_frame_sim.h"
#include "capture/recording/testing/screen_recording_service_sim.h"
#include "capture/screenshots/testing/screenshot_service_sim.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/testing/island_capture_stage_fake.h"
#include "settings/testing/settings_fixture.h"
#include "tools/color_picker/testing/color_picker_service_sim.h"

namespace korvane {
namespace {

using CaptureKind = IslandCaptureKind;
using Log = std::vector<std::string>;
using Presentation = IslandPresentation;

ScreenshotPreview picture() {
    return {ScreenshotPreview::Picture{ScreenshotRecord{Uuid::random()}}};
}
PickedColor pickedColor() {
    return {Uuid::random(), ManualScheduler::defaultStart()};
}
ScreenshotPreview recognisedText() {
    return {ScreenshotPreview::Text{"Invoice 42"}};
}

struct HandBackHarness {
    HandBackHarness() { handBack->installHooks(); }

    // The island open on `display` (pinned or not), as the user left it before a capture.
    void openOn(int display, bool pinned, Presentation presentation = Presentation::expanded) {
        stage.shownPresentation = presentation;
        stage.islandDisplay = stage.knownDisplays[display];
        model.isPinned.set(pinned);
    }

    ManualScheduler scheduler;
    testing::SettingsHarness settingsHarness;
    AppSettings& settings = settingsHarness.load();
    IslandModel model{IslandMetrics{}, scheduler};
    testing::IslandCaptureStageFake stage;
    testing::ScreenshotServiceSim screenshots;
    testing::ScreenRecordingServiceSim recording;
    testing::ScreenRecordingFrameSim frame;
    testing::ColorPickerServiceSim colorPicker;
    std::unique_ptr<IslandCaptureHandBack> handBack = std::make_unique<IslandCaptureHandBack>(
        model, settings, stage, IslandCaptureServices{screenshots, recording, frame, colorPicker});
};

TEST(IslandCaptureHandBackTest, PinnedOpenIslandStepsAsideAndComesBackOnItsDisplayWithThePicture) {
    HandBackHarness test;
    test.openOn(1, /*pinned=*/true);

    test.screenshots.willCapture(ScreenshotMode::selection);
    EXPECT_EQ(test.stage.log, (Log{"fold at once", "end keyboard captures"}));
    EXPECT_EQ(test.handBack->returnsTo(CaptureKind::screenshot), test.stage.knownDisplays[1]);

    test.model.isPinned.set(false);  // a fold unpins
    test.screenshots.preview.set(picture());
    test.screenshots.didCapture();

    EXPECT_EQ(test.stage.log,
              (Log{"fold at once", "end keyboard captures", "show expanded 1 animated"}));
    EXPECT_TRUE(test.model.isPinned.get());
    EXPECT_TRUE(test.screenshots.preview.get().has_value());
    EXPECT_FALSE(test.handBack->returnsTo(CaptureKind::screenshot).has_value());
}

TEST(IslandCaptureHandBackTest, UnpinnedOrRestingIslandIsNotRemembered) {
    const struct {
        const char* name;
        Presentation presentation;
        bool pinned;
        Log log;
    } cases[] = {
        {"open, unpinned",
         Presentation::expanded,
         false,
         {"fold at once", "end keyboard captures"}},
        {"peeking, unpinned", Presentation::peek, false, {"fold at once", "end keyboard captures"}},
        {"compact, pinned", Presentation::compact, true, {"end keyboard captures"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HandBackHarness test;
        test.handBack->captureStarting(
            CaptureKind::screenshot);  // a stale display is forgotten too
        test.openOn(0, c.pinned, c.presentation);
        test.stage.log.clear();
        test.screenshots.willCapture(ScreenshotMode::window);
        EXPECT_EQ(test.stage.log, c.log);
        EXPECT_FALSE(test.handBack->returnsTo(CaptureKind::screenshot).has_value());
    }
}

TEST(IslandCaptureHandBackTest, ScreenshotPreviewPeeksUnderThePointerOrIsDismissed) {
    const Log peekOn1{"show peek 1 animated", "linger 6"};
    const struct {
        const char* name;
        std::optional<ScreenshotPreview> preview;
        bool showsPreview;
        std::function<void(HandBackHarness&)> arrange;
        Log log;
        bool previewKept;
    } cases[] = {
        {"picture with previews on", picture(), true, nullptr, peekOn1, true},
        {"picture with previews off", picture(), false, nullptr, {}, false},
        {"text with previews off", recognisedText(), false, nullptr, peekOn1, true},
        {"failure", ScreenshotPreview{ScreenshotPreview::Failure{ScreenshotFailure::permission}},
         false, nullptr, peekOn1, true},
        {"no text", ScreenshotPreview{ScreenshotPreview::NoText{}}, false, nullptr, peekOn1, true},
        {"no preview", std::nullopt, true, nullptr, {}, false},
        {"text over a full-screen window",
         recognisedText(),
         false,
         [](HandBackHarness& t) {
             t.stage.fullScreenDisplays = {t.stage.knownDisplays[1]};
             t.settings.islandShowOverFullScreen.set(false);
         },
         {},
         false},
        {"text over a full-screen window, shown over full screen", recognisedText(), false,
         [](HandBackHarness& t) { t.stage.fullScreenDisplays = {t.stage.knownDisplays[1]}; },
         peekOn1, true},
        {"pointer on the top row of the display", recognisedText(), false,
         [](HandBackHarness& t) {
             t.stage.pointer = {2000, 1080};
         },
         peekOn1, true},
        {"pointer on no display: the active screen's",
         recognisedText(),
         false,
         [](HandBackHarness& t) {
             t.stage.pointer = {-50, 500};
         },
         {"show peek 0 animated", "linger 6"},
         true},
        {"no display at all: the preview waits",
         recognisedText(),
         false,
         [](HandBackHarness& t) {
             t.stage.pointer = {-50, 500};
             t.stage.screenDisplay.reset();
         },
         {},
         true},
        {"open island shows it itself",
         recognisedText(),
         false,
         [](HandBackHarness& t) { t.stage.shownPresentation = Presentation::expanded; },
         {},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HandBackHarness test;
        test.stage.pointer = {2000, 500};
        test.settings.screenshotShowsPreview.set(c.showsPreview);
        if (c.arrange)
            c.arrange(test);
        test.screenshots.preview.set(c.preview);
        test.screenshots.didCapture();
        EXPECT_EQ(test.stage.log, c.log);
        EXPECT_EQ(test.screenshots.preview.get().has_value(), c.previewKept);
    }
}

TEST(IslandCaptureHandBackTest, PictureWithPreviewsOffStillReturnsAPinnedIsland) {
    HandBackHarness test;
    test.settings.screenshotShowsPreview.set(false);
    test.openOn(0, /*pinned=*/true);
    test.screenshots.willCapture(ScreenshotMode::screen);
    test.screenshots.preview.set(picture());
    test.screenshots.didCapture();
    EXPECT_EQ(test.stage.log.back(), "show expanded 0 animated");
    EXPECT_FALSE(test.screenshots.preview.get().has_value());
}

TEST(IslandCaptureHandBackTest, CaptureWithoutPictureReturnsOnlyAPinnedIsland) {
    for (const bool pinned : {true, false}) {
        SCOPED_TRACE(pinned ? "pinned" : "unpinned");
        HandBackHarness test;
        test.openOn(1, pinned);
        test.screenshots.willCapture(ScreenshotMode::selection);
        test.stage.log.clear();
        test.screenshots.didEndWithoutPicture();
        test.screenshots.didEndWithoutPicture();  // used once
        EXPECT_EQ(test.stage.log, pinned ? Log{"show expanded 1 animated"} : Log{});
    }
}

TEST(IslandCaptureHandBackTest, ColourPickComesBackAsTheUserLeftTheIsland) {
    const struct {
        const char* name;
        bool pinned;
        IslandTab tab;
        bool showsCard;
        Log log;
        bool cardKept;
    } cases[] = {
        {"pinned on the Colours page",
         true,
         IslandTab::colors,
         true,
         {"show expanded 1 animated"},
         false},
        {"pinned on another page",
         true,
         IslandTab::screenshots,
         true,
         {"show expanded 1 animated"},
         true},
        {"pinned, cards off",
         true,
         IslandTab::screenshots,
         false,
         {"show expanded 1 animated"},
         false},
        {"unpinned: peek under the pointer",
         false,
         IslandTab::colors,
         true,
         {"show peek 0 animated", "linger 5"},
         true},
        {"unpinned, cards off", false, IslandTab::colors, false, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HandBackHarness test;
        test.settings.colorPickerShowsCard.set(c.showsCard);
        test.model.show(c.tab);
        test.openOn(1, c.pinned);
        test.handBack->captureStarting(CaptureKind::color);
        test.colorPicker.pick();
        test.stage.log.clear();
        test.colorPicker.finishPick(pickedColor());
        EXPECT_EQ(test.stage.log, c.log);
        EXPECT_EQ(test.colorPicker.preview.get().has_value(), c.cardKept);
    }
}

TEST(IslandCaptureHandBackTest, ColourCardIsClearedWhereItCannotShow) {
    const struct {
        const char* name;
        std::function<void(HandBackHarness&)> arrange;
        bool cardKept;
    } cases[] = {
        {"island not started", [](HandBackHarness& t) { t.stage.isStarted = false; }, false},
        {"full screen under the pointer",
         [](HandBackHarness& t) {
             t.stage.fullScreenDisplays = {t.stage.knownDisplays[0]};
             t.settings.islandShowOverFullScreen.set(false);
         },
         false},
        {"no display",
         [](HandBackHarness& t) {
             t.stage.pointer = {-50, -50};
             t.stage.screenDisplay.reset();
         },
         false},
        {"open island shows the card",
         [](HandBackHarness& t) { t.stage.shownPresentation = Presentation::expanded; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HandBackHarness test;
        c.arrange(test);
        test.colorPicker.finishPick(pickedColor());
        EXPECT_EQ(test.stage.log, Log{});
        EXPECT_EQ(test.colorPicker.preview.get().has_value(), c.cardKept);
    }
}

TEST(IslandCaptureHandBackTest, ColourPickReturnsWhereTheToolSaid) {
    HandBackHarness test;
    test.handBack->setReturnsTo(CaptureKind::color, test.stage.knownDisplays[1]);
    test.colorPicker.finishPick(pickedColor());
    EXPECT_EQ(test.stage.log, Log{"show expanded 1 animated"});
    EXPECT_TRUE(test.model.isPinned.get());
}

TEST(IslandCaptureHandBackTest, CancelledColourPickReopensOnlyAPinnedIsland) {
    for (const bool pinned : {true, false}) {
        SCOPED_TRACE(pinned ? "pinned" : "unpinned");
        HandBackHarness test;
        test.openOn(0, pinned);
        test.handBack->captureStarting(CaptureKind::color);
        test.model.isPinned.set(false);
        test.stage.log.clear();
        test.colorPicker.dismissPick();
        EXPECT_EQ(test.stage.log, pinned ? Log{"show expanded 0 animated"} : Log{});
        EXPECT_EQ(test.model.isPinned.get(), pinned);
    }
}

TEST(IslandCaptureHandBackTest, RecordingFrameFollowsTheRecordingAndThePinnedIslandReturns) {
    HandBackHarness test;
    const WallTime countdownEnd = ManualScheduler::defaultStart() + seconds(3);
    const ScreenRecordingTarget target{ScreenRecordingTarget::Screen{2}};
    test.openOn(1, /*pinned=*/true);
    test.handBack->captureStarting(CaptureKind::recording);
    test.recording.status.set(
        {ScreenRecordingService::Status::Kind::countingDown, countdownEnd, {}, target});

    test.recording.willStart(target);
    EXPECT_EQ(test.frame.shownFor, target);
    EXPECT_EQ(test.frame.countdownEndsAt.get(), countdownEnd);
    EXPECT_EQ(test.stage.log, (Log{"fold at once", "show expanded 1 animated"}));

    test.handBack->recordingBecameActive();
    EXPECT_FALSE(test.frame.countdownEndsAt.get().has_value());
    EXPECT_EQ(test.frame.shownFor, target);

    test.recording.didEnd();
    EXPECT_FALSE(test.frame.shownFor.has_value());
}

TEST(IslandCaptureHandBackTest, RecordingStartFoldsAnOpenUnpinnedIsland) {
    const struct {
        Presentation presentation;
        bool pinned;
        Log log;
    } cases[] = {
        {Presentation::expanded, false, {"fold at once"}},
        {Presentation::peek, false, {"fold at once"}},
        {Presentation::expanded, true, {}},  // pinned without a remembered display: stays
        {Presentation::compact, false, {}},
    };
    for (const auto& c : cases) {
        HandBackHarness test;
        test.openOn(0, c.pinned, c.presentation);
        test.recording.willStart(ScreenRecordingTarget{ScreenRecordingTarget::Window{7}});
        EXPECT_EQ(test.stage.log, c.log);
        EXPECT_FALSE(test.frame.countdownEndsAt.get().has_value());
    }
}

TEST(IslandCaptureHandBackTest, FinishedRecordingPeeksItsPreviewWhereAllowed) {
    const ScreenRecordingPreview finished{ScreenRecordingResult{Uuid::random(), "/tmp/r.mp4"}};
    const struct {
        const char* name;
        std::function<void(HandBackHarness&)> arrange;
        Log log;
    } cases[] = {
        {"folded island", nullptr, {"show peek 0 animated", "linger 10"}},
        {"open island shows it itself",
         [](HandBackHarness& t) { t.stage.shownPresentation = Presentation::expanded; },
         {}},
        {"not started", [](HandBackHarness& t) { t.stage.isStarted = false; }, {}},
        {"no preview", [](HandBackHarness& t) { t.recording.preview.set(std::nullopt); }, {}},
        {"full screen, not shown over it",
         [](HandBackHarness& t) {
             t.stage.fullScreenDisplays = {t.stage.knownDisplays[0]};
             t.settings.islandShowOverFullScreen.set(false);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HandBackHarness test;
        test.recording.preview.set(finished);
        if (c.arrange)
            c.arrange(test);
        test.recording.didFinish();
        EXPECT_EQ(test.stage.log, c.log);
        // A recording preview is never dismissed here; the island shows it later.
        if (std::string(c.name) != "no preview") {
            EXPECT_EQ(test.recording.preview.get(), finished);
        }
    }
}

TEST(IslandCaptureHandBackTest, HooksDoNothingOnceTheHandBackIsGone) {
    HandBackHarness test;
    test.openOn(0, /*pinned=*/true);
    test.frame.show(ScreenRecordingTarget{ScreenRecordingTarget::Window{7}}, std::nullopt);
    test.handBack.reset();
    test.screenshots.willCapture(ScreenshotMode::selection);
    test.colorPicker.dismissPick();
    test.recording.didEnd();
    test.recording.didFinish();
    EXPECT_EQ(test.stage.log, Log{});
    EXPECT_TRUE(test.frame.shownFor.has_value());
}

}  // namespace
}  // namespace korvane
