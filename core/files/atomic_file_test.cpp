#include "core/files/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

namespace korvane {
namespace {
namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("korvane-atomic-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        internal::setBeforeRenameHookForTest(nullptr);
        fs::remove_all(folder_);
    }
    fs::path folder_;
};

TEST_F(AtomicFileTest, WritesAndReplacesContentKeepingPermissions) {
    const auto path = folder_ / "nested" / "settings.json";
    ASSERT_TRUE(writeFileAtomically(path, "one", {.permissions = fs::perms(0600)}).ok());
    ASSERT_TRUE(writeFileAtomically(path, "two").ok());
    EXPECT_EQ(readFile(path).value(), "two");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms(0600));
    // A hint that need not survive a power cut is replaced the same way, without the flush.
    AtomicWriteOptions hint;
    hint.durable = false;
    ASSERT_TRUE(writeFileAtomically(path, "three", hint).ok());
    EXPECT_EQ(readFile(path).value(), "three");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms(0600));
    // No temporary files are left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, ANewFileTakesTheUmaskUnlessItIsAskedToBePrivate) {
    const struct {
        mode_t umask;
        fs::perms kept;  // a new file the user keeps (an export, a saved note or picture)
    } cases[] = {{022, fs::perms(0644)}, {077, fs::perms(0600)}, {002, fs::perms(0664)},
                 {027, fs::perms(0640)}};
    const mode_t before = ::umask(022);
    for (const auto& example : cases) {
        SCOPED_TRACE(example.umask);
        ::umask(example.umask);
        EXPECT_EQ(userFilePermissions(), example.kept);
        const auto kept = folder_ / "export.txt";
        const auto streamed = folder_ / "download.bin";
        const auto own = folder_ / "store.json";
        fs::remove(kept);
        fs::remove(streamed);
        fs::remove(own);
        ASSERT_TRUE(writeFileAtomically(kept, "text").ok());
        auto writer = AtomicFileWriter::open(streamed);
        ASSERT_TRUE(writer && writer->append("bytes") && writer->commit());
        ASSERT_TRUE(writeFileAtomically(own, "{}", {.permissions = kOwnerOnlyFilePermissions}).ok());
        EXPECT_EQ(fs::status(kept).permissions() & fs::perms::all, example.kept);
        EXPECT_EQ(fs::status(streamed).permissions() & fs::perms::all, example.kept);
        EXPECT_EQ(fs::status(own).permissions() & fs::perms::all, fs::perms(0600));
        // A file that is there keeps its own bits, whatever the umask.
        fs::permissions(kept, fs::perms(0640), fs::perm_options::replace);
        ASSERT_TRUE(writeFileAtomically(kept, "more").ok());
        EXPECT_EQ(fs::status(kept).permissions() & fs::perms::all, fs::perms(0640));
    }
    ::umask(before);
}

TEST_F(AtomicFileTest, WriteInterruptedBeforeRenameLeavesTheOldFileIntact) {
    const auto path = folder_ / "history.json";
    ASSERT_TRUE(writeFileAtomically(path, "old content").ok());

    internal::setBeforeRenameHookForTest([](const fs::path& temporary) {
        // The new bytes are fully on disk in the temporary file at this point.
        return readFile(temporary).value() != "new content";
    });
    auto result = writeFileAtomically(path, "new content");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(readFile(path).value(), "old content");
}

TEST_F(AtomicFileTest, StreamedWritesAppearOnlyWhenCommitted) {
    const auto path = folder_ / "lexicon.txt";
    ASSERT_TRUE(writeFileAtomically(path, "old").ok());
    const auto count = [&] {
        return std::distance(fs::directory_iterator(folder_), fs::directory_iterator());
    };

    {
        // Abandoned half way (a download that failed): the old file stays, nothing is left over.
        auto writer = AtomicFileWriter::open(path);
        ASSERT_TRUE(writer.ok());
        ASSERT_TRUE(writer->append("new ").ok());
        EXPECT_EQ(writer->temporaryPath().parent_path(), folder_);
        EXPECT_EQ(count(), 2);
    }
    EXPECT_EQ(readFile(path).value(), "old");
    EXPECT_EQ(count(), 1);

    auto writer = AtomicFileWriter::open(path, {.permissions = fs::perms(0644)});
    ASSERT_TRUE(writer.ok());
    ASSERT_TRUE(writer->append("new ").ok());
    ASSERT_TRUE(writer->append("content").ok());
    ASSERT_TRUE(writer->finish().ok());
    EXPECT_FALSE(writer->append("late").ok());
    EXPECT_EQ(readFile(path).value(), "old");
    ASSERT_TRUE(writer->commit().ok());
    EXPECT_EQ(readFile(path).value(), "new content");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms(0644));
    EXPECT_EQ(count(), 1);
}

TEST_F(AtomicFileTest, ReadingAMissingFileSaysNotFound) {
    auto result = readFile(folder_ / "absent");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, "not-found");
}

TEST_F(AtomicFileTest, MoveAsideKeepsTheUndecodableFileNextToIt) {
    const auto path = folder_ / "clips.json";
    ASSERT_TRUE(writeFileAtomically(path, "{not json").ok());
    auto aside = moveAside(path);
    ASSERT_TRUE(aside.ok());
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(aside->parent_path(), folder_);
    EXPECT_NE(aside->filename().string().find("clips.json.corrupt-"), std::string::npos);
    EXPECT_EQ(readFile(*aside).value(), "{not json");
}

}  // namespace
}  // namespace korvane
