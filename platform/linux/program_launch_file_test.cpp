#include "platform/linux/program_launch_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/testing/temp_folder.h"

namespace korvane::platform {
namespace {

namespace fs = std::filesystem;

TEST(ProgramLaunchFileTest, TheLauncherBesideItsLibexecFolderStartsTheProgram) {
    korvane::testing::TempFolder temp;
    const fs::path program = temp.path() / "libexec" / "korvane";
    fs::create_directories(program.parent_path());
    std::ofstream(program) << "program";
    EXPECT_EQ(programLaunchFile(program), program) << "no launcher: the program itself";
    std::ofstream(temp.path() / "korvane") << "launcher";
    EXPECT_EQ(programLaunchFile(program), temp.path() / "korvane");
    const fs::path elsewhere = temp.path() / "bin" / "korvane";
    EXPECT_EQ(programLaunchFile(elsewhere), elsewhere) << "not in a libexec folder";
}

}  // namespace
}  // namespace korvane::platform
