#include "core/files/disk_usage.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/format/byte_count_format.h"
#include "core/testing/icu_defaults.h"
#include "core/testing/temp_folder.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

TEST(DiskUsageTest, AFolderCountsItsRegularFilesAtEveryLevelButNotLinks) {
    testing::TempFolder temp;
    const fs::path folder = temp.path() / "model";
    fs::create_directories(folder / "Encoder.mlmodelc" / "weights");
    std::ofstream(folder / "vocab.json") << std::string(100, 'v');
    std::ofstream(folder / "Encoder.mlmodelc" / "weights" / "weight.bin") << std::string(5000, 'w');
    std::ofstream(temp.path() / "outside.bin") << std::string(7000, 'o');
    fs::create_symlink(temp.path() / "outside.bin", folder / "link.bin");
    EXPECT_EQ(directorySize(folder), 5100);
    fs::create_directories(temp.path() / "empty");
    EXPECT_EQ(directorySize(temp.path() / "empty"), 0);
    EXPECT_EQ(directorySize(temp.path() / "missing"), 0);
    EXPECT_EQ(directorySize(temp.path() / "outside.bin"), 0);
}

TEST(DiskUsageTest, FreeSpaceIsReadForAFolderThatDoesNotExistYet) {
    testing::TempFolder temp;
    const auto free = availableDiskCapacity(temp.path() / "Tamberlune" / "Models");
    ASSERT_TRUE(free);
    EXPECT_GT(*free, 0);
    EXPECT_LE(*free, static_cast<std::int64_t>(fs::space(temp.path()).capacity));
}

TEST(DiskUsageTest, FileSizeFollowsSymlinksAndIsNoneForWhatIsNotThere) {
    testing::TempFolder temp;
    std::ofstream(temp.path() / "model.gguf") << std::string(1234, 'm');
    std::ofstream(temp.path() / "empty");
    fs::create_symlink(temp.path() / "model.gguf", temp.path() / "link");
    EXPECT_EQ(fileSize(temp.path() / "model.gguf"), 1234);
    EXPECT_EQ(fileSize(temp.path() / "link"), 1234);
    EXPECT_EQ(fileSize(temp.path() / "empty"), 0);
    EXPECT_EQ(fileSize(temp.path() / "missing"), std::nullopt);
}

TEST(ByteCountFormatTest, SizesReadAsInAFileManager) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 bytes"},
        {1, "1 byte"},
        {999, "999 bytes"},
        {1000, "1 KB"},
        {12345, "12 KB"},
        {999'499, "999 KB"},
        {999'600, "1 MB"},
        {1'234'567, "1.2 MB"},
        {600'000'000, "600 MB"},
        {632'300'000, "632.3 MB"},
        {1'500'000'000, "1.5 GB"},
        {1'234'567'890, "1.23 GB"},
        {999'960'000, "1 GB"},
        {2'000'000'000'000, "2 TB"},
    };
    const testing::ScopedIcuDefaults english("en_US", "UTC");
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(formatFileSize(bytes), text) << bytes;
    // The user's format locale writes the decimal sign.
    testing::ScopedIcuDefaults::useLocale("de_DE");
    EXPECT_EQ(formatFileSize(1'500'000'000), "1,5 GB");
    EXPECT_EQ(formatFileSize(632'300'000), "632,3 MB");
    EXPECT_EQ(formatFileSize(-1'234'567), "-1,2 MB");
}

}  // namespace
}  // namespace korvane
