#include "platform/linux/files/file_thumbnails_xdg.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <filesystem>
#include <fstream>

#include "core/testing/temp_folder.h"

namespace korvane::platform {
namespace {

namespace fs = std::filesystem;

QImage decoded(const std::string& png) {
    return QImage::fromData(reinterpret_cast<const uchar*>(png.data()),
                            static_cast<int>(png.size()), "PNG");
}

void writePicture(const fs::path& path, QSize size, Qt::GlobalColor colour, const char* format,
                  std::optional<std::int64_t> mtime = {}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    if (mtime)
        image.setText(QStringLiteral("Thumb::MTime"), QString::number(*mtime));
    QImageWriter writer(QString::fromStdString(path.string()), format);
    ASSERT_TRUE(writer.write(image));
}

std::int64_t modifiedSeconds(const fs::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mtime;
}

class FileThumbnailsXdgTest : public ::testing::Test {
protected:
    FileThumbnailsXdgTest() {
        fs::create_directories(cache / "normal");
        fs::create_directories(cache / "large");
        fs::create_directories(downloads);
    }

    korvane::testing::TempFolder folder;
    fs::path cache = folder.path() / "thumbnails";
    fs::path downloads = folder.path() / "Down loads";
    FileThumbnailsXdg thumbnails{cache};
};

TEST_F(FileThumbnailsXdgTest, TakesTheSharedCacheEntryOnlyWhileItMatchesTheFile) {
    const fs::path report = downloads / "report #1.pdf";
    std::ofstream(report) << "%PDF-1.4";
    // The cache names an entry after the md5 of the file's URI.
    EXPECT_EQ(thumbnails.cachedThumbnailPath("/home/jens/photos/me.png", "normal"),
              cache / "normal" / "c6ee772d9e49320e97ec29a7eb5b1697.png");

    writePicture(thumbnails.cachedThumbnailPath(report, "normal"), {96, 128}, Qt::red, "png",
                 modifiedSeconds(report));
    const auto png = thumbnails.thumbnailPng(report, 128);
    ASSERT_TRUE(png);
    EXPECT_EQ(decoded(*png).size(), QSize(96, 128));

    // A stale entry (the file changed since) stands for nothing; a PDF is no picture.
    writePicture(thumbnails.cachedThumbnailPath(report, "normal"), {96, 128}, Qt::red, "png",
                 modifiedSeconds(report) - 60);
    EXPECT_FALSE(thumbnails.thumbnailPng(report, 128));
}

TEST_F(FileThumbnailsXdgTest, ScalesAPictureFileDownToTheAskedSize) {
    const fs::path photo = downloads / "holiday.jpg";
    writePicture(photo, {800, 400}, Qt::blue, "jpeg");
    const auto png = thumbnails.thumbnailPng(photo, 128);
    ASSERT_TRUE(png);
    const QImage image = decoded(*png);
    EXPECT_EQ(image.size(), QSize(128, 64));

    const fs::path small = downloads / "icon.png";
    writePicture(small, {16, 16}, Qt::green, "png");
    const auto kept = thumbnails.thumbnailPng(small, 128);
    ASSERT_TRUE(kept);
    EXPECT_EQ(decoded(*kept).size(), QSize(16, 16));
}

TEST_F(FileThumbnailsXdgTest, AnswersNothingForWhatIsNoReadablePicture) {
    std::ofstream(downloads / "notes.txt") << "not a picture";
    // Only files named as pictures are read.
    writePicture(downloads / "picture.bin", {8, 8}, Qt::red, "png");
    std::ofstream(downloads / "broken.png") << "\x89PNG\r\n\x1a\n garbage";
    ASSERT_EQ(::mkfifo((downloads / "pipe.png").c_str(), 0600), 0);
    fs::create_directory(downloads / "folder.png");
    fs::create_symlink("loop.png", downloads / "loop.png");
    // A header that claims a picture of 100,000 by 100,000 pixels is not decoded.
    writePicture(downloads / "huge.png", {1, 1}, Qt::red, "png");
    {
        std::fstream huge(downloads / "huge.png", std::ios::in | std::ios::out | std::ios::binary);
        huge.seekp(16);
        const unsigned char side[] = {0x00, 0x01, 0x86, 0xa0, 0x00, 0x01, 0x86, 0xa0};
        huge.write(reinterpret_cast<const char*>(side), sizeof side);
    }
    for (const char* name : {"notes.txt", "picture.bin", "broken.png", "pipe.png", "folder.png",
                             "loop.png", "huge.png", "gone.png"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(thumbnails.thumbnailPng(downloads / name, 128));
    }
}

}  // namespace
}  // namespace korvane::platform
