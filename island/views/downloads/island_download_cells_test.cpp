#include "island/views/downloads/island_download_cells.h"

#include <gtest/gtest.h>

#include "platform/sim/files/file_types_sim.h"

namespace korvane {
namespace {

TEST(IslandDownloadCellsTest, AFinishedFilesSymbolFollowsItsKnownTypeOverItsName) {
    const platform::FileTypesSim types;
    const struct {
        const char* name;
        std::optional<std::string> type;
        DownloadStatus status;
        const char* symbol;
    } cases[] = {
        // The recorded type wins over what the name says.
        {"scan.png", "application/pdf", DownloadStatus::finished, "doc.text"},
        {"clip.png", "video/mp4", DownloadStatus::finished, "film"},
        {"photo.bin", "image/jpeg", DownloadStatus::finished, "photo"},
        {"disc.img", "application/x-cd-image", DownloadStatus::finished, "doc.zipper"},
        {"data.png", "application/octet-stream", DownloadStatus::finished, "doc"},
        // A type the desktop does not know leaves it to the name.
        {"a.pdf", "application/x-never-heard-of", DownloadStatus::finished, "doc.text"},
        {"b.png", "com.example.unknown", DownloadStatus::finished, "photo"},
        {"c", "application/x-never-heard-of", DownloadStatus::finished, "doc"},
        // Without a type, the name decides.
        {"song.flac", std::nullopt, DownloadStatus::finished, "music.note"},
        {"notes", std::nullopt, DownloadStatus::finished, "doc"},
        // A file still arriving goes by its final name, whatever the partial file is typed.
        {"report.pdf", "application/x-partial-download", DownloadStatus::downloading, "doc.text"},
        {"archive.zip", "image/png", DownloadStatus::stalled, "doc.zipper"},
    };
    for (const auto& c : cases) {
        DownloadItem item;
        item.name = c.name;
        item.typeIdentifier = c.type;
        item.status = c.status;
        if (c.status != DownloadStatus::finished)
            item.progress = DownloadProgress{};
        EXPECT_EQ(islandDownloadSymbol(item, types), c.symbol) << c.name;
    }
    DownloadItem folder;
    folder.name = "photos.png";
    folder.isFolder = true;
    EXPECT_EQ(islandDownloadSymbol(folder, types), "folder.fill");
}

}  // namespace
}  // namespace korvane
