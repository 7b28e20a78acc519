#include "tools/downloads/watching_downloads_service.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/testing/log_capture.h"
#include "core/testing/temp_folder.h"
#include "platform/sim/files/file_thumbnails_sim.h"
#include "platform/sim/files/file_trash_sim.h"
#include "platform/sim/files/file_types_sim.h"
#include "platform/sim/files/file_viewer_sim.h"
#include "platform/sim/files/folder_events_sim.h"
#include "platform/sim/files/folder_scanner_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/windows/workspace_sim.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

constexpr const char* kWatchedFolder = "/home/ana/Downloads";

class WatchingDownloadsServiceTest : public ::testing::Test {
protected:
    WatchingDownloadsServiceTest() {
        settings.islandDownloadsEnabled.set(true);
        settings.islandAlertDownloads.set(true);
        service.post = [this](const std::string& url) { posted.push_back(url); };
    }

    WallTime now() const { return main.now(); }
    void put(const std::string& name, std::int64_t size, std::optional<WallTime> when = {}) {
        const WallTime time = when.value_or(now());
        scanner.putFile(
            kWatchedFolder,
            platform::FolderItem{.name = name, .size = size, .added = time, .modified = time});
    }
    void written() { events.send(kWatchedFolder, platform::FolderEventSet{.written = true}); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const DownloadItem& item : service.items.get())
            out.push_back(item.name);
        return out;
    }
    const DownloadItem& only() const {
        EXPECT_EQ(service.items.get().size(), 1u);
        return service.items.get().front();
    }
    void startWith(std::vector<std::pair<std::string, std::int64_t>> files) {
        scanner.folders[kWatchedFolder];
        for (const auto& [name, size] : files)
            put(name, size, now() - std::chrono::hours(1));
        service.start();
        main.runPending();
    }

    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    ManualScheduler& main = harness.mainQueue;
    platform::FolderEventsSim events;
    platform::FolderScannerSim scanner;
    platform::PasteboardSim pasteboard;
    platform::FileTrashSim trash;
    platform::FileViewerSim viewer;
    platform::WorkspaceSim workspace;
    platform::FileThumbnailsSim thumbnails;
    platform::FileTypesSim types;
    WatchingDownloadsService service{
        DownloadsEnvironment{settings, main, main, events, scanner, thumbnails, main, pasteboard,
                             trash, viewer, workspace, types, kWatchedFolder, "/home/ana"}};
    std::vector<std::string> posted;
};

TEST_F(WatchingDownloadsServiceTest, ListsTheFolderOnceEveryFolderAnsweredWithoutAnnouncingIt) {
    settings.islandDownloadFolders.set({kWatchedFolder, "/home/ana/Gone"});
    testing::LogCapture log("Downloads");
    startWith({{"old.pdf", 100}});
    EXPECT_TRUE(service.hasLooked.get());
    EXPECT_EQ(names(), std::vector<std::string>{"old.pdf"});
    EXPECT_EQ(service.access.get().at(kWatchedFolder), platform::FolderAccess::allowed);
    EXPECT_EQ(service.access.get().at("/home/ana/Gone"), platform::FolderAccess::missing);
    EXPECT_EQ(log.messages(), std::vector<std::string>{"Can't watch a download folder: missing"});
    EXPECT_EQ(events.watchCount(kWatchedFolder), 1);
    EXPECT_TRUE(posted.empty());
    EXPECT_FALSE(service.hasNew.get());

    service.start();  // a second start changes nothing
    settings.islandDownloadsEnabled.set(true);
    main.runPending();
    EXPECT_EQ(events.watchCount(kWatchedFolder), 1);
}

