#include "capture/screenshots/shelf/screenshot_shelf_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "capture/screenshots/shelf/screenshot_store.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/testing/temp_folder.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/media/picture_codec_sim.h"

namespace korvane {
namespace screenshot_shelf_service_test {

namespace fs = std::filesystem;
using Kind = ScreenshotService::Status::Kind;
using OutcomeKind = ScreenshotShooting::Outcome::Kind;
using Report = ScreenshotReport::Kind;
using platform::PictureCodecSim;

// A shooter whose answers the test gives.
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

    // The display grab answers with a picture of the area's size.
    void answerDisplay() {
        if (!pendingDisplay)
            return;
        const platform::ScreenRect area = areas.back();
        auto done = std::exchange(pendingDisplay, nullptr);
        done(ScreenshotShot{PictureCodecSim::picture({area.width, area.height}), area.width,
                            area.height, 1});
    }
    void answerCapture(Result<Outcome> outcome) {
        auto done = std::exchange(pendingCapture, nullptr);
        done(std::move(outcome));
    }
    void answerShot(std::string png, std::int64_t width = 300, std::int64_t height = 200) {
        answerCapture(
            Outcome{.kind = OutcomeKind::shot, .shot = {std::move(png), width, height, 2}});
    }

    std::vector<ScreenshotMode> captures;
    std::vector<platform::ScreenRect> areas;
    std::vector<std::uint32_t> leftOut;
    int cancels = 0;
    CaptureDone pendingCapture;
    DisplayDone pendingDisplay;
};

// The bytes of a PNG's signature and header chunk: enough for a picture's size to be read.
std::string pngOfSize(std::uint32_t width, std::uint32_t height) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    const auto put32 = [&](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            png += static_cast<char>((value >> shift) & 0xff);
    };
    put32(13);
    png += "IHDR";
    put32(width);
    put32(height);
    png += std::string("\x08\x06\x00\x00\x00", 5);
    put32(0);
    return png;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes each capture step the service tells into `hooks` by its name.
class CaptureObserverLog final : public ScreenshotCaptureObserver {
public:
    explicit CaptureObserverLog(std::vector<std::string>& hooks) : hooks_(hooks) {}
    void willCapture(ScreenshotMode) override { hooks_.push_back("willCapture"); }
    void didCapture() override { hooks_.push_back("didCapture"); }
    void didEndWithoutPicture() override { hooks_.push_back("didEndWithoutPicture"); }

private:
    std::vector<std::string>& hooks_;
};

class ScreenshotShelfServiceTest : public ::testing::Test {
protected:
    ScreenshotShelfServiceTest() { service = makeService(store); }

    std::unique_ptr<ScreenshotShelfService> makeService(ScreenshotStore& shelfStore) {
        auto made = std::make_unique<ScreenshotShelfService>(
            ScreenshotEnvironment{
                .shooter = shooter,
                .store = shelfStore,
                .hasPermission = [this] { return permitted; },
                .requestPermission = [this] { return ++permissionRequests, false; },
                .preferences = [this] { return preferences; },
                .pointerDisplay = [this] { return display; },
                .pasteboard = pasteboard,
                .canPostKeys = [this] { return canPostKeys; },
                .postPaste = [this] { ++pastes; },
                .playShutter = [this] { ++shutters; },
                .readText =
                    [this](std::string png, std::function<void(std::optional<std::string>)> done) {
                        textRequests.push_back(std::move(png));
                        pendingText.push_back(std::move(done));
                    },
                .recycle =
                    [this](const ScreenshotEnvironment::Files& files) {
                        recycled.insert(recycled.end(), files.begin(), files.end());
                    },
                .reveal =
                    [this](const ScreenshotEnvironment::Files& files) {
                        revealed.insert(revealed.end(), files.begin(), files.end());
                    },
                .saveChooser = chooser,
                .temporaryFolder = [this]() -> Result<fs::path> {
                    if (!temporaryWorks)
                        return fail("unavailable", "no private folder");
                    return temporary.path();
                },
                .now = [this] { return mainQueue.now(); },
                .sleep =
                    [this](Duration delay, std::function<void()> then) {
                        return mainQueue.after(delay, std::move(then));
                    },
            },
            codec, pictureWork, mainQueue);
        made->captureObserver = &observer;
        made->report = [this](const ScreenshotReport& report) { reports.push_back(report); };
        return made;
    }

