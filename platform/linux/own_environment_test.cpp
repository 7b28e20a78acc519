#include "platform/linux/own_environment.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/linux/child_process_posix.h"
#include "platform/linux/spawn_detached.h"

namespace korvane::platform {
namespace {

bool hasEntry(const std::vector<std::string>& entries, const std::string& entry) {
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

// Waits, by inotify, for `name` to be moved into `folder` (the child writes then renames).
void waitForFileMovedIn(const std::filesystem::path& folder, const std::string& name) {
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, folder.c_str(), IN_MOVED_TO), 0);
    while (!std::filesystem::exists(folder / name)) {
        alignas(inotify_event) char buffer[4096];
        ASSERT_GT(::read(watch, buffer, sizeof buffer), 0);
    }
    ::close(watch);
}

// What the program sets for its own drawing stays with it: neither a detached launch (the
// launcher, opening a file) nor a child's run gets it, while the user's own variables pass.
TEST(OwnEnvironment, VariablesSetForThisProcessOnlyDoNotReachChildren) {
    ::setenv("KORVANE_TEST_USERS_OWN", "kept", 1);
    setForThisProcessOnly("KORVANE_TEST_PROGRAMS_OWN", "dropped");
    ASSERT_STREQ(std::getenv("KORVANE_TEST_PROGRAMS_OWN"), "dropped") << "set for this process";

    const auto entries = environmentForChildren();
    EXPECT_TRUE(hasEntry(entries, "KORVANE_TEST_USERS_OWN=kept"));
    EXPECT_FALSE(hasEntry(entries, "KORVANE_TEST_PROGRAMS_OWN=dropped"));

    const auto variables = ChildProcessesPosix().environment();
    EXPECT_EQ(variables.count("KORVANE_TEST_PROGRAMS_OWN"), 0u);
    EXPECT_EQ(variables.at("KORVANE_TEST_USERS_OWN"), "kept");

    const std::filesystem::path folder = ::testing::TempDir() + "own environment";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    pid_t child = 0;
    const std::string script = "env > '" + (folder / "env.part").string() + "' && mv '" +
                               (folder / "env.part").string() + "' '" + (folder / "env").string() +
                               "'";
    ASSERT_EQ(spawnDetached({"/bin/sh", "-c", script}, child), 0);
    waitForFileMovedIn(folder, "env");
    std::stringstream text;
    text << std::ifstream(folder / "env").rdbuf();
    EXPECT_NE(text.str().find("KORVANE_TEST_USERS_OWN=kept\n"), std::string::npos);
    EXPECT_EQ(text.str().find("KORVANE_TEST_PROGRAMS_OWN"), std::string::npos);

    std::filesystem::remove_all(folder);
    ::unsetenv("KORVANE_TEST_USERS_OWN");
    ::unsetenv("KORVANE_TEST_PROGRAMS_OWN");
}

}  // namespace
}  // namespace korvane::platform
