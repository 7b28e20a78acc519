#include "island/capture/island_capture_actions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "capture/recording/testing/screen_recording_frame_sim.h"
#include "capture/recording/testing/screen_recording_selector_sim.h"
#include "capture/recording/testing/screen_recording_service_sim.h"
#include "capture/screenshots/testing/screenshot_service_sim.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/temp_folder.h"
#include "island/capture/island_capture_hand_back.h"
#include "island/island_model.h"
#include "island/presentation/island_spring.h"
#include "island/testing/island_capture_stage_fake.h"
#include "platform/input/pasteboard.h"
#include "platform/sim/windows/workspace_sim.h"
#include "settings/testing/settings_fixture.h"
#include "tools/color_picker/testing/color_picker_service_sim.h"

namespace korvane {
namespace {

using Log = std::vector<std::string>;
using Presentation = IslandPresentation;

// The capture actions with the capture hand-back beside them, as the controller wires them, over
// sims.
struct CaptureActionsHarness {
    CaptureActionsHarness() {
        handBack.installHooks();
        screenshots.shelf.set(ScreenshotShelf{{ScreenshotRecord{shot}}});
        recording.report = [this](const ScreenRecordingReport& report) {
            recordingReports.push_back(report);
        };
    }

    // The island `presentation` on display `display`, pinned or not, as the user left it.
    void islandIs(Presentation presentation, bool pinned, int display = 1) {
        stage.shownPresentation = presentation;
        stage.islandDisplay = stage.knownDisplays[display];
        model.isPinned.set(pinned);
    }
    std::unique_ptr<IslandCaptureActions> makeActions() {
        IslandCaptureActionEffects effects;
        // Each is handed the shelf record of the shot used.
        effects.openInMarkupEditor = [this](const ScreenshotRecord& record,
                                            const ScreenshotPicture&) {
            opened.push_back(record.id == shot ? "markup" : "markup of another record");
        };
        effects.pinPicture = [this](const ScreenshotRecord& record, const ScreenshotPicture&) {
            opened.push_back(record.id == shot ? "pin" : "pin of another record");
        };
        return std::make_unique<IslandCaptureActions>(
            model, stage,
            IslandCaptureActionServices{screenshots, recording, selector, colorPicker, workspace},
            handBack, std::move(effects));
    }