    // Lets the thumbnails be made and the store's queue write and read, and their answers come.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            shooter.answerDisplay();
            pictureWork.runAll();
            mainQueue.runPending();
            ASSERT_TRUE(store.waitForQueuedWorkForTest(korvane::testing::kEventDeadline));
            mainQueue.runPending();
        }
    }
    ScreenshotRecord takeArea(const std::string& png = PictureCodecSim::picture({300, 200})) {
        service->take(ScreenshotMode::selection, std::nullopt);
        shooter.answerShot(png);
        settle();
        return service->record(lastShownId()).value();
    }
    Uuid lastShownId() const {
        const auto& shown = std::get<ScreenshotPreview::Picture>(service->preview.get()->value);
        return shown.record.id;
    }
    std::vector<Report> reportKinds() const {
        std::vector<Report> kinds;
        for (const ScreenshotReport& report : reports)
            kinds.push_back(report.kind);
        return kinds;
    }

    PictureCodecSim codec;
    ManualExecutor pictureWork;
    ManualScheduler mainQueue;
    FakeShooter shooter;
    platform::PasteboardSim pasteboard;
    platform::FileChooserSim chooser;
    korvane::testing::TempFolder folder;
    korvane::testing::TempFolder temporary;
    ScreenshotStore store{folder.path() / ScreenshotStore::kFolderName, mainQueue};
    ScreenshotPreferences preferences{.copiesToClipboard = true,
                                      .savesToFolder = true,
                                      .folder = folder.path() / "Pictures",
                                      .format = ScreenshotFileFormat::png,
                                      .windowShadow = true,
                                      .keepsRecents = true};
    std::optional<ScreenshotDisplay> display = ScreenshotDisplay{
        1, {.frame = {1440, 0, 1920, 1080}, .visibleFrame = {1440, 0, 1920, 1080}}};
    bool permitted = true;
    bool canPostKeys = true;
    bool temporaryWorks = true;
    int permissionRequests = 0;
    int pastes = 0;
    int shutters = 0;
    std::vector<std::string> textRequests;
    std::vector<std::function<void(std::optional<std::string>)>> pendingText;
    std::vector<fs::path> recycled;
    std::vector<fs::path> revealed;
    std::vector<std::string> hooks;
    CaptureObserverLog observer{hooks};
    std::vector<ScreenshotReport> reports;
    std::unique_ptr<ScreenshotShelfService> service;
};

TEST_F(ScreenshotShelfServiceTest, AScreenIsTakenCopiedSavedAndKeptOnTheShelf) {
    service->windowsToLeaveOut = [] { return std::vector<std::uint32_t>{42}; };
    service->take(ScreenshotMode::screen, std::nullopt);
    EXPECT_EQ(service->status.get().kind, Kind::capturing);
    settle();

    EXPECT_EQ(hooks, (std::vector<std::string>{"willCapture", "didCapture"}));
    EXPECT_EQ(service->status.get().kind, Kind::idle);
    EXPECT_EQ(shooter.areas, (std::vector<platform::ScreenRect>{{1440, 0, 1920, 1080}}));
    EXPECT_EQ(shooter.leftOut, (std::vector<std::uint32_t>{42}));
    EXPECT_EQ(shutters, 1);
    ASSERT_EQ(service->shelf.get().records.size(), 1u);
    const ScreenshotRecord record = service->shelf.get().records.front();
    EXPECT_EQ(record.mode, ScreenshotMode::screen);
    EXPECT_EQ(record.pixelWidth, 1920);
    EXPECT_EQ(service->preview.get(), ScreenshotPreview{ScreenshotPreview::Picture{record}});
    EXPECT_EQ(service->displayUnderPointer(), 1u);

    const std::string picture = PictureCodecSim::picture({1920, 1080});
    EXPECT_EQ(pasteboard.data("image/png"), picture);
    EXPECT_EQ(pasteboard.data(ScreenshotShelfService::kPasteboardSourceType), "app.korvane");
    EXPECT_TRUE(service->isOnPasteboard(record.id));
    ASSERT_TRUE(record.savedPath);
    EXPECT_EQ(fs::path(*record.savedPath).parent_path(), preferences.folder);
    EXPECT_EQ(readFile(*record.savedPath), picture);
    EXPECT_TRUE(service->cachedThumbnail(record.id));
    EXPECT_TRUE(reports.empty());

    std::optional<ScreenshotPicture> loaded;
    service->loadPicture(record, [&](std::optional<ScreenshotPicture> p) { loaded = p; });
    settle();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(std::string(loaded->png.begin(), loaded->png.end()), picture);
}

