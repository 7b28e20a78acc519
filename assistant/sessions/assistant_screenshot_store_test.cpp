#include "assistant/sessions/assistant_screenshot_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/files/atomic_file.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/log_capture.h"
#include "core/testing/temp_folder.h"
#include "platform/sim/media/picture_codec_sim.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using platform::PictureCodecSim;
using platform::PictureSize;
using AssistantScreenshotSource = AssistantScreenshot::Source;

constexpr std::uint64_t kCap = AssistantScreenshotStore::kSizeCap;

AssistantScreenshot picture(std::string bytes,
                            ScreenshotArchiveFormat format = ScreenshotArchiveFormat::png,
                            double scale = 2,
                            AssistantScreenshotSource source = AssistantScreenshotSource::screen) {
    return {.id = Uuid::random(),
            .archiveData = std::move(bytes),
            .archiveFormat = format,
            .captureScale = scale,
            .source = source};
}

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

WallTime daysAgo(int days) {
    return std::chrono::time_point_cast<WallTime::duration>(std::chrono::system_clock::now()) -
           std::chrono::hours(24 * days);
}

class AssistantScreenshotStoreTest : public ::testing::Test {
protected:
    fs::path folder() const { return root.path() / "Korvane" / "assistant-screenshots"; }

    AssistantScreenshotStore makeStore() {
        return AssistantScreenshotStore(folder(), codec, decodeQueue, mainQueue);
    }

    // A sparse file of `size` bytes, last modified at `modified`.
    fs::path placeFile(const std::string& name, std::uint64_t size, WallTime modified) {
        fs::create_directories(folder());
        const fs::path path = folder() / name;
        std::ofstream(path, std::ios::binary).put('x');
        fs::resize_file(path, size);
        fs::last_write_time(path, std::chrono::file_clock::from_sys(modified));
        return path;
    }

    // Restores `id`, running the decoding queue and then the main queue.
    std::optional<AssistantScreenshot> restore(AssistantScreenshotStore& store, Uuid id,
                                               WallTime capturedAt) {
        std::optional<std::optional<AssistantScreenshot>> answer;
        store.loadScreenshot(id, capturedAt, [&](std::optional<AssistantScreenshot> restored) {
            answer = std::move(restored);
        });
        decodeQueue.runAll();
        EXPECT_FALSE(answer.has_value()) << "the answer comes on the main queue";
        mainQueue.runPending();
        EXPECT_TRUE(answer.has_value()) << "every restore answers";
        return answer.value_or(std::nullopt);
    }

    testing::TempFolder root;
    PictureCodecSim codec;
    ManualExecutor decodeQueue;
    ManualScheduler mainQueue;
};

TEST_F(AssistantScreenshotStoreTest, FileNamesCarryScaleSourceAndFormat) {
    struct Case {
        double scale;
        AssistantScreenshotSource source;
        ScreenshotArchiveFormat format;
        std::string suffix;
    };
    const Case cases[] = {
        {2, AssistantScreenshotSource::screen, ScreenshotArchiveFormat::jpeg, "@2x.jpg"},
        {2, AssistantScreenshotSource::screen, ScreenshotArchiveFormat::heic, "@2x.heic"},
        {1.5, AssistantScreenshotSource::imported, ScreenshotArchiveFormat::heic,
         "@1.5x~imported.heic"},
        {1, AssistantScreenshotSource::imported, ScreenshotArchiveFormat::png, "@1x~imported.png"},
        {1.25, AssistantScreenshotSource::screen, ScreenshotArchiveFormat::png, "@1.25x.png"},
        {1.25, AssistantScreenshotSource::screen, ScreenshotArchiveFormat::jpeg, "@1.25x.jpg"},
        {0.333, AssistantScreenshotSource::screen, ScreenshotArchiveFormat::png, "@0.33x.png"},
    };
    for (const Case& c : cases) {
        const AssistantScreenshot shot = picture("bytes", c.format, c.scale, c.source);
        EXPECT_EQ(AssistantScreenshotStore::fileName(shot), shot.id.toString() + c.suffix);
        const auto parsed = AssistantScreenshot::parseFileName(AssistantScreenshotStore::fileName(shot));
        ASSERT_TRUE(parsed) << c.suffix;
        EXPECT_EQ(parsed->id, shot.id);
        EXPECT_EQ(parsed->format, c.format);
        EXPECT_EQ(parsed->source, c.source);
    }
}

