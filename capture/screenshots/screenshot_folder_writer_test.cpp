// Writing a screenshot into the user's folder: names that stay one name, numbered names beside
// taken ones, failures that leave nothing behind, and the written file's identity changing with
// any rewrite.

#include "capture/screenshots/screenshot_folder_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/testing/temp_folder.h"

namespace korvane {
namespace screenshot_folder_writer_test {

namespace fs = std::filesystem;

TEST(ScreenshotFolderWriterTest, NamesKeepToOneFolder) {
    EXPECT_EQ(safeFileName("Screenshot 2026-01-02 at 10.11.12"),
              "Screenshot 2026-01-02 at 10.11.12");
    EXPECT_EQ(safeFileName("a/../b"), "a-..-b");
    EXPECT_EQ(safeFileName(std::string("a\0b", 3)), "a-b");
}

TEST(ScreenshotFolderWriterTest, WritesBesideTakenNamesAndNeverOverAFile) {
    korvane::testing::TempFolder folder;
    const fs::path pictures = folder.path() / "Pictures" / "Shots";
    const Result<SavedFile> first = writeIntoFolder("one", pictures, "Shot", "png");
    const Result<SavedFile> second = writeIntoFolder("two", pictures, "Shot", "png");
    const Result<SavedFile> bare = writeIntoFolder("three", pictures, "Shot", "");
    ASSERT_TRUE(first && second && bare);
    EXPECT_EQ(first->path, pictures / "Shot.png");
    EXPECT_EQ(second->path, pictures / "Shot 2.png");
    EXPECT_EQ(bare->path, pictures / "Shot");
    EXPECT_EQ(savedFileIdentity(first->path), first->identity);
    EXPECT_EQ(first->identity.size, 3);

    // A rewrite of the same length is another file to the identity (inode or time).
    fs::remove(first->path);
    std::ofstream(first->path) << "new";
    EXPECT_NE(savedFileIdentity(first->path), first->identity);
    EXPECT_EQ(savedFileIdentity(pictures), std::nullopt);
}

TEST(ScreenshotFolderWriterTest, AFolderThatCannotBeMadeFailsWithoutLeavingAFile) {
    korvane::testing::TempFolder folder;
    std::ofstream(folder.path() / "file") << "x";
    const Result<SavedFile> saved =
        writeIntoFolder("png", folder.path() / "file" / "below", "Shot", "png");
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().code, "failed");
    EXPECT_FALSE(isPermissionError(saved.error()));
    EXPECT_TRUE(isPermissionError(Error{"permission", "refused"}));
}

}  // namespace screenshot_folder_writer_test
}  // namespace korvane