TEST_F(ScreenshotShelfServiceTest, AWholeScreenCountsDownOnceAndTheShortcutAgainStopsIt) {
    const WallTime start = mainQueue.now();
    service->take(ScreenshotMode::screen, ScreenshotDelay::three);
    EXPECT_EQ(service->status.get().kind, Kind::countingDown);
    EXPECT_EQ(service->status.get().endsAt, start + std::chrono::seconds(3));
    EXPECT_EQ(service->stripState.get(), ScreenshotStripState{start + std::chrono::seconds(3)});
    mainQueue.advanceBy(seconds(3));
    EXPECT_EQ(service->stripState.get(), std::nullopt);
    settle();
    EXPECT_EQ(shooter.areas.size(), 1u);
    EXPECT_EQ(hooks, (std::vector<std::string>{"willCapture", "didCapture"}));

    hooks.clear();
    service->take(ScreenshotMode::screen, ScreenshotDelay::five);
    mainQueue.advanceBy(seconds(4));
    service->take(ScreenshotMode::screen, ScreenshotDelay::five);
    EXPECT_EQ(service->status.get().kind, Kind::idle);
    EXPECT_EQ(service->stripState.get(), std::nullopt);
    mainQueue.advanceBy(seconds(5));
    settle();
    EXPECT_EQ(shooter.areas.size(), 1u);
    EXPECT_EQ(hooks, (std::vector<std::string>{"willCapture", "didEndWithoutPicture"}));

    // A delay given with an area is ignored.
    service->take(ScreenshotMode::selection, ScreenshotDelay::five);
    EXPECT_EQ(shooter.captures, std::vector{ScreenshotMode::selection});
}

TEST_F(ScreenshotShelfServiceTest, TheToolsOutcomeDecidesWhatFollows) {
    service->take(ScreenshotMode::window, std::nullopt);
    EXPECT_EQ(shooter.captures, std::vector{ScreenshotMode::window});
    shooter.answerCapture(ScreenshotShooting::Outcome{.kind = OutcomeKind::cancelled});
    EXPECT_EQ(hooks, (std::vector<std::string>{"willCapture", "didEndWithoutPicture"}));
    EXPECT_EQ(shutters, 0);

    hooks.clear();
    service->take(ScreenshotMode::selection, std::nullopt);
    shooter.answerCapture(ScreenshotShooting::Outcome{.kind = OutcomeKind::copiedBySystem});
    EXPECT_EQ(hooks, (std::vector<std::string>{"willCapture", "didEndWithoutPicture"}));
    EXPECT_EQ(shutters, 1);
    EXPECT_EQ(reportKinds(), std::vector{Report::copiedBySystem});

    hooks.clear();
    service->take(ScreenshotMode::selection, std::nullopt);
    shooter.answerCapture(fail("childProcess.launchFailed", "no tool"));
    EXPECT_EQ(service->preview.get(),
              ScreenshotPreview{ScreenshotPreview::Failure{ScreenshotFailure::failed}});
    EXPECT_EQ(hooks, (std::vector<std::string>{"willCapture", "didCapture"}));
    EXPECT_EQ(service->status.get().kind, Kind::idle);
    EXPECT_TRUE(service->shelf.get().records.empty());

    // Without the permission nothing is captured and the failure shows.
    hooks.clear();
    permitted = false;
    service->take(ScreenshotMode::screen, std::nullopt);
    EXPECT_EQ(permissionRequests, 1);
    EXPECT_EQ(service->preview.get(),
              ScreenshotPreview{ScreenshotPreview::Failure{ScreenshotFailure::permission}});
    EXPECT_EQ(hooks, std::vector<std::string>{"didCapture"});
    EXPECT_TRUE(shooter.areas.empty());
}