TEST_F(AssistantScreenshotStoreTest, StoresEachPictureOnceByteForByte) {
    AssistantScreenshotStore store = makeStore();
    EXPECT_FALSE(fs::exists(folder())) << "making the store changes nothing on disk";

    const std::string bytes("\x89PNG\r\n\x1a\n\0\xff", 10);
    AssistantScreenshot shot = picture(bytes, ScreenshotArchiveFormat::jpeg, 2);
    store.store(shot);
    const fs::path file = folder() / (shot.id.toString() + "@2x.jpg");
    EXPECT_EQ(contents(file), bytes);
    EXPECT_EQ(store.stored().at(shot.id), file);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    const std::size_t listings = store.folderListingsForTest();
    shot.archiveData = "other bytes";
    shot.captureScale = 1;
    store.store(shot);
    EXPECT_EQ(store.folderListingsForTest(), listings) << "nor trimmed for again";
    EXPECT_EQ(namesIn(folder()), std::vector<std::string>{file.filename().string()})
        << "a known id is never written again";
    EXPECT_EQ(contents(file), bytes);

    AssistantScreenshotStore again = makeStore();
    EXPECT_EQ(again.stored(), store.stored()) << "the next launch finds the file";
}

TEST_F(AssistantScreenshotStoreTest, StoringListsTheFolderOncePerPicture) {
    AssistantScreenshotStore store = makeStore();
    const std::size_t before = store.folderListingsForTest();
    for (int i = 0; i < 5; ++i) store.store(picture("p"));
    EXPECT_EQ(store.folderListingsForTest() - before, 5u);
}

TEST_F(AssistantScreenshotStoreTest, AFailedWriteRecordsNothingAndIsLogged) {
    testing::LogCapture logs("Assistant");
    AssistantScreenshotStore store = makeStore();
    const AssistantScreenshot shot = picture("secret pixels", ScreenshotArchiveFormat::png, 1);
    // A non-empty folder where the file goes makes the rename fail, even for root.
    const std::string name = shot.id.toString() + "@1x.png";
    const fs::path blocker = folder() / name;
    fs::create_directories(blocker / "inside");
    const std::size_t listings = store.folderListingsForTest();
    store.store(shot);
    EXPECT_FALSE(store.stored().contains(shot.id));
    EXPECT_TRUE(fs::is_directory(blocker / "inside"));
    EXPECT_EQ(store.folderListingsForTest(), listings) << "nothing new to trim for";

    const auto lines = logs.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_EQ(lines[0].subsystem, "app.korvane");
    EXPECT_EQ(lines[0].message, "Screenshot file " + name + " not written (13 bytes): io <private>");
    EXPECT_EQ(lines[0].message.find("secret pixels"), std::string::npos);

    // Once the way is clear the same picture is written after all.
    fs::remove_all(blocker);
    store.store(shot);
    EXPECT_EQ(contents(blocker), "secret pixels");
    EXPECT_EQ(logs.lines().size(), 1u) << "a good write logs nothing";
}

TEST_F(AssistantScreenshotStoreTest, ScanReadsPlainAndCurrentNamesAndIgnoresTheRest) {
    const Uuid plain = Uuid::random(), current = Uuid::random(), imported = Uuid::random();
    const std::string ignored[] = {
        Uuid::random().toString() + "@0x.png",      // zero scale
        Uuid::random().toString() + "@abcx.png",    // not a number
        Uuid::random().toString() + "@2.png",       // no scale mark
        Uuid::random().toString() + "@-1x.png",     // not above 0
        Uuid::random().toString() + "@2x.gif",      // other extension
        Uuid::random().toString(),                  // no extension
        "not-a-uuid@2x.png",
        "." + Uuid::random().toString() + "@2x.png",  // hidden
    };
    for (const std::string& name : ignored) placeFile(name, 10, daysAgo(1));
    const fs::path plainFile = placeFile(plain.toString() + ".PNG", 10, daysAgo(1));
    const fs::path currentFile = placeFile(current.toString() + "@1.5x~other.HEIF", 10, daysAgo(1));
    const fs::path importedFile = placeFile(imported.toString() + "@3x~imported.jpeg", 10, daysAgo(1));

    const auto files = AssistantScreenshotStore::scan(folder());
    EXPECT_EQ(files, (AssistantScreenshotStore::StoredFiles{
                         {plain, plainFile}, {current, currentFile}, {imported, importedFile}}));

    using Parsed = AssistantScreenshot::FileName;
    EXPECT_EQ(AssistantScreenshot::parseFileName(plainFile.filename().string()),
              (Parsed{plain, 1, ScreenshotArchiveFormat::png, AssistantScreenshotSource::screen}));
    EXPECT_EQ(
        AssistantScreenshot::parseFileName(currentFile.filename().string()),
        (Parsed{current, 1.5, ScreenshotArchiveFormat::heic, AssistantScreenshotSource::screen}));
    EXPECT_EQ(
        AssistantScreenshot::parseFileName(importedFile.filename().string()),
        (Parsed{imported, 3, ScreenshotArchiveFormat::jpeg, AssistantScreenshotSource::imported}));
    EXPECT_EQ(AssistantScreenshotStore::scan(root.path() / "missing"),
              AssistantScreenshotStore::StoredFiles{});
}

