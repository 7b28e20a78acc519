#include "tools/downloads/download_list.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

const WallTime kListNow{std::chrono::seconds(1'800'000'000)};

WallTime agoSeconds(int seconds) {
    return kListNow - std::chrono::seconds(seconds);
}

DownloadEntry entryNamed(std::string name, std::optional<std::int64_t> size, WallTime added) {
    return DownloadEntry{.path = "/dl/" + name, .size = size, .added = added, .modified = added};
}

std::vector<DownloadItem> buildList(std::vector<DownloadEntry> entries,
                                    std::vector<DownloadLiveProgress> live = {},
                                    DownloadGrowthMap growth = {}) {
    return buildDownloadList({{"/dl", std::move(entries)}}, live, growth, kListNow);
}

TEST(DownloadListTest, APartialFileIsListedUnderItsFinishedFileAndKeepsThatIdentity) {
    auto growing = buildList({entryNamed("report.pdf.crdownload", 4096, agoSeconds(5))});
    ASSERT_EQ(growing.size(), 1u);
    EXPECT_EQ(growing[0].id, "/dl/report.pdf");
    EXPECT_EQ(growing[0].name, "report.pdf");
    EXPECT_EQ(growing[0].url, "file:///dl/report.pdf.crdownload");
    EXPECT_EQ(growing[0].finalURL, "file:///dl/report.pdf");
    EXPECT_EQ(growing[0].size, 4096);
    EXPECT_EQ(growing[0].status, DownloadStatus::downloading);
    EXPECT_FALSE(growing[0].typeIdentifier);

    // The empty placeholder beside it is hidden; once it fills, the same id is finished.
    auto withPlaceholder = buildList({entryNamed("report.pdf.crdownload", 4096, agoSeconds(5)),
                                      entryNamed("report.pdf", 0, agoSeconds(6))});
    ASSERT_EQ(withPlaceholder.size(), 1u);
    EXPECT_EQ(withPlaceholder[0].id, "/dl/report.pdf");
    auto finished = buildList({entryNamed("report.pdf", 9000, agoSeconds(1))});
    EXPECT_EQ(finished[0].id, growing[0].id);
    EXPECT_EQ(finished[0].status, DownloadStatus::finished);
}

TEST(DownloadListTest, PartialFilesThatCannotTakeTheFinalIdGetTheirOwn) {
    // A finished entryNamed of that name is already there.
    auto taken = buildList(
        {entryNamed("a.zip.part", 10, agoSeconds(1)), entryNamed("a.zip", 500, agoSeconds(100))});
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].id, "/dl/a.zip.part");
    EXPECT_EQ(taken[1].id, "/dl/a.zip");
    // Two partial files for one final name (the download started twice): distinct ids.
    auto twice = buildList({entryNamed("a.zip.part", 10, agoSeconds(1)),
                            entryNamed("a.zip.crdownload", 20, agoSeconds(2))});
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_NE(twice[0].id, twice[1].id);
    EXPECT_EQ(twice[0].id, "/dl/a.zip");
    EXPECT_EQ(twice[1].id, "/dl/a.zip.crdownload");
}

TEST(DownloadListTest, KeepsTheNewestThreeHundredOfAFolder) {
    std::vector<DownloadEntry> entries;
    for (int i = 0; i < 301; ++i)
        entries.push_back(
            entryNamed("f" + std::to_string(i) + (i == 0 ? ".part" : ""), 1, agoSeconds(1000 - i)));
    const auto items = buildList(entries);
    EXPECT_EQ(items.size(), 300u);
    for (const DownloadItem& item : items)
        EXPECT_NE(item.name, "f0");
}

TEST(DownloadListTest, OrdersActiveFirstThenNewestThenNamesByNumber) {
    // The partial entryNamed modified an hour agoSeconds grew a second agoSeconds: it is active.
    DownloadGrowthMap growth;
    growth["/dl/old.iso.part"].record(4, agoSeconds(3));
    growth["/dl/old.iso.part"].record(5, agoSeconds(1));
    auto items = buildList({entryNamed("entryNamed 10", 1, agoSeconds(60)),
                            entryNamed("entryNamed 2", 1, agoSeconds(60)),
                            entryNamed("old.iso.part", 5, agoSeconds(3600)),
                            entryNamed("stalled.bin.part", 5, agoSeconds(50))},
                           {}, growth);
    std::vector<std::string> names;
    for (const DownloadItem& item : items)
        names.push_back(item.name);
    EXPECT_EQ(names, (std::vector<std::string>{"old.iso", "stalled.bin", "entryNamed 2",
                                               "entryNamed 10"}));
    EXPECT_EQ(items[1].status, DownloadStatus::stalled);
}

TEST(DownloadListTest, LiveProgressJoinsItsFileOrStandsAlone) {
    DownloadLiveProgress onFinal{.filePath = "/dl/movie.mkv",
                                 .completed = -5,
                                 .total = 0,
                                 .throughput = 0.0,
                                 .seen = agoSeconds(9)};
    auto joined = buildList({entryNamed("movie.mkv.part", 100, agoSeconds(2))}, {onFinal});
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0].progress->completed, 0);
    EXPECT_FALSE(joined[0].progress->total);
    EXPECT_FALSE(joined[0].progress->throughput);

    DownloadLiveProgress alone{.filePath = "/dl/new.iso.part", .completed = 7, .total = 70};
    DownloadLiveProgress twin{.filePath = "/dl/new.iso", .completed = 1, .total = 70};
    DownloadLiveProgress elsewhere{.filePath = "/dl/sub/x.iso", .completed = 1, .total = 2};
    auto added = buildList({}, {alone, twin, elsewhere});
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].id, "/dl/new.iso");
    EXPECT_EQ(added[0].added, kListNow);
    EXPECT_EQ(added[0].size, 7);

    EXPECT_TRUE(buildDownloadList({}, {}, {}, kListNow).empty());
}

}  // namespace
}  // namespace korvane
