#include "platform/linux/files/applications/program_on_path.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/testing/temp_folder.h"

namespace korvane::platform {
namespace {

namespace fs = std::filesystem;

TEST(ProgramOnPathTest, FindsAnExecutableFileByPathOrInTheFoldersInOrder) {
    korvane::testing::TempFolder temp;
    const auto make = [&](const fs::path& file, bool executable) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "#!/bin/sh\n";
        fs::permissions(file, executable ? fs::perms::owner_all : fs::perms::owner_read);
    };
    make(temp.path() / "first" / "tool", false);  // not executable: passed over
    make(temp.path() / "second" / "tool", true);
    make(temp.path() / "third" / "tool", true);
    fs::create_directories(temp.path() / "second" / "folder");
    const std::string path = "relative:" + (temp.path() / "first").string() + ":" +
                             (temp.path() / "second").string() + ":" +
                             (temp.path() / "third").string();

    EXPECT_EQ(programOnPath("tool", path), temp.path() / "second" / "tool");
    EXPECT_EQ(programOnPath("folder", path), std::nullopt) << "a folder is no program";
    EXPECT_EQ(programOnPath("missing", path), std::nullopt);
    EXPECT_EQ(programOnPath("", path), std::nullopt);
    EXPECT_EQ(programOnPath((temp.path() / "third" / "tool").string(), ""),
              temp.path() / "third" / "tool");
    EXPECT_EQ(programOnPath((temp.path() / "first" / "tool").string(), path), std::nullopt);
}

}  // namespace
}  // namespace korvane::platform