TEST_F(WatchingDownloadsServiceTest, APartialFileGrowsWithASpeedAndArrivesOnceUnderItsName) {
    startWith({});
    put("film.mkv.part", 1'000'000);
    written();
    main.advanceBy(seconds(0.1));
    EXPECT_TRUE(service.items.get().empty());  // one listing, 0.2 s after the last event
    written();
    main.advanceBy(seconds(0.25));
    ASSERT_EQ(names(), std::vector<std::string>{"film.mkv"});
    EXPECT_EQ(only().status, DownloadStatus::downloading);
    EXPECT_EQ(service.activity.get().count, 1);
    EXPECT_EQ(service.pollIntervalForTest(), std::chrono::seconds(1));

    for (int second = 1; second <= 3; ++second) {
        put("film.mkv.part", 1'000'000 + second * 500'000);
        main.advanceBy(std::chrono::seconds(1));
    }
    EXPECT_EQ(only().size, 2'500'000);
    ASSERT_TRUE(only().progress->throughput);
    EXPECT_NEAR(*only().progress->throughput, 500'000, 1);
    main.advanceBy(seconds(0.9));
    EXPECT_TRUE(service.glance.isOnRidud.get());
    EXPECT_TRUE(posted.empty());  // never while it is still written

    const std::string id = only().id;
    scanner.removeFile(kWatchedFolder, "film.mkv.part");
    put("film.mkv", 2'600'000);
    written();
    main.advanceBy(seconds(0.3));
    EXPECT_EQ(only().id, id);
    EXPECT_EQ(only().status, DownloadStatus::finished);
    EXPECT_EQ(posted, std::vector<std::string>{"file:///home/ana/Downloads/film.mkv"});
    EXPECT_TRUE(service.hasNew.get());
    EXPECT_FALSE(service.glance.isOnRidud.get());
    EXPECT_FALSE(service.pollIntervalForTest());
    main.advanceBy(std::chrono::seconds(10));
    EXPECT_EQ(posted.size(), 1u);
}

TEST_F(WatchingDownloadsServiceTest, AFileCopiedInPiecesArrivesOnlyOnceItStopsGrowing) {
    startWith({{"film.mkv.part", 10}});  // keeps the poll running over the stored listing
    put("film.mkv.part", 10, now());
    written();
    main.advanceBy(seconds(0.3));
    put("copy.iso", 1000);
    written();
    main.advanceBy(seconds(0.3));
    for (int piece = 2; piece <= 4; ++piece) {
        put("copy.iso", piece * 1000);
        put("film.mkv.part", 10 + piece, now());
        main.advanceBy(seconds(1.4));  // polls, then the settle listing sees it grow
        EXPECT_TRUE(posted.empty()) << piece;
    }
    main.advanceBy(std::chrono::seconds(4));
    EXPECT_EQ(posted, std::vector<std::string>{"file:///home/ana/Downloads/copy.iso"});
}

TEST_F(WatchingDownloadsServiceTest, ALookAtOneFolderSettlesNoFileOfAnother) {
    constexpr const char* kOther = "/home/ana/Other";
    settings.islandDownloadFolders.set({kWatchedFolder, kOther});
    scanner.folders[kOther];
    startWith({});
    put("copy.iso", 1000);
    written();
    main.advanceBy(seconds(0.3));  // waits with the size 1000
    // It grows, its folder's changes not read yet, while something is written in the other
    // folder: that folder's listing says nothing of this file's size.
    put("copy.iso", 2000);
    events.send(kOther, platform::FolderEventSet{.written = true});
    main.advanceBy(seconds(0.3));
    EXPECT_TRUE(posted.empty()) << "announced while still growing";
    main.advanceBy(std::chrono::seconds(4));  // the settle listings see it stay at 2000
    EXPECT_EQ(posted, std::vector<std::string>{"file:///home/ana/Downloads/copy.iso"});
}

TEST_F(WatchingDownloadsServiceTest, AnEmptyFileStopsTheFoldersBeingReadAgain) {
    startWith({});
    put("empty.txt", 0);
    written();
    main.advanceBy(seconds(0.3));
    const int listings = scanner.listings;
    main.advanceBy(std::chrono::seconds(10));
    EXPECT_LE(scanner.listings - listings, 2);
    EXPECT_TRUE(posted.empty());
}

TEST_F(WatchingDownloadsServiceTest, AFolderThatGoesAwayIsMissingAndTriedOnceMore) {
    startWith({{"a.pdf", 5}});
    events.send(kWatchedFolder, platform::FolderEventSet{.removed = true});
    main.runPending();
    EXPECT_TRUE(service.items.get().empty());
    EXPECT_EQ(service.access.get().at(kWatchedFolder), platform::FolderAccess::missing);
    EXPECT_EQ(events.watchCount(kWatchedFolder), 0);
    main.advanceBy(std::chrono::seconds(3));
    EXPECT_EQ(service.access.get().at(kWatchedFolder), platform::FolderAccess::allowed);
    EXPECT_EQ(names(), std::vector<std::string>{"a.pdf"});
    EXPECT_EQ(events.watchCount(kWatchedFolder), 1);
    EXPECT_TRUE(posted.empty());  // files of a folder watched again are not news

    scanner.access[kWatchedFolder] = platform::FolderAccess::denied;
    written();
    main.advanceBy(seconds(0.3));
    EXPECT_EQ(service.access.get().at(kWatchedFolder), platform::FolderAccess::denied);
    EXPECT_TRUE(service.items.get().empty());
}

// A new user has no ~/Downloads until the first download makes it: the folder is looked for
// until it is there, and followed from then on, where before it stayed missing for good.
TEST_F(WatchingDownloadsServiceTest, AFolderMadeAfterTheStartIsFollowedOnceItIsThere) {
    scanner.access[kWatchedFolder] = platform::FolderAccess::missing;
    service.start();
    main.runPending();
    EXPECT_TRUE(service.hasLooked.get());
    EXPECT_EQ(service.access.get().at(kWatchedFolder), platform::FolderAccess::missing);
    main.advanceBy(std::chrono::seconds(5));
    EXPECT_EQ(service.access.get().at(kWatchedFolder), platform::FolderAccess::missing)
        << "still not there";

    scanner.access.erase(kWatchedFolder);
    scanner.folders[kWatchedFolder];
    main.advanceBy(std::chrono::seconds(5));
    EXPECT_EQ(service.access.get().at(kWatchedFolder), platform::FolderAccess::allowed);
    EXPECT_EQ(events.watchCount(kWatchedFolder), 1);
    put("report.pdf", 12);
    written();
    main.advanceBy(seconds(0.3));
    EXPECT_EQ(names(), std::vector<std::string>{"report.pdf"});
}

TEST_F(WatchingDownloadsServiceTest, SwitchingOffClearsEverythingAndLateListingsAreDropped) {
    startWith({{"a.pdf", 5}});
    written();
    main.advanceBy(seconds(0.2));  // the look's listing is queued
    settings.islandDownloadsEnabled.set(false);
    main.runPending();
    EXPECT_TRUE(service.items.get().empty());
    EXPECT_TRUE(service.access.get().empty());
    EXPECT_FALSE(service.hasLooked.get());
    EXPECT_EQ(service.folders.get(), std::vector<std::string>{kWatchedFolder});
    EXPECT_EQ(events.watchCount(kWatchedFolder), 0);
    main.advanceBy(std::chrono::seconds(5));
    EXPECT_TRUE(service.items.get().empty());
}

TEST_F(WatchingDownloadsServiceTest, CopiesAFinishedFileAndTrashesOrRevealsIt) {
    korvane::testing::TempFolder folder;
    const auto path = folder.path() / "report.pdf";
    std::ofstream(path) << "%PDF";
    DownloadItem item;
    item.url = platform::fileUrl(path);
    item.folder = platform::fileUrl(folder.path());
    ASSERT_TRUE(service.copyFile(item));
    EXPECT_EQ(pasteboard.data("x-special/gnome-copied-files"), "copy\n" + item.url);
    EXPECT_EQ(pasteboard.files(), std::vector<std::filesystem::path>{path});

    pasteboard.writeText("kept");
    DownloadItem partial = item;
    partial.status = DownloadStatus::stalled;
    EXPECT_FALSE(service.copyFile(partial));
    EXPECT_EQ(pasteboard.text(), "kept");

    service.revealInFinder(item);
    std::optional<bool> moved;
    trash.refuses = true;
    testing::LogCapture log("Downloads");
    service.moveToTrash(item, [&](bool ok) { moved = ok; });
    main.runPending();
    EXPECT_EQ(moved, false);
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_NE(log.messages()[0].find("[FileTrash unavailable]"), std::string::npos);
    trash.refuses = false;
    service.moveToTrash(item, [&](bool ok) { moved = ok; });
    main.runPending();
    EXPECT_EQ(moved, true);
    service.revealInFinder(item);  // gone: its folder
    EXPECT_EQ(viewer.revealed,
              (std::vector<std::vector<std::filesystem::path>>{{path}, {folder.path()}}));
}

// Work that runs only when the test says, in the order it says.
class HeldWork final : public Executor {
public:
    void post(std::function<void()> task) override { tasks.push_back(std::move(task)); }
    std::vector<std::function<void()>> tasks;
};

TEST_F(WatchingDownloadsServiceTest, ASlowOlderListingNeverUndoesANewerOne) {
    HeldWork work;
    WatchingDownloadsService slow{
        DownloadsEnvironment{settings, main, work, events, scanner, thumbnails, main, pasteboard,
                             trash, viewer, workspace, types, kWatchedFolder, "/home/ana"}};
    scanner.folders[kWatchedFolder];
    slow.start();
    ASSERT_EQ(work.tasks.size(), 1u);
    work.tasks[0]();
    main.runPending();
    put("a.pdf", 5);
    events.send(kWatchedFolder, platform::FolderEventSet{.written = true});
    main.advanceBy(seconds(0.3));
    put("b.pdf", 6);
    events.send(kWatchedFolder, platform::FolderEventSet{.written = true});
    main.advanceBy(seconds(0.3));
    ASSERT_EQ(work.tasks.size(), 3u);
    work.tasks[2]();  // the newer listing answers first
    main.runPending();
    EXPECT_EQ(slow.items.get().size(), 2u);
    scanner.removeFile(kWatchedFolder, "b.pdf");  // what the older one read, long ago
    work.tasks[1]();
    main.runPending();
    EXPECT_EQ(slow.items.get().size(), 2u);
}

}  // namespace
}  // namespace korvane