TEST_F(ScreenshotShelfServiceTest, ACancelledOrSupersededRunChangesNothingWhenItsAnswerComes) {
    service->take(ScreenshotMode::selection, std::nullopt);
    hooks.clear();
    service->cancel();
    EXPECT_EQ(shooter.cancels, 1);
    EXPECT_EQ(service->status.get().kind, Kind::idle);
    shooter.answerShot("late");
    settle();
    EXPECT_TRUE(service->shelf.get().records.empty());
    EXPECT_TRUE(hooks.empty());
    EXPECT_FALSE(service->preview.get().has_value());

    // A text capture cancelled while its text is read: the late text is dropped.
    service->take(ScreenshotMode::text, std::nullopt);
    shooter.answerShot("text-png");
    EXPECT_EQ(service->status.get().kind, Kind::reading);
    service->cancel();  // ignored while reading
    EXPECT_EQ(service->status.get().kind, Kind::reading);
    service.reset();
    pendingText.front()(std::string("late text"));
    EXPECT_EQ(pasteboard.data("text/plain;charset=utf-8"), std::nullopt);
}

TEST_F(ScreenshotShelfServiceTest, TextModeCopiesTheTextAndKeepsNoPicture) {
    service->take(ScreenshotMode::text, std::nullopt);
    shooter.answerShot("text-png");
    EXPECT_EQ(textRequests, std::vector<std::string>{"text-png"});
    pendingText[0](std::string("Hello\nWorld"));
    EXPECT_EQ(service->status.get().kind, Kind::idle);
    EXPECT_EQ(service->preview.get(), ScreenshotPreview{ScreenshotPreview::Text{"Hello\nWorld"}});
    EXPECT_EQ(pasteboard.data("text/plain;charset=utf-8"), "Hello\nWorld");
    EXPECT_TRUE(service->shelf.get().records.empty());

    const std::int64_t before = pasteboard.changeCount();
    service->take(ScreenshotMode::text, std::nullopt);
    shooter.answerShot("blank-png");
    pendingText[1](std::nullopt);
    EXPECT_EQ(service->preview.get(), ScreenshotPreview{ScreenshotPreview::NoText{}});
    EXPECT_EQ(pasteboard.changeCount(), before);
    EXPECT_TRUE(reports.empty());
}

TEST_F(ScreenshotShelfServiceTest, ALoosePictureWorksUntilTheNextKeptOneAndTakesItsThumbnail) {
    preferences.keepsRecents = false;
    preferences.savesToFolder = false;
    const std::string loosePng = PictureCodecSim::picture({30, 20});
    const ScreenshotRecord loose = takeArea(loosePng);
    EXPECT_TRUE(service->shelf.get().records.empty());
    EXPECT_TRUE(service->cachedThumbnail(loose.id));
    std::optional<ScreenshotPicture> picture;
    service->loadPicture(loose, [&](std::optional<ScreenshotPicture> p) { picture = p; });
    ASSERT_TRUE(picture);
    pasteboard.write({{"text/plain", "other"}});
    service->copy(loose.id);
    EXPECT_EQ(pasteboard.data("image/png"), loosePng);
    const std::optional<fs::path> file = service->fileURL(loose.id);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->parent_path(), temporary.path() / "Korvane Screenshots" / loose.id.toString());
    EXPECT_EQ(readFile(*file), loosePng);
    // After markup the file to drag out holds the edited picture.
    const std::string edited = pngOfSize(60, 40);
    service->replacePicture(loose.id, edited);
    settle();
    EXPECT_EQ(service->fileURL(loose.id), file);
    EXPECT_EQ(readFile(*file), edited);

    preferences.keepsRecents = true;
    const ScreenshotRecord kept = takeArea();
    EXPECT_FALSE(service->record(loose.id));
    EXPECT_FALSE(service->cachedThumbnail(loose.id));
    EXPECT_TRUE(service->cachedThumbnail(kept.id));
    EXPECT_FALSE(fs::exists(*file)) << "the loose picture's temporary copy stayed";
}

TEST_F(ScreenshotShelfServiceTest, ALoosePictureThatCannotBeWrittenGivesNoFile) {
    preferences.keepsRecents = false;
    preferences.savesToFolder = false;
    const ScreenshotRecord loose = takeArea();
    temporaryWorks = false;
    EXPECT_EQ(service->fileURL(loose.id), std::nullopt);
}

