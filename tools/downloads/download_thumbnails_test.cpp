#include "tools/downloads/download_thumbnails.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/files/file_thumbnails_sim.h"

namespace korvane {
namespace {

DownloadItem fileAt(const std::string& path, std::optional<std::int64_t> size,
                    DownloadStatus status = DownloadStatus::finished) {
    DownloadItem item;
    item.id = path;
    item.url = item.finalURL = "file://" + path;
    item.size = size;
    item.status = status;
    if (status != DownloadStatus::finished)
        item.progress = DownloadProgress{.completed = size.value_or(0)};
    return item;
}

class DownloadThumbnailsTest : public ::testing::Test {
protected:
    // Asks for the item's picture and runs the look-up; what it answered, or nothing yet.
    std::optional<DownloadPicturePointer> ask(const DownloadItem& item, double points = 64,
                                              double scale = 2) {
        std::optional<DownloadPicturePointer> answer;
        thumbnails.picture(item, points, scale, [&](DownloadPicturePointer p) { answer = p; });
        main.runPending();
        return answer;
    }

    ManualScheduler main;
    platform::FileThumbnailsSim source;
    DownloadThumbnails thumbnails{source, main, main};
};

TEST_F(DownloadThumbnailsTest, KeyIsThePathTheFinishedFlagAndTheSize) {
    EXPECT_EQ(DownloadThumbnails::keyOf(fileAt("/home/ana/Downloads/a b.png", 12)),
              "/home/ana/Downloads/a b.png|true|12");
    EXPECT_EQ(DownloadThumbnails::keyOf(
                  fileAt("/home/ana/Downloads/a.iso", std::nullopt, DownloadStatus::stalled)),
              "/home/ana/Downloads/a.iso|false|-1");
}

TEST_F(DownloadThumbnailsTest, AFinishedFileIsLookedUpOnceAndKeptForEverySize) {
    source.put("/d/photo.png", "PNG-BYTES");
    const DownloadItem photo = fileAt("/d/photo.png", 100);
    EXPECT_FALSE(thumbnails.cached(photo));

    const auto first = ask(photo);
    ASSERT_TRUE(first && *first);
    EXPECT_EQ((*first)->png, "PNG-BYTES");
    const auto again = ask(photo, 32, 1);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *first);
    EXPECT_EQ(source.requests, 1);
    EXPECT_EQ(thumbnails.cached(photo), first);
}

TEST_F(DownloadThumbnailsTest, AFileWithoutAThumbnailIsKeptAsHavingNone) {
    const DownloadItem report = fileAt("/d/report.pdf", 100);
    const auto answer = ask(report);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, nullptr);
    ASSERT_TRUE(thumbnails.cached(report));
    ask(report);
    EXPECT_EQ(source.requests, 1);
}

TEST_F(DownloadThumbnailsTest, DownloadingFilesAndFoldersGetNoPictureAndKeepNothing) {
    source.put("/d/photo.png", "PNG");
    DownloadItem folder = fileAt("/d/fonts", std::nullopt);
    folder.isFolder = true;
    const DownloadItem growing = fileAt("/d/photo.png", 40, DownloadStatus::downloading);
    for (const DownloadItem& item : {growing, growing, folder}) {
        const auto answer = ask(item);
        ASSERT_TRUE(answer);
        EXPECT_EQ(*answer, nullptr);
        EXPECT_FALSE(thumbnails.cached(item));
    }
    EXPECT_EQ(source.requests, 0);

    // Once finished (at its final size) it is looked up.
    const auto finished = ask(fileAt("/d/photo.png", 100));
    ASSERT_TRUE(finished && *finished);
    EXPECT_EQ(source.requests, 1);
}

TEST_F(DownloadThumbnailsTest, KeepsThe300UsedLastAndDropsAnswersAfterItHasGone) {
    for (int i = 0; i <= static_cast<int>(DownloadThumbnails::kMostPictures); ++i) {
        ask(fileAt("/d/file-" + std::to_string(i), 1));
        if (i == 10)
            ask(fileAt("/d/file-0", 1));  // used again: kept over file-1
    }
    EXPECT_EQ(thumbnails.countForTest(), DownloadThumbnails::kMostPictures);
    EXPECT_TRUE(thumbnails.cached(fileAt("/d/file-0", 1)));
    EXPECT_FALSE(thumbnails.cached(fileAt("/d/file-1", 1)));

    bool answered = false;
    {
        DownloadThumbnails gone{source, main, main};
        gone.picture(fileAt("/d/late", 1), 64, 1, [&](DownloadPicturePointer) { answered = true; });
    }
    main.runPending();
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace korvane
