#include "capture/screenshots/shelf/screenshot_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "capture/screenshots/shelf/screenshot_record_json.h"
#include "core/files/atomic_file.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/testing/temp_folder.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

ScreenshotRecord recordNamed(std::string fileName, int secondsAfterEpoch = 0) {
    return ScreenshotRecord{.id = Uuid::random(),
                            .date = WallTime{} + std::chrono::seconds(secondsAfterEpoch),
                            .pixelWidth = 4,
                            .pixelHeight = 3,
                            .fileName = std::move(fileName)};
}

unsigned modeOf(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

class ScreenshotStoreTest : public ::testing::Test {
protected:
    fs::path folder() const { return temp.path() / "Korvane" / ScreenshotStore::kFolderName; }
    void drain(ScreenshotStore& store) {
        ASSERT_TRUE(store.waitForQueuedWorkForTest(korvane::testing::kEventDeadline));
    }

    testing::TempFolder temp;
    ManualScheduler main;
};

TEST_F(ScreenshotStoreTest, WrittenPicturesAndShelfReadBackInOwnerOnlyFolders) {
    const ScreenshotRecord first = recordNamed("Screenshot one.png", 2);
    const ScreenshotRecord second = recordNamed("Screenshot two.png", 1);
    {
        ScreenshotStore store(folder(), main);
        store.savePicture("png-one", first);
        store.savePicture("png-two", second);
        store.saveRecords({first, second});
        drain(store);
    }
    EXPECT_EQ(modeOf(folder()), 0700u);
    EXPECT_EQ(modeOf(folder() / first.id.toString()), 0700u);
    EXPECT_EQ(modeOf(folder() / first.id.toString() / first.fileName), 0600u);

    ScreenshotStore reopened(folder(), main);
    EXPECT_EQ(reopened.load(), (std::vector{first, second}));
    std::optional<std::string> read;
    reopened.data(first, [&](std::optional<std::string> png) { read = std::move(png); });
    drain(reopened);
    main.runPending();
    EXPECT_EQ(read, "png-one");
}

TEST_F(ScreenshotStoreTest, RecordsWhosePictureIsGoneAreLeftOutAndDeleteRemovesTheFolder) {
    const ScreenshotRecord kept = recordNamed("kept.png");
    const ScreenshotRecord gone = recordNamed("gone.png");
    ScreenshotStore store(folder(), main);
    store.savePicture("png", kept);
    store.savePicture("png", gone);
    store.saveRecords({kept, gone});
    store.removePictures({gone});
    store.removePictures({});
    drain(store);
    EXPECT_FALSE(fs::exists(folder() / gone.id.toString()));
    EXPECT_EQ(store.load(), std::vector{kept});

    bool answered = false;
    std::optional<std::string> read = "stale";
    store.data(gone, [&](std::optional<std::string> png) {
        answered = true;
        read = std::move(png);
    });
    drain(store);
    EXPECT_FALSE(answered);  // answers come on the main queue
    main.runPending();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(read);
}

TEST_F(ScreenshotStoreTest, LoadingRemovesWhatAKilledPictureWriteLeftBehind) {
    const ScreenshotRecord record = recordNamed("picture.png");
    {
        ScreenshotStore store(folder(), main);
        store.savePicture("png", record);
        store.saveRecords({record});
        drain(store);
    }
    const fs::path recordFolder = folder() / record.id.toString();
    const fs::path stale = recordFolder / ".picture.png.tmp-Ab12Cd";
    std::ofstream(stale) << "half a picture";
    const fs::path unrelated = recordFolder / "notes.txt";
    std::ofstream(unrelated) << "kept";

    ScreenshotStore store(folder(), main);
    EXPECT_EQ(store.load(), std::vector{record});
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(unrelated));
    EXPECT_TRUE(fs::exists(recordFolder / record.fileName));
}

TEST_F(ScreenshotStoreTest, OneRecordThatDoesNotReadKeepsTheRestAndTheFileIsSetAsideBeforeSaving) {
    const ScreenshotRecord good = recordNamed("good.png");
    const ScreenshotRecord other = recordNamed("other.png");
    {
        ScreenshotStore store(folder(), main);
        store.savePicture("png", good);
        store.savePicture("png", other);
        drain(store);
    }
    nlohmann::json broken = encodeScreenshotRecord(other);
    broken.erase("revision");
    const std::string damaged =
        "[" + encodeShelfFile({good}).substr(1, encodeShelfFile({good}).size() - 2) + "," +
        broken.dump() + "]";
    ASSERT_TRUE(writeFileAtomically(folder() / ScreenshotStore::kShelfFileName, damaged));

    ScreenshotStore store(folder(), main);
    EXPECT_EQ(store.load(), std::vector{good});
    store.saveRecords({good});
    drain(store);

    std::vector<fs::path> setAside;
    for (const auto& entry : fs::directory_iterator(folder()))
        if (entry.path().filename().string().starts_with("shelf.json.corrupt-"))
            setAside.push_back(entry.path());
    ASSERT_EQ(setAside.size(), 1u);
    std::ifstream in(setAside.front());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
    // The folder of the record that did not read is kept.
    EXPECT_TRUE(fs::exists(folder() / other.id.toString() / other.fileName));
}

