#include "island/capture/island_capture_linger.h"

#include <gtest/gtest.h>

#include "capture/recording/testing/screen_recording_service_sim.h"
#include "capture/screenshots/testing/screenshot_service_sim.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/testing/island_meeting_stage_fake.h"
#include "island/testing/island_move_stage_fake.h"
#include "settings/testing/settings_fixture.h"
#include "tools/color_picker/testing/color_picker_service_sim.h"

namespace korvane {
namespace {

using Presentation = IslandPresentation;
using std::chrono::milliseconds;

// A capture preview peeking on the island, its linger, and an item that may be dragged out.
struct LingerHarness {
    LingerHarness() {
        stage.apply(Presentation::peek);
        screenshot.preview.set(ScreenshotPreview{ScreenshotPreview::NoText{}});
    }

    testing::SettingsHarness settingsHarness;
    AppSettings& settings = settingsHarness.load();
    ManualScheduler scheduler;
    IslandModel model{IslandMetrics{}, scheduler};
    testing::IslandMeetingStageFake stage{model};
    testing::IslandMoveStageFake moveStage{model, settings};
    testing::ScreenshotServiceSim screenshot;
    testing::ScreenRecordingServiceSim recorder;
    testing::ColorPickerServiceSim colorPicker;
    IslandCaptureLinger linger{stage, moveStage, screenshot, recorder, colorPicker, scheduler};
};

class IslandCaptureLingerTest : public ::testing::Test, protected LingerHarness {};

TEST_F(IslandCaptureLingerTest, APreviewNobodyTouchedFoldsWhenItsTimeIsUp) {
    linger.linger(IslandCaptureLinger::kAfterScreenshot);
    scheduler.advanceBy(milliseconds(5999));
    EXPECT_EQ(model.presentation.get(), Presentation::peek);
    scheduler.advanceBy(milliseconds(1));
    EXPECT_EQ(model.presentation.get(), Presentation::compact);
    EXPECT_EQ(stage.steps.back(), "fold");
}

TEST_F(IslandCaptureLingerTest, ThePreviewStaysWhenTheIslandWasTouchedOrChanged) {
    struct Case {
        const char* name;
        bool pointerEntered = false;
        bool draggingOut = false;
        bool presentationChanged = false;
        bool noPreviewLeft = false;
        bool folded = false;
        bool recordingPreviewOnly = false;
        bool colourPreviewOnly = false;
        bool folds = false;
    };
    const Case cases[] = {
        {.name = "pointer passed over it", .pointerEntered = true},
        {.name = "an item is dragged out", .draggingOut = true},
        {.name = "a newer presentation", .presentationChanged = true},
        {.name = "the preview was dismissed", .noPreviewLeft = true},
        {.name = "a fold cancelled the linger", .folded = true},
        {.name = "a recording preview remains", .recordingPreviewOnly = true, .folds = true},
        {.name = "a colour preview remains", .colourPreviewOnly = true, .folds = true},
    };
    for (const Case& c : cases) {
        LingerHarness h;
        h.linger.linger(IslandCaptureLinger::kAfterRecording);
        h.moveStage.islandHover.hasEntered = c.pointerEntered;
        h.moveStage.draggingOut = c.draggingOut;
        if (c.presentationChanged)
            ++h.moveStage.presentationGeneration;
        if (c.noPreviewLeft || c.recordingPreviewOnly || c.colourPreviewOnly)
            h.screenshot.preview.set(std::nullopt);
        if (c.recordingPreviewOnly)
            h.recorder.preview.set(ScreenRecordingPreview{ScreenRecordingPreview::Gif{}});
        if (c.colourPreviewOnly)
            h.colorPicker.preview.set(PickedColor{});
        if (c.folded)
            h.linger.cancel();

        h.scheduler.advanceBy(std::chrono::seconds(10));

        EXPECT_EQ(h.model.presentation.get(), c.folds ? Presentation::compact : Presentation::peek)
            << c.name;
    }
}

TEST_F(IslandCaptureLingerTest, ANewerLingerReplacesTheOlder) {
    linger.linger(IslandCaptureLinger::kAfterColorPick);
    scheduler.advanceBy(std::chrono::seconds(4));
    linger.linger(IslandCaptureLinger::kAfterScreenshot);
    scheduler.advanceBy(std::chrono::seconds(5));
    EXPECT_EQ(model.presentation.get(), Presentation::peek);
    scheduler.advanceBy(std::chrono::seconds(1));
    EXPECT_EQ(model.presentation.get(), Presentation::compact);
}

}  // namespace
}  // namespace korvane