TEST_F(AssistantScreenshotStoreTest, ScanKeepsTheLastListedFileOfAnId) {
    const Uuid id = Uuid::random();
    placeFile(id.toString() + "@1x.png", 10, daysAgo(1));
    placeFile(id.toString() + "@2x.png", 10, daysAgo(1));
    fs::path last;
    for (const auto& entry : fs::directory_iterator(folder())) last = entry.path();
    EXPECT_EQ(AssistantScreenshotStore::scan(folder()).at(id), last);
}

TEST_F(AssistantScreenshotStoreTest, TrimDeletesOldestFirstOnlyAboveTheCap) {
    // The old files and the new picture's 10 or 11 bytes make exactly the cap, or one byte more.
    for (const std::uint64_t newBytes : {10u, 11u}) {
        SCOPED_TRACE(newBytes);
        fs::remove_all(folder());
        const Uuid oldest = Uuid::random(), older = Uuid::random();
        const fs::path oldestFile = placeFile(oldest.toString() + "@2x.png", 1000, daysAgo(3));
        const fs::path olderFile =
            placeFile(older.toString() + "@2x.png", kCap - 1000 - 10, daysAgo(2));
        AssistantScreenshotStore store = makeStore();
        const AssistantScreenshot shot = picture(std::string(newBytes, 'n'));
        store.store(shot);

        const bool over = newBytes == 11;
        EXPECT_EQ(fs::exists(oldestFile), !over);
        EXPECT_EQ(store.stored().contains(oldest), !over) << "a deleted file's id is forgotten";
        EXPECT_TRUE(fs::exists(olderFile)) << "trimming stops once at or below the cap";
        EXPECT_TRUE(store.stored().contains(older));
        EXPECT_TRUE(store.stored().contains(shot.id));
    }
}

TEST_F(AssistantScreenshotStoreTest, FilesWhoseNamesDoNotReadCountAndGoWhenOldest) {
    const fs::path notes = placeFile("notes.txt", 1000, daysAgo(3));
    const Uuid kept = Uuid::random();
    placeFile(kept.toString() + "@2x.png", kCap - 1000, daysAgo(2));
    AssistantScreenshotStore store = makeStore();
    store.store(picture("n"));
    EXPECT_FALSE(fs::exists(notes)) << "its bytes counted towards the cap";
    EXPECT_TRUE(store.stored().contains(kept));
    EXPECT_EQ(store.stored().size(), 2u);
}

TEST_F(AssistantScreenshotStoreTest, ANewestFileOverTheCapEmptiesTheFolder) {
    const Uuid old = Uuid::random(), huge = Uuid::random();
    placeFile(old.toString() + "@2x.png", 100, daysAgo(2));
    placeFile(huge.toString() + "@2x.png", kCap + 1, daysAgo(0));
    AssistantScreenshotStore store = makeStore();
    store.trim();
    EXPECT_EQ(namesIn(folder()), std::vector<std::string>{});
    EXPECT_EQ(store.stored(), AssistantScreenshotStore::StoredFiles{});
}

TEST_F(AssistantScreenshotStoreTest, DeletingAnOlderDuplicateKeepsTheStoredFile) {
    const Uuid id = Uuid::random();
    const fs::path first = placeFile(id.toString() + "@1x.png", 1000, daysAgo(3));
    const fs::path second = placeFile(id.toString() + "@2x.png", kCap - 1000, daysAgo(2));
    AssistantScreenshotStore store = makeStore();
    const fs::path known = store.stored().at(id);
    store.store(picture("n"));
    EXPECT_FALSE(fs::exists(first));
    EXPECT_EQ(store.stored().contains(id), known == second)
        << "the id goes only with the file it is stored under";
}