TEST_F(ScreenshotStoreTest, TheFirstLoadSweepsTheRecordFoldersTheListNoLongerNames) {
    const ScreenshotRecord listed = recordNamed("listed.png");
    const ScreenshotRecord orphan = recordNamed("orphan.png");  // killed before the list was saved
    const ScreenshotRecord linked = recordNamed("linked.png");
    {
        ScreenshotStore store(folder(), main);
        store.savePicture("png", listed);
        store.savePicture(std::string(100'000, 'x'), orphan);
        store.saveRecords({listed});
        drain(store);
    }
    // What was not made by the store stays: a record folder holding a link to the user's file,
    // a folder of another name, a link in a record folder's place.
    const fs::path users = temp.path() / "mine.png";
    std::ofstream(users) << "the user's";
    fs::create_directories(folder() / linked.id.toString());
    fs::create_symlink(users, folder() / linked.id.toString() / linked.fileName);
    fs::create_directories(folder() / "notes");
    const std::string lowerCase = [&] {
        std::string name = Uuid::random().toString();
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name;
    }();
    fs::create_directories(folder() / lowerCase);
    const fs::path linkedFolder = folder() / Uuid::random().toString();
    fs::create_directory_symlink(temp.path(), linkedFolder);

    ScreenshotStore store(folder(), main);
    EXPECT_EQ(store.load(), std::vector{listed});
    drain(store);
    EXPECT_FALSE(fs::exists(folder() / orphan.id.toString()));
    EXPECT_TRUE(fs::exists(folder() / listed.id.toString() / listed.fileName));
    EXPECT_TRUE(fs::exists(fs::symlink_status(folder() / linked.id.toString() / linked.fileName)));
    EXPECT_TRUE(fs::exists(folder() / "notes"));
    EXPECT_TRUE(fs::exists(folder() / lowerCase));
    EXPECT_TRUE(fs::is_symlink(linkedFolder));
    EXPECT_EQ(readFile(users).value(), "the user's");

    // A picture written after the sweep stays until its record is listed.
    const ScreenshotRecord later = recordNamed("later.png");
    store.savePicture("png", later);
    EXPECT_EQ(store.load(), std::vector{listed});
    drain(store);
    EXPECT_TRUE(fs::exists(folder() / later.id.toString() / later.fileName)) << "one sweep only";
}

TEST_F(ScreenshotStoreTest, AListThatDoesNotReadWholeSweepsNothing) {
    const ScreenshotRecord orphan = recordNamed("orphan.png");
    {
        ScreenshotStore store(folder(), main);
        store.savePicture("png", orphan);
        drain(store);
    }
    ASSERT_TRUE(writeFileAtomically(folder() / ScreenshotStore::kShelfFileName, "{not json"));
    ScreenshotStore store(folder(), main);
    EXPECT_TRUE(store.load().empty());
    drain(store);
    EXPECT_TRUE(fs::exists(folder() / orphan.id.toString() / orphan.fileName))
        << "a list that does not read may have named it";
}

TEST_F(ScreenshotStoreTest, AFileNameThatWouldLeaveItsFolderIsNeverWrittenOrRead) {
    ScreenshotStore store(folder(), main);
    const ScreenshotRecord escaping = recordNamed("../../escaped.png");
    EXPECT_FALSE(store.pictureFile(escaping));
    store.savePicture("png", escaping);
    drain(store);
    EXPECT_FALSE(fs::exists(folder() / "escaped.png"));
    EXPECT_FALSE(fs::exists(temp.path() / "escaped.png"));
}

TEST_F(ScreenshotStoreTest, AMissingOrUnreadableShelfIsEmpty) {
    ScreenshotStore store(folder(), main);
    EXPECT_TRUE(store.load().empty());
    fs::create_directories(folder());
    ASSERT_TRUE(writeFileAtomically(folder() / ScreenshotStore::kShelfFileName, "{not json"));
    ScreenshotStore again(folder(), main);
    EXPECT_TRUE(again.load().empty());
}

}  // namespace
}  // namespace korvane