    ManualScheduler scheduler;
    testing::SettingsHarness settingsHarness;
    AppSettings& settings = settingsHarness.load();
    IslandModel model{IslandMetrics{}, scheduler};
    testing::IslandCaptureStageFake stage;
    testing::ScreenshotServiceSim screenshots;
    testing::ScreenRecordingServiceSim recording;
    testing::ScreenRecordingFrameSim frame;
    testing::ScreenRecordingSelectorSim selector;
    testing::ColorPickerServiceSim colorPicker;
    platform::WorkspaceSim workspace;
    IslandCaptureHandBack handBack{
        model, settings, stage, IslandCaptureServices{screenshots, recording, frame, colorPicker}};
    std::vector<std::string> opened;
    std::vector<ScreenRecordingReport> recordingReports;
    Uuid shot = Uuid::random();
    std::unique_ptr<IslandCaptureActions> actions = makeActions();
};

TEST(IslandCaptureActionsTest, CaptureClosesTheMenusAndTakesTheScreenshotOnlyWhileTheIslandRuns) {
    for (const bool started : {true, false}) {
        CaptureActionsHarness test;
        test.stage.isStarted = started;
        test.model.isRecordMenuOpen.set(true);
        test.actions->capture(ScreenshotMode::window, ScreenshotDelay::five);
        EXPECT_EQ(test.screenshots.calls, started ? Log{"take window 5"} : Log{});
        EXPECT_EQ(test.model.isRecordMenuOpen.get(), !started);
    }
}

TEST(IslandCaptureActionsTest, EachScreenshotUseCallsTheServiceAndFoldsAsItAsks) {
    const struct {
        ScreenshotUse how;
        bool pinned;
        bool pastes;
        Log calls;  // the shot's id written as "#"
        Log stage;
        Log opened;
    } cases[] = {
        {ScreenshotUse::copy, false, true, {"copy #"}, {}, {}},
        {ScreenshotUse::paste, false, true, {"paste #"}, {"fold"}, {}},
        {ScreenshotUse::paste, true, true, {"paste #"}, {}, {}},
        {ScreenshotUse::paste, false, false, {"paste #"}, {}, {}},
        {ScreenshotUse::save, false, true, {"save #"}, {}, {}},
        {ScreenshotUse::saveAs, false, true, {"saveAs #"}, {"fold at once"}, {}},
        {ScreenshotUse::saveAs, true, true, {"saveAs #"}, {}, {}},
        {ScreenshotUse::showInFinder, false, true, {"showInFinder #"}, {"fold"}, {}},
        {ScreenshotUse::showInFinder, true, true, {"showInFinder #"}, {}, {}},
        {ScreenshotUse::copyText, false, true, {"copyText #"}, {}, {}},
        {ScreenshotUse::markup, false, true, {"loadPicture #"}, {"fold at once"}, {"markup"}},
        {ScreenshotUse::markup, true, true, {"loadPicture #"}, {}, {"markup"}},
        {ScreenshotUse::pin, false, true, {"loadPicture #"}, {"fold at once"}, {"pin"}},
        {ScreenshotUse::remove, false, true, {"delete #"}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        CaptureActionsHarness test;
        test.islandIs(Presentation::expanded, c.pinned);
        test.screenshots.pastes = c.pastes;
        test.actions->useScreenshot(test.shot, c.how);
        Log calls;
        for (const std::string& call : test.screenshots.calls)
            calls.push_back(call.substr(0, call.find(' ')) + " #");
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(test.stage.log, c.stage);
        EXPECT_EQ(test.opened, c.opened);
        EXPECT_EQ(test.model.toast.get(), std::nullopt);
    }
}

TEST(IslandCaptureActionsTest, AScreenshotGoneFromTheShelfOrUnreadableCannotBeMarkedUpOrPinned) {
    for (const ScreenshotUse how : {ScreenshotUse::markup, ScreenshotUse::pin}) {
        CaptureActionsHarness gone;
        gone.islandIs(Presentation::expanded, false);
        gone.actions->useScreenshot(Uuid::random(), how);
        EXPECT_EQ(gone.model.toast.get(), "This screenshot can't be used any more");
        EXPECT_EQ(gone.screenshots.calls, Log{});
        EXPECT_EQ(gone.stage.log, Log{});

        CaptureActionsHarness unreadable;
        unreadable.islandIs(Presentation::expanded, false);
        unreadable.screenshots.picture = std::nullopt;
        unreadable.actions->useScreenshot(unreadable.shot, how);
        EXPECT_EQ(unreadable.model.toast.get(), "This screenshot can't be used any more");
        EXPECT_EQ(unreadable.stage.log, Log{"fold at once"});
        EXPECT_EQ(unreadable.opened, Log{});
    }
}

TEST(IslandCaptureActionsTest, DismissingAPreviewClearsItAndFoldsOnlyAPeek) {
    for (const Presentation presentation :
         {Presentation::peek, Presentation::expanded, Presentation::compact}) {
        CaptureActionsHarness test;
        test.islandIs(presentation, /*pinned=*/true);
        test.screenshots.preview.set(ScreenshotPreview{ScreenshotPreview::Text{"a"}});
        test.recording.preview.set(ScreenRecordingPreview{ScreenRecordingFailure{}});
        test.colorPicker.preview.set(PickedColor{Uuid::random(), ManualScheduler::defaultStart()});
        const Log expected = presentation == Presentation::peek ? Log{"fold"} : Log{};

        test.actions->dismissScreenshot();
        EXPECT_FALSE(test.screenshots.preview.get().has_value());
        EXPECT_EQ(test.stage.log, expected);
        test.stage.log.clear();
        test.stage.shownPresentation = presentation;
        test.actions->dismissRecording();
        EXPECT_FALSE(test.recording.preview.get().has_value());
        EXPECT_EQ(test.stage.log, expected);
        test.stage.log.clear();
        test.stage.shownPresentation = presentation;
        test.actions->dismissColor();
        EXPECT_FALSE(test.colorPicker.preview.get().has_value());
        EXPECT_EQ(test.stage.log, expected);
    }
}

// The folder a recording could not be saved to opens in the file manager, or the folder above it
// that is there when it could not be made; the failure goes and the island folds unless pinned.
TEST(IslandCaptureActionsTest, AnUnwritableRecordingFolderOpensItselfOrTheFolderItWouldBeIn) {
    testing::TempFolder temp;
    std::filesystem::create_directories(temp.path() / "Locked");
    const struct {
        std::filesystem::path asked;
        std::filesystem::path shown;
        bool pinned;
    } cases[] = {
        {temp.path() / "Locked", temp.path() / "Locked", false},
        {temp.path() / "Locked" / "", temp.path() / "Locked" / "", false},
        {temp.path() / "Missing" / "Recordings", temp.path(), true},
    };
    for (const auto& c : cases) {
        CaptureActionsHarness test;
        test.islandIs(Presentation::expanded, c.pinned);
        test.recording.preview.set(ScreenRecordingPreview{
            ScreenRecordingFailure{ScreenRecordingFailure::Kind::folder, "x", c.asked}});
        test.actions->showRecordingFolder(c.asked);
        EXPECT_EQ(test.workspace.opened(), std::vector<std::string>{platform::fileUrl(c.shown)})
            << c.asked;
        EXPECT_EQ(test.recording.calls, Log{}) << "the folder opens, not shown in its parent";
        EXPECT_FALSE(test.recording.preview.get().has_value());
        EXPECT_EQ(test.stage.log, c.pinned ? Log{} : Log{"fold"}) << c.asked;
    }
}

TEST(IslandCaptureActionsTest, TheScreenshotsPageShowsInSpringC) {
    CaptureActionsHarness test;
    IslandAnimation seen;
    const Subscription tab =
        test.model.tab.subscribe([&](const IslandTab&) { seen = test.model.animation(); });
    test.actions->showScreenshotsPage();
    EXPECT_EQ(test.model.tab.get(), IslandTab::screenshots);
    EXPECT_EQ(seen, IslandAnimation{kIslandSpringC});
}

TEST(IslandCaptureActionsTest, StartingARecordingNeedsTheIslandRunningAndTheRecorderIdle) {
    using Kind = ScreenRecordingService::Status::Kind;
    const struct {
        bool started;
        Kind status;
    } refused[] = {{false, Kind::idle},
                   {true, Kind::countingDown},
                   {true, Kind::recording},
                   {true, Kind::finishing}};
    for (const auto& c : refused) {
        CaptureActionsHarness test;
        test.islandIs(Presentation::expanded, true);
        test.stage.isStarted = c.started;
        ScreenRecordingService::Status status;
        status.kind = c.status;
        test.recording.status.set(status);
        test.screenshots.preview.set(ScreenshotPreview{ScreenshotPreview::Text{"a"}});
        for (const ScreenRecordingMode mode :
             {ScreenRecordingMode::area, ScreenRecordingMode::screen})
            test.actions->startRecording(mode);
        EXPECT_EQ(test.recording.calls, Log{});
        EXPECT_TRUE(test.selector.begun.empty());
        EXPECT_EQ(test.stage.log, Log{});
        EXPECT_TRUE(test.screenshots.preview.get().has_value());
    }
}

TEST(IslandCaptureActionsTest, RecordingTheScreenStepsAsideAndRecordsTheDisplayUnderThePointer) {
    CaptureActionsHarness test;
    test.islandIs(Presentation::peek, false);
    test.model.isRecordMenuOpen.set(true);
    test.screenshots.preview.set(ScreenshotPreview{ScreenshotPreview::Text{"a"}});
    test.recording.preview.set(ScreenRecordingPreview{ScreenRecordingFailure{}});
    test.screenshots.displayID = 7;  // the pointer's screen, else the main one

    test.actions->startRecording(ScreenRecordingMode::screen);
    EXPECT_FALSE(test.model.isRecordMenuOpen.get());
    EXPECT_FALSE(test.screenshots.preview.get().has_value());
    EXPECT_FALSE(test.recording.preview.get().has_value());
    EXPECT_EQ(test.stage.log, (Log{"end keyboard captures", "fold at once"}));
    EXPECT_EQ(test.recording.calls, Log{"start screen 7"});
    EXPECT_TRUE(test.selector.begun.empty());
}

TEST(IslandCaptureActionsTest, ACancelledSelectionReopensOnlyAnIslandThatWasPinnedOpen) {
    const struct {
        Presentation presentation;
        bool pinned;
        Log afterCancel;
    } cases[] = {
        {Presentation::expanded, true, {"show expanded 1 animated"}},
        {Presentation::peek, true, {"show expanded 1 animated"}},
        {Presentation::expanded, false, {}},
        {Presentation::compact, true, {}},
    };
    for (const ScreenRecordingMode mode : {ScreenRecordingMode::area, ScreenRecordingMode::window}) {
        for (const auto& c : cases) {
            CaptureActionsHarness test;
            test.islandIs(c.presentation, c.pinned);
            test.actions->startRecording(mode);
            EXPECT_EQ(test.selector.begun, std::vector<ScreenRecordingMode>{mode});
            test.stage.log.clear();
            test.stage.islandDisplay = test.stage.knownDisplays[0];  // folded elsewhere meanwhile

            test.selector.pick(std::nullopt);
            EXPECT_EQ(test.stage.log, c.afterCancel);
            EXPECT_EQ(test.model.isPinned.get(), c.pinned);
            EXPECT_EQ(test.recording.calls, Log{});
            EXPECT_FALSE(test.handBack.returnsTo(IslandCaptureKind::recording).has_value());
        }
    }
}

TEST(IslandCaptureActionsTest, AChosenTargetIsRecordedAndALateAnswerDoesNothing) {
    CaptureActionsHarness test;
    test.actions->startRecording(ScreenRecordingMode::window);
    test.selector.pick(ScreenRecordingTarget{ScreenRecordingTarget::Window{42}});
    EXPECT_EQ(test.recording.calls, Log{"start window 42"});

    CaptureActionsHarness late;
    late.islandIs(Presentation::expanded, true);
    late.actions->startRecording(ScreenRecordingMode::area);
    late.actions.reset();
    late.stage.log.clear();
    late.selector.pick(std::nullopt);
    EXPECT_EQ(late.stage.log, Log{});
}

TEST(IslandCaptureActionsTest, RecordingControlsPassToTheRecorder) {
    CaptureActionsHarness test;
    test.islandIs(Presentation::peek, false);
    test.actions->stopRecording();
    test.actions->togglePause();
    test.actions->discardRecording();
    EXPECT_EQ(test.recording.calls, (Log{"stop", "togglePause", "discard"}));
    EXPECT_EQ(test.stage.log, Log{});
}

TEST(IslandCaptureActionsTest, EachRecordingUseCallsTheRecorderAndFoldsAsItAsks) {
    testing::TempFolder folder;
    const std::filesystem::path kept = folder.path() / "Recording 1.mp4";
    std::ofstream(kept) << "mp4";
    const std::filesystem::path gone = folder.path() / "Gone.mp4";
    const ScreenRecordingResult finished{.url = kept};

    const struct {
        IslandRecordingUse how;
        std::filesystem::path file;
        bool pinned;
        std::optional<ScreenRecordingPreview> preview;
        Log calls;
        Log stage;
        Log opened;
        bool reportsGone;
    } cases[] = {
        {IslandRecordingUse::copy, kept, false, {}, {"copy " + kept.string()}, {}, {}, false},
        {IslandRecordingUse::showInFinder, kept, false, {}, {"reveal " + kept.string()},
         {"fold"}, {}, false},
        {IslandRecordingUse::showInFinder, kept, true, {}, {"reveal " + kept.string()}, {}, {},
         false},
        {IslandRecordingUse::open, kept, false, {}, {}, {"fold"}, {platform::fileUrl(kept)},
         false},
        {IslandRecordingUse::open, kept, true, {}, {}, {}, {platform::fileUrl(kept)}, false},
        {IslandRecordingUse::open, gone, false, {}, {}, {"fold"}, {}, true},
        {IslandRecordingUse::gif, kept, false, ScreenRecordingPreview{finished},
         {"makeGIF " + kept.string()}, {}, {}, false},
        {IslandRecordingUse::gif, gone, false, ScreenRecordingPreview{finished}, {}, {}, {}, false},
        {IslandRecordingUse::gif, kept, false, ScreenRecordingPreview{ScreenRecordingFailure{}},
         {}, {}, {}, false},
        {IslandRecordingUse::gif, kept, false, std::nullopt, {}, {}, {}, false},
        {IslandRecordingUse::remove, kept, false, {}, {"delete " + kept.string()}, {}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        // The pages pass file URLs; a plain path is taken as well.
        for (const std::string& given : {platform::fileUrl(c.file), c.file.string()}) {
            CaptureActionsHarness test;
            test.islandIs(Presentation::expanded, c.pinned);
            test.recording.preview.set(c.preview);
            test.actions->useRecording(given, c.how);
            EXPECT_EQ(test.recording.calls, c.calls);
            EXPECT_EQ(test.stage.log, c.stage);
            EXPECT_EQ(test.workspace.opened(), c.opened);
            EXPECT_EQ(test.recordingReports.size(), c.reportsGone ? 1u : 0u);
            if (c.reportsGone) {
                EXPECT_EQ(test.recordingReports[0].kind, ScreenRecordingReport::Kind::unavailable);
            }
        }
    }
}

TEST(IslandCaptureActionsTest, TheColoursPageOpensWhereTheIslandIsAndClearsTheColourCard) {
    const struct {
        Presentation presentation;
        bool hasDisplay;
        IslandTab tab;
        Log stage;
    } cases[] = {
        {Presentation::expanded, true, IslandTab::colors, {}},
        {Presentation::peek, true, IslandTab::colors, {"show expanded 1 animated"}},
        {Presentation::compact, true, IslandTab::colors, {"show expanded 1 animated"}},
        {Presentation::compact, false, IslandTab::home, {}},
    };
    for (const auto& c : cases) {
        CaptureActionsHarness test;
        test.islandIs(c.presentation, false);
        if (!c.hasDisplay)
            test.stage.islandDisplay = std::nullopt;
        test.colorPicker.preview.set(PickedColor{Uuid::random(), ManualScheduler::defaultStart()});
        IslandAnimation seen;
        const Subscription tab =
            test.model.tab.subscribe([&](const IslandTab&) { seen = test.model.animation(); });

        test.actions->showColorsPage();
        EXPECT_EQ(test.model.tab.get(), c.tab);
        EXPECT_EQ(test.stage.log, c.stage);
        if (c.presentation == Presentation::expanded) {
            EXPECT_EQ(seen, IslandAnimation{kIslandSpringC});
        }
        EXPECT_FALSE(test.colorPicker.preview.get().has_value());
    }
}

}  // namespace
}  // namespace korvane