TEST_F(ScreenshotShelfServiceTest, TheOldestPictureFallsOffTheShelfWithItsFilesAndThumbnail) {
    preferences.savesToFolder = false;
    std::vector<ScreenshotRecord> taken;
    for (std::size_t i = 0; i < ScreenshotShelf::limit + 1; ++i) {
        taken.push_back(takeArea(PictureCodecSim::picture({300 + static_cast<int>(i), 200})));
        mainQueue.advanceBy(seconds(1));
    }
    EXPECT_EQ(service->shelf.get().records.size(), ScreenshotShelf::limit);
    EXPECT_FALSE(service->record(taken.front().id));
    EXPECT_FALSE(service->cachedThumbnail(taken.front().id));
    EXPECT_FALSE(fs::exists(store.folder() / taken.front().id.toString()));
    EXPECT_TRUE(service->cachedThumbnail(taken.back().id));
}

TEST_F(ScreenshotShelfServiceTest, SavingNumbersTakenNamesAndASavedPictureIsShownInstead) {
    preferences.savesToFolder = false;
    const ScreenshotRecord record = takeArea("area-png");
    const std::string base = fs::path(record.fileName).stem().string();
    fs::create_directories(preferences.folder);
    std::ofstream(preferences.folder / (base + ".png")) << "user's own";
    std::ofstream(preferences.folder / (base + " 2.png")) << "user's own too";

    service->save(record.id);
    settle();
    const ScreenshotRecord saved = service->record(record.id).value();
    EXPECT_EQ(saved.savedPath, (preferences.folder / (base + " 3.png")).string());
    EXPECT_EQ(readFile(preferences.folder / (base + ".png")), "user's own");
    EXPECT_EQ(readFile(*saved.savedPath), "area-png");
    EXPECT_EQ(reports.back(), (ScreenshotReport{.kind = Report::saved, .folder = "Pictures"}));

    service->save(record.id);
    settle();
    EXPECT_EQ(revealed, std::vector<fs::path>{*saved.savedPath});

    // A folder that cannot be made: the report says the save failed and nothing is recorded.
    const ScreenshotRecord other = takeArea("other-png");
    preferences.folder = folder.path() / "Pictures" / (base + ".png") / "below a file";
    service->save(other.id);
    settle();
    EXPECT_EQ(reportKinds().back(), Report::saveFailed);
    EXPECT_FALSE(service->record(other.id)->savedPath);
}

TEST_F(ScreenshotShelfServiceTest, SaveAsWritesWhereTheUserChose) {
    preferences.savesToFolder = false;
    preferences.format = ScreenshotFileFormat::jpeg;
    const ScreenshotRecord record = takeArea(PictureCodecSim::picture({300, 200}));
    service->saveAs(record.id);
    settle();
    ASSERT_EQ(chooser.requests.size(), 1u);
    const platform::FileChooserRequest& request = chooser.requests.front();
    EXPECT_TRUE(request.saving);
    EXPECT_TRUE(request.canCreateFolders);
    EXPECT_EQ(request.startFolder, preferences.folder);
    EXPECT_EQ(request.suggestedName, fs::path(record.fileName).stem().string() + ".jpg");
    EXPECT_EQ(request.saveExtension, "jpg");
    const fs::path chosen = folder.path() / "chosen.jpg";
    chooser.answer({chosen});
    EXPECT_FALSE(fs::exists(chosen)) << "written on the main thread";
    settle();
    EXPECT_TRUE(readFile(chosen).starts_with("sim-jpeg 300x200"));
    EXPECT_EQ(service->record(record.id)->savedPath, chosen.string());

    // Cancelled: nothing; a place that cannot be written: the failure is reported and the
    // record keeps its saved copy.
    service->saveAs(record.id);
    settle();
    chooser.answer({});
    EXPECT_TRUE(reports.empty());
    service->saveAs(record.id);
    settle();
    chooser.answer({chosen / "below a file.jpg"});
    settle();
    EXPECT_EQ(reportKinds(), std::vector{Report::saveFailed});
    EXPECT_EQ(service->record(record.id)->savedPath, chosen.string());
}

