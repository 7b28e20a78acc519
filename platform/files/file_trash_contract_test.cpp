// The trash's contract, over the sim and over the freedesktop layout in a temporary
// XDG_DATA_HOME: a file or folder leaves its place, nothing that is not there is "moved", and
// two files of one name both reach the trash. Then what only the freedesktop layout has: the
// entries the file managers read.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/testing/temp_folder.h"
#include "platform/linux/files/file_trash_xdg.h"
#include "platform/sim/files/file_trash_sim.h"
#include "platform/testing/port_contract.h"

namespace korvane::platform {
namespace file_trash_contract {

namespace fs = std::filesystem;

void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct SimBackend {
    static constexpr const char* kName = "Sim";
    FileTrash& port() { return trash; }
    FileTrashSim trash;
};

struct XdgBackend {
    static constexpr const char* kName = "Xdg";
    FileTrash& port() { return trash; }
    korvane::testing::TempFolder data;
    FileTrashXdg trash{data.path() / "Trash"};
};

template <class Backend>
class FileTrashContractTest : public testing::PortContractTest<Backend> {
protected:
    korvane::testing::TempFolder files;
};

using Backends = ::testing::Types<SimBackend, XdgBackend>;
TYPED_TEST_SUITE(FileTrashContractTest, Backends, testing::BackendNames);

TYPED_TEST(FileTrashContractTest, MovesFilesAndFoldersOutOfTheirPlace) {
    const fs::path file = this->files.path() / "Screenshot 1.png";
    const fs::path folder = this->files.path() / "Pictures";
    writeFile(file, "png");
    writeFile(folder / "inside.txt", "text");

    EXPECT_TRUE(this->port().moveToTrash(file).ok());
    EXPECT_TRUE(this->port().moveToTrash(folder).ok());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(folder));
}

TYPED_TEST(FileTrashContractTest, SomethingThatIsNotThereIsNotFound) {
    const Result<void> moved = this->port().moveToTrash(this->files.path() / "gone.png");
    ASSERT_FALSE(moved.ok());
    EXPECT_EQ(moved.error().code, "not-found");
}

TYPED_TEST(FileTrashContractTest, TwoFilesOfOneNameBothReachTheTrash) {
    for (const char* folder : {"a", "b"}) {
        const fs::path file = this->files.path() / folder / "Shot.png";
        writeFile(file, folder);
        EXPECT_TRUE(this->port().moveToTrash(file).ok()) << folder;
        EXPECT_FALSE(fs::exists(file));
    }
}

TEST(FileTrashXdgTest, EachFileGetsItsOwnEntryAndInfoNamingWhereItWas) {
    korvane::testing::TempFolder data;
    korvane::testing::TempFolder files;
    FileTrashXdg trash(data.path() / "Trash");
    for (const char* folder : {"a", "b"}) {
        writeFile(files.path() / folder / "Shot 1.png", folder);
        ASSERT_TRUE(trash.moveToTrash(files.path() / folder / "Shot 1.png").ok());
    }
    const fs::path root = data.path() / "Trash";
    EXPECT_EQ(readFile(root / "files" / "Shot 1.png"), "a");
    EXPECT_EQ(readFile(root / "files" / "Shot 1 2.png"), "b");
    const std::string info = readFile(root / "info" / "Shot 1 2.png.trashinfo");
    EXPECT_EQ(info.rfind("[Trash Info]\nPath=", 0), 0u) << info;
    // The space is percent-encoded, the path is absolute.
    EXPECT_NE(info.find("Path=" + (files.path() / "b").string() + "/Shot%201.png\n"),
              std::string::npos)
        << info;
    EXPECT_NE(info.find("\nDeletionDate="), std::string::npos);
    EXPECT_EQ(fs::status(root).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST(FileTrashXdgTest, InfoTextEncodesEveryByteButPlainPathCharacters) {
    EXPECT_EQ(FileTrashXdg::trashInfo("/home/u/a b%c/\xC3\xA9\n.png", "2026-01-02T03:04:05"),
              "[Trash Info]\nPath=/home/u/a%20b%25c/%C3%A9%0A.png\n"
              "DeletionDate=2026-01-02T03:04:05\n");
}

TEST(FileTrashXdgTest, AFileAlreadyInTheTrashWithoutItsInfoIsNeverReplaced) {
    korvane::testing::TempFolder data;
    korvane::testing::TempFolder files;
    writeFile(data.path() / "Trash" / "files" / "Shot.png", "older");
    writeFile(files.path() / "Shot.png", "newer");
    FileTrashXdg trash(data.path() / "Trash");
    ASSERT_TRUE(trash.moveToTrash(files.path() / "Shot.png").ok());
    EXPECT_EQ(readFile(data.path() / "Trash" / "files" / "Shot.png"), "older");
    EXPECT_EQ(readFile(data.path() / "Trash" / "files" / "Shot 2.png"), "newer");
    EXPECT_FALSE(fs::exists(data.path() / "Trash" / "info" / "Shot.png.trashinfo"));
}

TEST(FileTrashXdgTest, AnUnwritableTrashLeavesTheFileWhereItWas) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    korvane::testing::TempFolder data;
    korvane::testing::TempFolder files;
    writeFile(files.path() / "Shot.png", "png");
    fs::create_directories(data.path() / "Trash" / "info");
    fs::permissions(data.path() / "Trash" / "info", fs::perms::owner_read | fs::perms::owner_exec);
    FileTrashXdg trash(data.path() / "Trash");
    const Result<void> moved = trash.moveToTrash(files.path() / "Shot.png");
    fs::permissions(data.path() / "Trash" / "info", fs::perms::owner_all);
    ASSERT_FALSE(moved.ok());
    EXPECT_EQ(moved.error().code, "unavailable");
    EXPECT_EQ(readFile(files.path() / "Shot.png"), "png");
}

}  // namespace file_trash_contract
}  // namespace korvane::platform
