// The markup export: Copy puts exactly the PNG and the program's source on the clipboard, Save As
// asks in the settings' format and writes there, and a failed write reports why and asks again
// with the very picture, while a picture that cannot be rendered touches nothing. The rendering
// and writing happen on the export's queue: the main queue hears of them only when the test runs
// it, and nothing is heard once the export is gone.

#include "capture/markup/markup_export.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "capture/markup/markup_session.h"
#include "capture/markup/testing/markup_items.h"
#include "capture/markup/testing/recording_markup_painter.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/run_queue_until.h"
#include "core/testing/temp_folder.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/media/picture_codec_sim.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using CopyResult = Result<void, MarkupRenderFailure>;

std::string markupExportFileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class MarkupExportTest : public ::testing::Test {
protected:
    MarkupExportTest() {
        ScreenshotRecord record;
        record.id = Uuid::random();
        record.pixelWidth = 300;
        record.pixelHeight = 200;
        record.scale = 2;
        record.date = WallTime{std::chrono::seconds{1'767'268'800}};
        record.fileName = "Screenshot.png";
        session = std::make_unique<MarkupSession>(
            record, *codec.decodedPixels(platform::PictureCodecSim::picture({300, 200})),
            MarkupSessionEnvironment{defaults, codec, renderer});
        preferences.folder = folder.path();
    }

    // Runs the main queue until `condition` holds; the export's queue works on its own.
    template <class Condition>
    bool settle(Condition condition) {
        return korvane::testing::runQueueUntil(main, condition);
    }

    std::optional<CopyResult> copy(MarkupExport& from) {
        std::optional<CopyResult> copied;
        from.copy(*session, [&](CopyResult result) { copied = result; });
        EXPECT_FALSE(copied) << "answered before the main queue ran";
        settle([&] { return copied.has_value(); });
        return copied;
    }

    // Leaves the session with a crop wholly outside its picture: it renders nothing.
    void makeUnrenderable() {
        MarkupDocument outside = session->history().current;
        outside.crop = Rect{-80, -80, 40, 40};
        session->commit(outside);
    }

    korvane::testing::TempFolder folder;
    ManualScheduler main;
    platform::DefaultsDomainSim defaults{"app.korvane"};
    platform::PictureCodecSim codec;
    testing::RecordingMarkupRenderer renderer;
    platform::PasteboardSim pasteboard;
    platform::FileChooserSim chooser;
    ScreenshotPreferences preferences;
    std::unique_ptr<MarkupSession> session;
    MarkupExport exporter{{pasteboard, chooser, codec, [this] { return preferences; }, &main}};
};

TEST_F(MarkupExportTest, CopyPutsOneEntryOfThePngAndTheSourceOnTheClipboard) {
    pasteboard.writeFromOtherApp({{"text/plain", "earlier"}});
    const auto copied = copy(exporter);
    ASSERT_TRUE(copied && *copied);
    EXPECT_EQ(pasteboard.types(),
              (std::vector<std::string>{"image/png", "org.nspasteboard.source"}));
    EXPECT_EQ(pasteboard.png(), *session->renderedData());
    EXPECT_EQ(pasteboard.data("org.nspasteboard.source"), "app.korvane");

    // Nothing to render: the clipboard keeps what it had.
    pasteboard.writeFromOtherApp({{"text/plain", "earlier"}});
    const std::int64_t before = pasteboard.changeCount();
    makeUnrenderable();
    const auto refused = copy(exporter);
    ASSERT_TRUE(refused && !*refused);
    EXPECT_EQ(refused->error(), MarkupRenderFailure::cropOutsidePicture);
    EXPECT_EQ(pasteboard.changeCount(), before);
    EXPECT_EQ(pasteboard.text(), "earlier");
}

TEST_F(MarkupExportTest, SaveAsAsksInTheSettingsFormatAndWritesThere) {
    struct Case {
        ScreenshotFileFormat format;
        std::string extension;
        std::string written;  // how the file starts
    };
    const Case cases[] = {{ScreenshotFileFormat::png, "png", ""},
                          {ScreenshotFileFormat::jpeg, "jpg", "sim-jpeg 300x200"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension);
        preferences.format = c.format;
        chooser.requests.clear();
        exporter.saveAs(*session, [](MarkupSaveFailure) { FAIL(); });
        EXPECT_TRUE(chooser.requests.empty()) << "asked before the picture was rendered";
        ASSERT_TRUE(settle([&] { return !chooser.requests.empty(); }));
        ASSERT_EQ(chooser.requests.size(), 1u);
        const platform::FileChooserRequest& request = chooser.requests.front();
        EXPECT_TRUE(request.saving);
        EXPECT_TRUE(request.canCreateFolders);
        EXPECT_EQ(request.startFolder, folder.path());
        EXPECT_TRUE(request.suggestedName.starts_with("Screenshot 2026-01-01 at "))
            << request.suggestedName;
        EXPECT_TRUE(request.suggestedName.ends_with("." + c.extension)) << request.suggestedName;
        EXPECT_EQ(request.suggestedName.find('/'), std::string::npos);
        EXPECT_EQ(request.saveExtension, c.extension);

        const fs::path chosen = folder.path() / ("chosen." + c.extension);
        chooser.answer({chosen});
        ASSERT_TRUE(settle([&] { return fs::exists(chosen); }));
        // The file appears whole: written atomically.
        const std::string bytes = markupExportFileText(chosen);
        if (c.written.empty())
            EXPECT_EQ(bytes, *session->renderedData());
        else
            EXPECT_TRUE(bytes.starts_with(c.written)) << bytes.substr(0, 40);
    }

    // Cancelled: nothing written, not asked again.
    const auto filesIn = [&] {
        return std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator());
    };
    const auto before = filesIn();
    chooser.requests.clear();
    exporter.saveAs(*session, [](MarkupSaveFailure) { FAIL(); });
    ASSERT_TRUE(settle([&] { return !chooser.requests.empty(); }));
    chooser.answer({});
    main.runPending();
    EXPECT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(filesIn(), before);
}

TEST_F(MarkupExportTest, AFailedSaveSaysWhyAndAsksAgainWithTheSamePicture) {
    const std::string rendered = *session->renderedData();
    std::vector<MarkupSaveFailure> failures;
    exporter.saveAs(*session, [&](MarkupSaveFailure failure) { failures.push_back(failure); });
    // An edit made once Save As was chosen is not part of the picture saved.
    session->add(testing::markupItem(MarkupRectangle{{10, 10, 40, 40}}));
    ASSERT_TRUE(settle([&] { return !chooser.requests.empty(); }));
    // A path below a regular file cannot be written.
    const fs::path blocker = folder.path() / "a file";
    std::ofstream(blocker) << "x";
    const fs::path unwritable = blocker / "picture.png";
    chooser.answer({unwritable});
    ASSERT_TRUE(settle([&] { return !failures.empty(); }));

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures.front().destination, unwritable);
    EXPECT_FALSE(failures.front().reason.empty());
    ASSERT_EQ(chooser.requests.size(), 2u) << "the chooser opens again";
    EXPECT_EQ(chooser.requests.back().startFolder, blocker);
    EXPECT_EQ(chooser.requests.back().suggestedName, "picture.png");

    // The edits made since do not change the picture being saved.
    session->add(testing::markupItem(MarkupLine{{0, 0}, {50, 50}}));
    const fs::path good = folder.path() / "kept.png";
    chooser.answer({good});
    ASSERT_TRUE(settle([&] { return fs::exists(good); }));
    EXPECT_EQ(markupExportFileText(good), rendered);
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(MarkupExportTest, NothingToRenderOpensNoChooserAndALateAnswerIsDropped) {
    makeUnrenderable();
    exporter.saveAs(*session, {});
    // The jobs run in order: once a later copy is answered, the Save As has been dealt with.
    ASSERT_TRUE(copy(exporter));
    EXPECT_TRUE(chooser.requests.empty());
    EXPECT_FALSE(MarkupExport::canShare());

    const auto makeExport = [this] {
        return std::make_unique<MarkupExport>(MarkupExportEnvironment{
            pasteboard, chooser, codec, [this] { return preferences; }, &main});
    };
    session->changeHistory(MarkupHistoryStep::undo);
    auto early = makeExport();
    early->saveAs(*session, {});
    ASSERT_TRUE(settle([&] { return !chooser.requests.empty(); }));
    early.reset();
    const fs::path chosen = folder.path() / "late.png";
    chooser.answer({chosen});
    main.runPending();
    EXPECT_FALSE(fs::exists(chosen));

    // A copy whose export is gone before the main queue hears of it changes nothing.
    const std::int64_t before = pasteboard.changeCount();
    bool answered = false;
    auto gone = makeExport();
    gone->copy(*session, [&](CopyResult) { answered = true; });
    gone.reset();
    main.runPending();
    EXPECT_FALSE(answered);
    EXPECT_EQ(pasteboard.changeCount(), before);
}

}  // namespace
}  // namespace korvane
