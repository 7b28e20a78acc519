#include <gtest/gtest.h>

#include "tools/downloads/download_activity.h"
#include "tools/downloads/download_folders.h"
#include "tools/downloads/download_growth.h"
#include "tools/downloads/downloads_scanner.h"

namespace korvane {
namespace {

const WallTime kGrowthStart{std::chrono::seconds(1'800'000'000)};

WallTime atSecond(double seconds) {
    return kGrowthStart +
           std::chrono::duration_cast<Duration>(std::chrono::duration<double>(seconds));
}

TEST(DownloadFoldersTest, ResolvesTheStoredListOncePerFolderWithTheFallbackWhenEmpty) {
    struct Case {
        std::vector<std::string> stored;
        std::vector<std::string> resolved;
    } cases[] = {
        {{"  /home/ana/Downloads \n", "/home/ana/Downloads/", "/home/ana/./Downloads"},
         {"/home/ana/Downloads"}},
        {{"", "  ", "relative/folder"}, {"/home/ana/Fallback"}},
        {{"~/Desktop", "/srv/../srv/files"}, {"/home/ana/Desktop", "/srv/files"}},
        {{}, {"/home/ana/Fallback"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(watchedFolderPaths(c.stored, "/home/ana/Fallback/", "/home/ana"), c.resolved);

    EXPECT_EQ(addingWatchedFolder("/srv/x", {" "}, "/home/ana/Downloads", "/home/ana"),
              (std::vector<std::string>{"/home/ana/Downloads", "/srv/x"}));
    EXPECT_EQ(addingWatchedFolder("/srv/x/", {"/srv/x"}, "/d", "/home/ana"),
              std::vector<std::string>{"/srv/x"});
    EXPECT_EQ(removingWatchedFolder("/srv/x", {"/srv/x"}, "/d", "/home/ana"),
              std::vector<std::string>{"/srv/x"});
    EXPECT_EQ(removingWatchedFolder("/srv/x", {"/srv/x", "/srv/y", "/srv/y/"}, "/d", "/home/ana"),
              std::vector<std::string>{"/srv/y"});
}

TEST(DownloadFoldersTest, TellsPartialAndIgnoredNames) {
    struct Case {
        const char* name;
        std::optional<std::string> partial;
        const char* finalName;
        bool ignored;
    } cases[] = {
        {"archive.zip.crdownload", "crdownload", "archive.zip", false},
        {"Report.PART", "part", "Report", false},
        {".part", std::nullopt, ".part", true},
        {"notes.txt", std::nullopt, "notes.txt", false},
        {"setup.TMP", std::nullopt, "setup.TMP", true},
        {"movie.mkv.aria2", std::nullopt, "movie.mkv.aria2", true},
        {".hidden", std::nullopt, ".hidden", true},
        {"", std::nullopt, "", true},
        {"Icon\r", std::nullopt, "Icon\r", true},
        {"bundle.download", "download", "bundle", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(partialDownloadExtension(c.name), c.partial) << c.name;
        EXPECT_EQ(finalDownloadName(c.name), c.finalName) << c.name;
        EXPECT_EQ(isIgnoredDownloadName(c.name), c.ignored) << c.name;
    }
}

TEST(DownloadGrowthTest, KeepsFourSecondsOfReadingsAndMeasuresTheSpeedOverThem) {
    DownloadGrowth growth;
    growth.record(1000, atSecond(0));
    EXPECT_FALSE(growth.lastChange);
    EXPECT_FALSE(growth.throughput());
    growth.record(1000, atSecond(0.5));
    EXPECT_FALSE(growth.throughput());  // under 0.9 s
    growth.record(2000, atSecond(1));
    EXPECT_EQ(growth.lastChange, atSecond(1));
    EXPECT_DOUBLE_EQ(*growth.throughput(), 1000);

    DownloadGrowth window;
    for (double t : {0.0, 5.0, 7.0})
        window.record(10, atSecond(t));
    window.record(10, atSecond(10));
    ASSERT_EQ(window.readings.size(), 2u);
    EXPECT_EQ(window.readings.front().time, atSecond(7));
    EXPECT_DOUBLE_EQ(*window.throughput(), 0);  // did not grow: 0, not none

    DownloadGrowth edge;
    edge.record(1, atSecond(0));
    edge.record(1, atSecond(4));
    EXPECT_EQ(edge.readings.size(), 2u);  // exactly 4 s old stays
    edge.record(1, atSecond(8.001));
    EXPECT_EQ(edge.readings.size(), 1u);

    DownloadGrowth shrunk;
    shrunk.record(5000, atSecond(0));
    shrunk.record(3000, atSecond(2));
    EXPECT_FALSE(shrunk.throughput());
    EXPECT_EQ(shrunk.lastChange, atSecond(2));
}

TEST(DownloadGrowthTest, APartialFileStallsAfterFifteenQuietSeconds) {
    DownloadEntry entry{
        .path = "/d/a.zip.part", .size = 4000, .added = atSecond(0), .modified = atSecond(0)};
    EXPECT_EQ(partialDownloadState(entry, nullptr, atSecond(15)).status,
              DownloadStatus::downloading);
    const PartialDownloadState stalled = partialDownloadState(entry, nullptr, atSecond(20));
    EXPECT_EQ(stalled.status, DownloadStatus::stalled);
    EXPECT_EQ(stalled.progress.completed, 4000);
    EXPECT_FALSE(stalled.progress.throughput);
    EXPECT_FALSE(stalled.progress.total);

    DownloadGrowth growth;
    growth.record(3000, atSecond(16));
    growth.record(4000, atSecond(17));
    EXPECT_EQ(partialDownloadState(entry, &growth, atSecond(20)).status,
              DownloadStatus::downloading);
    EXPECT_DOUBLE_EQ(*partialDownloadState(entry, &growth, atSecond(20)).progress.throughput, 1000);

    DownloadEntry bundle{.path = "/d/a.download", .added = atSecond(0), .bundledSize = 7000};
    EXPECT_EQ(partialDownloadState(bundle, nullptr, atSecond(1)).progress.completed, 7000);
    EXPECT_EQ(partialDownloadState(DownloadEntry{.added = atSecond(0)}, nullptr, atSecond(1))
                  .progress.completed,
              0);
}

DownloadItem runningItem(std::string name, std::int64_t done, std::optional<std::int64_t> total,
                         WallTime added, bool paused = false) {
    DownloadItem item;
    item.id = item.name = std::move(name);
    item.added = added;
    item.status = DownloadStatus::downloading;
    item.progress = DownloadProgress{.completed = done, .total = total, .isPaused = paused};
    return item;
}

TEST(DownloadActivityTest, SumsTheActiveDownloadsOnly) {
    EXPECT_EQ(DownloadActivity::of({}), DownloadActivity{});
    std::vector<DownloadItem> items{runningItem("a", 50, 100, atSecond(1)),
                                    runningItem("b", 150, 300, atSecond(2))};
    DownloadActivity two = DownloadActivity::of(items);
    EXPECT_EQ(two.count, 2);
    EXPECT_EQ(two.completed, 200);
    EXPECT_DOUBLE_EQ(*two.fraction, 0.5);
    EXPECT_EQ(two.newestName, "b");

    DownloadItem stalled = runningItem("s", 10, std::nullopt, atSecond(3));
    stalled.status = DownloadStatus::stalled;
    items.push_back(stalled);
    items.push_back(runningItem("p", 10, 20, atSecond(4), true));
    EXPECT_EQ(DownloadActivity::of(items), two);

    items.push_back(runningItem("c", 10, std::nullopt, atSecond(0)));
    EXPECT_EQ(DownloadActivity::of(items).count, 3);
    EXPECT_FALSE(DownloadActivity::of(items).fraction);
    EXPECT_DOUBLE_EQ(*DownloadActivity::of({runningItem("x", 500, 100, atSecond(0))}).fraction,
                     1.0);
}

TEST(DownloadSourceTest, TakesWebAddressesAndShowsTheirHost) {
    const auto both =
        downloadSourceFrom("https://cdn.example.org/a.zip", "https://WWW.Example.org/page");
    ASSERT_TRUE(both);
    EXPECT_EQ(both->file, "https://cdn.example.org/a.zip");
    EXPECT_EQ(both->page, "https://WWW.Example.org/page");
    EXPECT_EQ(displayHost(*both), "example.org");

    EXPECT_FALSE(downloadSourceFrom("file:///etc/passwd", "data:text/plain,hi"));
    const auto second = downloadSourceFrom("not a url", "http://mirror.example.net/x");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->file, "http://mirror.example.net/x");
    EXPECT_FALSE(second->page);
    EXPECT_EQ(displayHost(*second), "mirror.example.net");
}

}  // namespace
}  // namespace korvane
