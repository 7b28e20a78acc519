#include "capture/screenshots/assistant/screenshot_viewer_actions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/files/atomic_file.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/temp_folder.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/media/picture_codec_sim.h"

namespace korvane {
namespace {

// 31 January 2025, 14:25:30 UTC.
WallTime lastDayOfJanuary() {
    return WallTime(std::chrono::seconds(1738333530));
}

AssistantScreenshot picture(std::string archive, ScreenshotArchiveFormat format,
                            AssistantScreenshot::Source source) {
    return AssistantScreenshot{.id = Uuid::random(),
                               .archiveData = std::move(archive),
                               .archiveFormat = format,
                               .pixelSize = {400, 200},
                               .captureScale = 2,
                               .capturedAt = lastDayOfJanuary(),
                               .source = source};
}

struct ViewerActionsTest : ::testing::Test {
    platform::PasteboardSim pasteboard;
    platform::FileChooserSim chooser;
    platform::PictureCodecSim codec;
    ManualExecutor work;
    ManualScheduler mainQueue;
    testing::TempFolder folder;

    std::unique_ptr<ScreenshotViewerActions> actionsFor(AssistantScreenshot screenshot) {
        return std::make_unique<ScreenshotViewerActions>(
            ScreenshotViewerActionsEnvironment{pasteboard, chooser, codec, work, mainQueue},
            std::move(screenshot));
    }
    void settle() {
        while (work.runAll() + mainQueue.runPending() > 0) {
        }
    }
    std::string fileAt(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(ViewerActionsTest, SuggestsTheSourceAndCaptureDateWithTheFormatsExtension) {
    struct Case {
        ScreenshotArchiveFormat format;
        AssistantScreenshot::Source source;
        const char* timeZone;
        const char* name;
        const char* extension;
    };
    const Case cases[] = {
        {ScreenshotArchiveFormat::png, AssistantScreenshot::Source::screen, "UTC",
         "Screenshot 2025-01-31 142530.png", "png"},
        {ScreenshotArchiveFormat::jpeg, AssistantScreenshot::Source::imported, "UTC",
         "Image 2025-01-31 142530.jpg", "jpg"},
        {ScreenshotArchiveFormat::heic, AssistantScreenshot::Source::screen, "Asia/Tokyo",
         "Screenshot 2025-01-31 232530.heic", "heic"},
    };
    for (const Case& test : cases) {
        const AssistantScreenshot shot = picture("x", test.format, test.source);
        EXPECT_EQ(ScreenshotViewerActions::suggestedFileName(shot, test.timeZone), test.name);
        auto actions = actionsFor(shot);
        actions->save();
        ASSERT_EQ(chooser.requests.size(), 1u);
        EXPECT_TRUE(chooser.requests.back().saving);
        EXPECT_EQ(chooser.requests.back().saveExtension, test.extension) << "the one type allowed";
        chooser.answer({});
        chooser.requests.clear();
    }
}

TEST_F(ViewerActionsTest, SaveWritesTheArchivedBytesUnchangedOverAnyFileAndNothingWhenCancelled) {
    const std::string archive =
        platform::PictureCodecSim::picture({400, 200}) + "\nthe archived bytes";
    auto actions = actionsFor(
        picture(archive, ScreenshotArchiveFormat::png, AssistantScreenshot::Source::screen));
    const std::filesystem::path target = folder.path() / "chosen.png";
    ASSERT_TRUE(writeFileAtomically(target, "an older file"));

    actions->save();
    chooser.answer({});
    settle();
    EXPECT_EQ(fileAt(target), "an older file") << "cancelled: nothing written";

    actions->save();
    chooser.answer({target});
    settle();
    EXPECT_EQ(fileAt(target), archive) << "not encoded anew, replacing the file there";

    // A folder that cannot be made: the failure is dropped and nothing else changes.
    const std::filesystem::path blocked = folder.path() / "chosen.png" / "inside.png";
    actions->save();
    chooser.answer({blocked});
    settle();
    EXPECT_FALSE(std::filesystem::exists(blocked));
    EXPECT_EQ(fileAt(target), archive);
}

TEST_F(ViewerActionsTest, CopyPutsTheDecodedPictureOnTheClipboardOrLeavesItWhenItDoesNotDecode) {
    pasteboard.writeText("kept");
    auto broken = actionsFor(
        picture("no picture", ScreenshotArchiveFormat::png, AssistantScreenshot::Source::screen));
    broken->copy();
    settle();
    EXPECT_EQ(pasteboard.text(), "kept");
    EXPECT_EQ(pasteboard.png(), std::nullopt);

    auto actions =
        actionsFor(picture(platform::PictureCodecSim::picture({400, 200}),
                           ScreenshotArchiveFormat::heic, AssistantScreenshot::Source::screen));
    actions->copy();
    EXPECT_EQ(pasteboard.text(), "kept") << "decoded off the main thread first";
    settle();
    EXPECT_EQ(pasteboard.png(), "sim-png 400x200 dpi144") << "at two pixels a point";
    EXPECT_EQ(pasteboard.text(), std::nullopt) << "the clipboard holds the picture alone";

    pasteboard.writeText("later");
    actions->copy();
    work.runAll();
    actions.reset();
    settle();
    EXPECT_EQ(pasteboard.text(), "later") << "a copy finishing after the viewer went does nothing";
}

}  // namespace
}  // namespace korvane
