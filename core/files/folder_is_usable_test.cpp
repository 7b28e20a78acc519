#include "core/files/folder_is_usable.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/testing/temp_folder.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path) {
    std::ofstream(path) << "x";
}

TEST(FolderIsUsableTest, AnswersWhetherFilesCanBePutIntoTheFolder) {
    struct Case {
        const char* name;
        // Prepares the test folder and gives the folder to ask about.
        std::function<fs::path(const fs::path& root)> folder;
        bool usable;
        // Whether the folder exists as a folder afterwards.
        bool existsAfter;
        // Permission bits do not hold back root.
        bool needsNonRoot = false;
    };
    const Case cases[] = {
        {"an existing empty folder", [](const fs::path& root) { return root; }, true, true},
        {"a folder holding files",
         [](const fs::path& root) {
             writeFile(root / "a.mp4");
             return root;
         },
         true, true},
        {"a missing folder with missing parents is made",
         [](const fs::path& root) { return root / "Movies" / "Screen" / "Recordings"; }, true,
         true},
        {"a plain file in the folder's place",
         [](const fs::path& root) {
             writeFile(root / "Recordings");
             return root / "Recordings";
         },
         false, false},
        {"a folder below a plain file",
         [](const fs::path& root) {
             writeFile(root / "file");
             return root / "file" / "Recordings";
         },
         false, false},
        {"a read-only folder",
         [](const fs::path& root) {
             fs::create_directory(root / "locked");
             fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec);
             return root / "locked";
         },
         false, true, true},
        {"a missing folder in a read-only parent",
         [](const fs::path& root) {
             fs::create_directory(root / "locked");
             fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec);
             return root / "locked" / "Recordings";
         },
         false, false, true},
        {"a folder that cannot be listed",
         [](const fs::path& root) {
             fs::create_directory(root / "hidden");
             fs::permissions(root / "hidden", fs::perms::owner_write | fs::perms::owner_exec);
             return root / "hidden";
         },
         false, true, true},
    };
    const bool root = ::geteuid() == 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && root)
            continue;
        testing::TempFolder temp;
        const fs::path folder = c.folder(temp.path());
        EXPECT_EQ(folderIsUsable(folder), c.usable);
        std::error_code error;
        EXPECT_EQ(fs::is_directory(folder, error), c.existsAfter);
        // Lets the temporary folder be removed again.
        for (const char* locked : {"locked", "hidden"})
            fs::permissions(temp.path() / locked, fs::perms::owner_all, error);
    }
}

}  // namespace
}  // namespace korvane