TEST_F(AssistantScreenshotStoreTest, RestoresAPictureFromItsFile) {
    AssistantScreenshotStore store = makeStore();
    const std::string bytes = PictureCodecSim::picture({3136, 1960});
    const AssistantScreenshot shot =
        picture(bytes, ScreenshotArchiveFormat::heic, 4.0 / 3, AssistantScreenshotSource::imported);
    store.store(shot);
    const WallTime capturedAt = daysAgo(10);

    const std::optional<AssistantScreenshot> restored = restore(store, shot.id, capturedAt);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->id, shot.id);
    EXPECT_EQ(restored->archiveData, bytes);
    EXPECT_EQ(restored->archiveFormat, ScreenshotArchiveFormat::heic);
    EXPECT_EQ(restored->pixelSize, (PictureSize{3136, 1960}));
    EXPECT_EQ(restored->captureScale, 1.33) << "the file name keeps two decimals";
    EXPECT_EQ(restored->requestData, "sim-jpeg 1568x980 q0.85");
    EXPECT_EQ(restored->thumbnail.size, (PictureSize{480, 300}));
    EXPECT_EQ(restored->thumbnail.png, "sim-png 480x300");
    EXPECT_EQ(restored->capturedAt, capturedAt) << "the caller's date, not the file's";
    EXPECT_EQ(restored->source, AssistantScreenshotSource::imported);
}

TEST_F(AssistantScreenshotStoreTest, RestoresAPlainNameAsAScreenPictureAtScaleOne) {
    const Uuid id = Uuid::random();
    fs::create_directories(folder());
    ASSERT_TRUE(writeFileAtomically(folder() / (id.toString() + ".png"),
                                    PictureCodecSim::picture({200, 100})));
    AssistantScreenshotStore store = makeStore();
    const auto restored = restore(store, id, daysAgo(1));
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->captureScale, 1);
    EXPECT_EQ(restored->source, AssistantScreenshotSource::screen);
    EXPECT_EQ(restored->archiveFormat, ScreenshotArchiveFormat::png);
    EXPECT_EQ(restored->requestData, "sim-jpeg 200x100 q0.85") << "never scaled up";
}

TEST_F(AssistantScreenshotStoreTest, RestoresNothingForUnknownMissingOrUndecodablePictures) {
    AssistantScreenshotStore store = makeStore();
    const AssistantScreenshot gone = picture(PictureCodecSim::picture({10, 10}));
    const AssistantScreenshot garbled = picture("not a picture");
    store.store(gone);
    store.store(garbled);
    fs::remove(store.stored().at(gone.id));

    EXPECT_EQ(restore(store, Uuid::random(), daysAgo(1)), std::nullopt);
    EXPECT_EQ(restore(store, gone.id, daysAgo(1)), std::nullopt);
    EXPECT_EQ(restore(store, garbled.id, daysAgo(1)), std::nullopt);
}

TEST_F(AssistantScreenshotStoreTest, ARestoreOutlivesItsStore) {
    std::optional<std::optional<AssistantScreenshot>> answer;
    {
        AssistantScreenshotStore store = makeStore();
        const AssistantScreenshot shot = picture(PictureCodecSim::picture({10, 10}));
        store.store(shot);
        store.loadScreenshot(shot.id, daysAgo(1),
                             [&](std::optional<AssistantScreenshot> restored) { answer = restored; });
    }
    decodeQueue.runAll();
    mainQueue.runPending();
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->has_value());
}

TEST_F(AssistantScreenshotStoreTest, RemoveDeletesFilesAndForgetsIdsEvenWhenADeleteFails) {
    AssistantScreenshotStore store = makeStore();
    const AssistantScreenshot a = picture("a"), b = picture("b"), kept = picture("k");
    for (const auto* shot : {&a, &b, &kept}) store.store(*shot);
    const fs::path fileOfA = store.stored().at(a.id), fileOfB = store.stored().at(b.id);
    // b's file turns into a non-empty folder, which cannot be deleted as a file.
    fs::remove(fileOfB);
    fs::create_directories(fileOfB / "inside");

    store.remove({});
    store.remove({Uuid::random()});
    EXPECT_EQ(store.stored().size(), 3u) << "empty or unknown sets change nothing";
    EXPECT_TRUE(fs::exists(fileOfA));

    store.remove({a.id, b.id, Uuid::random()});
    EXPECT_FALSE(fs::exists(fileOfA));
    EXPECT_TRUE(fs::exists(fileOfB / "inside"));
    EXPECT_EQ(store.stored().size(), 1u);
    EXPECT_TRUE(store.stored().contains(kept.id));
}

}  // namespace
}  // namespace korvane