TEST_F(ScreenshotShelfServiceTest, PastingCopiesAndPostsTheKeyOnlyWhereAllowed) {
    const ScreenshotRecord record = takeArea();
    bool pasted = false;
    service->paste(record.id, [&](bool answer) { pasted = answer; });
    settle();
    EXPECT_TRUE(pasted);
    EXPECT_EQ(pastes, 1);

    canPostKeys = false;
    service->paste(record.id, [&](bool answer) { pasted = answer; });
    settle();
    EXPECT_FALSE(pasted);
    EXPECT_EQ(pastes, 1);
    EXPECT_EQ(reportKinds(), std::vector{Report::copiedWithoutPaste});

    service->paste(Uuid::random(), [&](bool answer) { pasted = answer; });
    EXPECT_EQ(reportKinds().back(), Report::unavailable);
}

TEST_F(ScreenshotShelfServiceTest, CopyTextReadsOnceAtATimeAndReportsWhatItFound) {
    const ScreenshotRecord record = takeArea("words-png");
    service->copyText(record.id);
    settle();
    EXPECT_EQ(service->readingText.get(), std::vector{record.id});
    service->copyText(record.id);
    settle();
    EXPECT_EQ(textRequests.size(), 1u);
    pendingText[0](std::string("words"));
    EXPECT_TRUE(service->readingText.get().empty());
    EXPECT_EQ(pasteboard.data("text/plain;charset=utf-8"), "words");
    EXPECT_FALSE(service->isOnPasteboard(record.id));

    service->copyText(record.id);
    settle();
    pendingText[1](std::nullopt);
    EXPECT_EQ(reportKinds(), (std::vector{Report::textCopied, Report::noText}));
}

TEST_F(ScreenshotShelfServiceTest, DeletingTrashesTheSavedCopyOnlyWhileItIsTheOneWritten) {
    const ScreenshotRecord first = takeArea("first");
    mainQueue.advanceBy(seconds(2));
    const ScreenshotRecord second = takeArea("second");
    ASSERT_TRUE(first.savedPath && second.savedPath);

    service->deleteScreenshot(second.id);
    settle();
    EXPECT_EQ(recycled, std::vector<fs::path>{*second.savedPath});
    EXPECT_FALSE(service->preview.get().has_value());
    EXPECT_FALSE(service->cachedThumbnail(second.id));
    EXPECT_EQ(reportKinds(), std::vector{Report::deleted});

    // The user put another file in the saved copy's place: it stays.
    fs::remove(*first.savedPath);
    std::ofstream(*first.savedPath) << "the user's own picture";
    service->deleteScreenshot(first.id);
    settle();
    EXPECT_EQ(recycled.size(), 1u);
    EXPECT_TRUE(service->shelf.get().records.empty());

    service->deleteScreenshot(Uuid::random());
    EXPECT_EQ(reportKinds().size(), 2u);
}

TEST_F(ScreenshotShelfServiceTest, AReplacedPictureFollowsIntoItsSavedCopyAndTheClipboard) {
    const ScreenshotRecord record = takeArea("original");
    const std::string edited = pngOfSize(640, 480);
    service->replacePicture(record.id, edited);
    settle();
    const ScreenshotRecord replaced = service->record(record.id).value();
    EXPECT_EQ(replaced.revision, 1);
    EXPECT_EQ(replaced.pixelWidth, 640);
    EXPECT_EQ(readFile(*replaced.savedPath), edited);
    EXPECT_EQ(pasteboard.data("image/png"), edited);
    std::optional<ScreenshotPicture> stored;
    service->loadPicture(replaced, [&](std::optional<ScreenshotPicture> p) { stored = p; });
    settle();
    ASSERT_TRUE(stored);
    EXPECT_EQ(std::string(stored->png.begin(), stored->png.end()), edited);

    // Once the user replaced the saved copy, a later edit leaves it alone.
    fs::remove(*replaced.savedPath);
    std::ofstream(*replaced.savedPath) << "the user's own";
    service->replacePicture(record.id, pngOfSize(320, 240));
    settle();
    EXPECT_EQ(readFile(*replaced.savedPath), "the user's own");
    // Bytes that are no picture change nothing.
    service->replacePicture(record.id, "junk");
    EXPECT_EQ(service->record(record.id)->revision, 2);
}

