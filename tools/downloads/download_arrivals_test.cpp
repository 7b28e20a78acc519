#include <gtest/gtest.h>

#include "tools/downloads/download_activity.h"

namespace korvane {
namespace {

// The items' folder read afresh, or no folder read.
const std::set<std::string> kFresh{"file:///dl"};
const std::set<std::string> kStored{};

DownloadItem finishedItem(std::string id, std::optional<std::int64_t> size, bool folder = false) {
    DownloadItem item;
    item.id = item.name = std::move(id);
    item.folder = "file:///dl";
    item.size = size;
    item.isFolder = folder;
    return item;
}

DownloadItem downloadingItem(std::string id) {
    DownloadItem item = finishedItem(std::move(id), 1);
    item.status = DownloadStatus::downloading;
    item.progress = DownloadProgress{};
    return item;
}

std::vector<std::string> arrivedIds(const DownloadArrivals::Update& update) {
    std::vector<std::string> out;
    for (const DownloadItem& item : update.arrived)
        out.push_back(item.id);
    return out;
}

TEST(DownloadArrivalsTest, AFileSeenDownloadingArrivesOnceWhenItFinishes) {
    DownloadArrivals arrivals;
    arrivals.begin({finishedItem("old", 5), downloadingItem("a")});
    EXPECT_TRUE(arrivedIds(arrivals.update({finishedItem("old", 5), downloadingItem("a")}, kStored))
                    .empty());
    EXPECT_EQ(arrivedIds(arrivals.update({finishedItem("old", 5), finishedItem("a", 9)}, kStored)),
              std::vector<std::string>{"a"});
    EXPECT_TRUE(arrivedIds(arrivals.update({finishedItem("old", 5), finishedItem("a", 9)}, kFresh))
                    .empty());
}

TEST(DownloadArrivalsTest, AFileThatShowsUpCompleteArrivesOnlyOnceTwoFreshListingsAgree) {
    DownloadArrivals arrivals;
    arrivals.begin({});
    auto first = arrivals.update({finishedItem("copy", 10)}, kFresh);
    EXPECT_TRUE(first.arrived.empty());
    EXPECT_TRUE(first.waiting);
    // A poll rebuilds over the stored listing, whose size is the old one: nothing settles.
    auto stored = arrivals.update({finishedItem("copy", 10)}, kStored);
    EXPECT_TRUE(stored.arrived.empty());
    EXPECT_TRUE(stored.waiting);
    // Still growing at the next listing: it waits again.
    EXPECT_TRUE(arrivals.update({finishedItem("copy", 12)}, kFresh).arrived.empty());
    EXPECT_EQ(arrivedIds(arrivals.update({finishedItem("copy", 12)}, kFresh)),
              std::vector<std::string>{"copy"});
    EXPECT_FALSE(arrivals.update({finishedItem("copy", 12)}, kFresh).waiting);
}

TEST(DownloadArrivalsTest, EmptyFilesBecomeKnownQuietlyAndFoldersSettleWithoutASize) {
    DownloadArrivals arrivals;
    arrivals.begin({});
    EXPECT_TRUE(
        arrivals.update({finishedItem("empty", 0), finishedItem("dir", std::nullopt, true)}, kFresh)
            .waiting);
    auto second = arrivals.update(
        {finishedItem("empty", 0), finishedItem("dir", std::nullopt, true)}, kFresh);
    EXPECT_EQ(arrivedIds(second), std::vector<std::string>{"dir"});
    EXPECT_FALSE(second.waiting);  // the empty file no longer keeps the folders being re-read
    EXPECT_TRUE(arrivals.known.contains("empty"));
}

TEST(DownloadArrivalsTest, AFileThatLeavesAndComesBackIsNewAndAFolderWatchedAgainIsNot) {
    DownloadArrivals arrivals;
    EXPECT_TRUE(arrivals.update({finishedItem("a", 3)}, kFresh).arrived.empty());  // begins
    EXPECT_TRUE(arrivals.hasBegun);
    arrivals.update({}, kFresh);
    EXPECT_TRUE(arrivals.update({finishedItem("a", 3)}, kFresh).waiting);
    EXPECT_EQ(arrivedIds(arrivals.update(
                  {finishedItem("a", 3), finishedItem("b", 4), finishedItem("c", 4)}, kFresh)),
              std::vector<std::string>{"a"});

    // Another folder comes back: its files become known; the waiting ones here stay waiting.
    DownloadItem back = finishedItem("x", 8);
    back.folder = "file:///other";
    arrivals.beginFolder({finishedItem("b", 4), finishedItem("c", 4), back}, "file:///other");
    EXPECT_TRUE(arrivals.known.contains("x"));
    EXPECT_EQ(
        arrivedIds(arrivals.update({finishedItem("b", 4), finishedItem("c", 4), back}, kFresh)),
        (std::vector<std::string>{"b", "c"}));
}

}  // namespace
}  // namespace korvane
