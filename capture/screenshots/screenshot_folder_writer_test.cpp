// Writing a screenshot into the user's folder: names that stay one name, numbered names beside
// taken ones, failures that leave nothing behind, and the written file's identity changing with
// any rewrite.

#include "capture/screenshots/screenshot_folder_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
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

TEST(ScreenshotFolderWriterTest, ASavedPictureTakesTheUsersUmask) {
    korvane::testing::TempFolder folder;
    const mode_t before = ::umask(077);
    const Result<SavedFile> saved = writeIntoFolder("png", folder.path(), "Shot", "png");
    ::umask(before);
    ASSERT_TRUE(saved);
    EXPECT_EQ(fs::status(saved->path).permissions() & fs::perms::all, fs::perms(0600))
        << "a user who keeps their files to themselves keeps their screenshots too";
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

// A writer killed in the middle of the picture (here by the file size limit, whose signal ends
// the process mid-write) leaves nothing under a picture's name, and the name stays free for the
// next write.
TEST(ScreenshotFolderWriterTest, AWriteKilledHalfwayLeavesNoPictureUnderTheName) {
    korvane::testing::TempFolder folder;
    const fs::path pictures = folder.path() / "Shots";
    fs::create_directories(pictures);
    const std::string picture(64 * 1024, 'p');
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        (void)writeIntoFolder(picture, pictures, "Shot", "png");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the write was not interrupted";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_FALSE(fs::exists(fs::symlink_status(pictures / "Shot.png")));

    const Result<SavedFile> next = writeIntoFolder(picture, pictures, "Shot", "png");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->path, pictures / "Shot.png");
    EXPECT_EQ(next->identity.size, static_cast<std::int64_t>(picture.size()));
}

// A name taken by anything, even a symlink to nowhere, is passed over and left as it is.
TEST(ScreenshotFolderWriterTest, ANameTakenByASymlinkIsNeitherFollowedNorReplaced) {
    korvane::testing::TempFolder folder;
    const fs::path pictures = folder.path() / "Shots";
    fs::create_directories(pictures);
    fs::create_symlink(folder.path() / "elsewhere.png", pictures / "Shot.png");
    const Result<SavedFile> saved = writeIntoFolder("picture", pictures, "Shot", "png");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->path, pictures / "Shot 2.png");
    EXPECT_TRUE(fs::is_symlink(pictures / "Shot.png"));
    EXPECT_FALSE(fs::exists(folder.path() / "elsewhere.png"));
    // Only the two names are left in the folder: no temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(pictures), fs::directory_iterator()), 2);
}

}  // namespace screenshot_folder_writer_test
}  // namespace korvane