std::size_t filesIn(const fs::path& folder) {
    std::error_code error;
    return fs::exists(folder, error)
               ? static_cast<std::size_t>(
                     std::distance(fs::directory_iterator(folder), fs::directory_iterator()))
               : 0;
}

TEST_F(ScreenshotShelfServiceTest, SavedCopiesAreWrittenOnThePictureQueueInTheOrderAsked) {
    // A new picture's saved copy: nothing is written until the picture queue runs.
    service->take(ScreenshotMode::selection, std::nullopt);
    shooter.answerShot("first");
    EXPECT_EQ(filesIn(preferences.folder), 0u);
    EXPECT_EQ(pictureWork.queuedCount(), 1u);
    settle();
    const ScreenshotRecord first = service->record(lastShownId()).value();
    ASSERT_TRUE(first.savedPath);
    EXPECT_EQ(readFile(*first.savedPath), "first");

    // Save pressed twice while the first save is on its way writes one copy.
    preferences.savesToFolder = false;
    mainQueue.advanceBy(seconds(2));
    const ScreenshotRecord second = takeArea("second");
    service->save(second.id);
    service->save(second.id);
    settle();
    EXPECT_EQ(filesIn(preferences.folder), 2u);
    EXPECT_EQ(reportKinds(), std::vector{Report::saved});
    const std::optional<std::string> secondPath = service->record(second.id)->savedPath;
    ASSERT_TRUE(secondPath);

    // An edit and a delete asked one after the other: the delete checks the saved copy after the
    // rewrite, so the copy it finds is still the one this service wrote.
    service->replacePicture(second.id, pngOfSize(64, 48));
    service->deleteScreenshot(second.id);
    settle();
    EXPECT_EQ(recycled, std::vector<fs::path>{*secondPath});
    EXPECT_EQ(readFile(*secondPath), pngOfSize(64, 48));
}

TEST_F(ScreenshotShelfServiceTest, APictureDeletedWhileItsCopyIsWrittenTrashesTheCopy) {
    service->take(ScreenshotMode::selection, std::nullopt);
    shooter.answerShot("deleted at once");
    ASSERT_EQ(service->shelf.get().records.size(), 1u);
    service->deleteScreenshot(service->shelf.get().records.front().id);
    settle();
    ASSERT_EQ(recycled.size(), 1u);
    EXPECT_EQ(recycled.front().parent_path(), preferences.folder);
    EXPECT_EQ(readFile(recycled.front()), "deleted at once");
}

TEST_F(ScreenshotShelfServiceTest, AnAnswerOfThePictureQueueAfterTheServiceIsGoneDoesNothing) {
    preferences.savesToFolder = false;
    const ScreenshotRecord record = takeArea("kept");
    service->save(record.id);
    ASSERT_TRUE(store.waitForQueuedWorkForTest(korvane::testing::kEventDeadline));
    mainQueue.runPending();
    ASSERT_EQ(pictureWork.queuedCount(), 1u);
    service.reset();
    pictureWork.runAll();
    mainQueue.runPending();
    // The write itself went ahead; the gone service was told nothing.
    EXPECT_EQ(filesIn(preferences.folder), 1u);
    EXPECT_TRUE(reports.empty());
}

TEST_F(ScreenshotShelfServiceTest, TheShelfIsKeptInTheStoreAcrossRuns) {
    preferences.savesToFolder = false;
    const ScreenshotRecord a = takeArea("a");
    mainQueue.advanceBy(seconds(1));
    const ScreenshotRecord b = takeArea("b");
    mainQueue.advanceBy(seconds(1));
    const ScreenshotRecord c = takeArea("c");
    service->deleteScreenshot(a.id);
    settle();

    ScreenshotStore reopened{store.folder(), mainQueue};
    std::unique_ptr<ScreenshotShelfService> next = makeService(reopened);
    EXPECT_FALSE(next->isLoaded);
    next->loadIfNeeded();
    EXPECT_EQ(next->shelf.get().records, (std::vector{c, b}));
    service->clearShelf();
    settle();
    EXPECT_TRUE(service->shelf.get().records.empty());
    EXPECT_TRUE(ScreenshotStore(store.folder(), mainQueue).load().empty());
}

}  // namespace screenshot_shelf_service_test
}  // namespace korvane
