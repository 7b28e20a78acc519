#include "platform/linux/workspace_posix.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/testing/event_deadline.h"

namespace korvane::platform {
namespace {

TEST(OpenerArgumentsTest, PassesTheTargetAsOneArgumentAndNeverAsAnOption) {
    struct Case {
        std::string target;
        std::string argument;
    } cases[] = {
        {"https://example.org/a?b=c&d=e", "https://example.org/a?b=c&d=e"},
        {"/home/user/My Notes.txt", "/home/user/My Notes.txt"},
        {"https://x.org/$(touch pwned); rm -rf ~", "https://x.org/$(touch pwned); rm -rf ~"},
        {"--help", "./--help"},
        {"-rf", "./-rf"},
    };
    for (const auto& [target, argument] : cases) {
        auto arguments = openerArguments("xdg-open", target);
        ASSERT_TRUE(arguments.ok()) << target;
        EXPECT_EQ(*arguments, (std::vector<std::string>{"xdg-open", argument})) << target;
    }
}

TEST(OpenerArgumentsTest, RefusesEmptyTargetsAndNulBytes) {
    for (std::string_view target : {std::string_view(), std::string_view("a\0b", 3)}) {
        auto arguments = openerArguments("xdg-open", target);
        ASSERT_FALSE(arguments.ok());
        EXPECT_EQ(arguments.error().code, "invalid-argument");
    }
}

class WorkspaceOpenTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "workspace-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        opener_ = folder_ / "opener";
        // A stand-in opener that records its arguments, one a line, then renames the file into
        // place so the test never reads a half-written list.
        std::ofstream(opener_) << "#!/bin/sh\nfor a; do printf '%s\\n' \"$a\"; done > "
                               << (folder_ / "args.tmp") << " && mv " << (folder_ / "args.tmp")
                               << ' ' << (folder_ / "args") << '\n';
        std::filesystem::permissions(opener_, std::filesystem::perms::owner_all);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Waits (bounded) for a real child process to do something.
    template <class Condition>
    static bool eventually(Condition condition) {
        for (int attempt = 0; attempt < 500; ++attempt) {
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return condition();
    }

    // The arguments the stand-in opener was last started with.
    std::vector<std::string> recordedArguments() const {
        std::ifstream arguments(folder_ / "args");
        std::vector<std::string> lines;
        for (std::string line; std::getline(arguments, line);)
            lines.push_back(line);
        return lines;
    }

    static int zombieChildren() {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            std::ifstream file(entry.path() / "stat");
            std::string line;
            if (!std::getline(file, line))
                continue;
            const auto close = line.rfind(')');
            if (close == std::string::npos)
                continue;
            std::istringstream fields(line.substr(close + 1));
            char state = 0;
            int parent = 0;
            fields >> state >> parent;
            if (state == 'Z' && parent == ::getpid())
                ++count;
        }
        return count;
    }

    std::filesystem::path folder_;
    std::filesystem::path opener_;
};

TEST_F(WorkspaceOpenTest, StartsTheOpenerWithoutAShellAndReapsIt) {
    WorkspacePosix workspace(opener_.string());
    const std::string target = "https://x.org/?q=$(touch " + (folder_ / "pwned").string() + ");x";
    ASSERT_TRUE(workspace.open(target).ok());
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(folder_ / "args"); }));
    EXPECT_EQ(recordedArguments(), std::vector<std::string>{target});
    EXPECT_FALSE(std::filesystem::exists(folder_ / "pwned"));
    EXPECT_TRUE(eventually([] { return zombieChildren() == 0; }));
}

TEST_F(WorkspaceOpenTest, OpensEachSettingsPageAsTheSettingsApplicationsPanel) {
    WorkspacePosix workspace("xdg-open", opener_.string());
    const std::pair<SystemSettingsPane, std::string> cases[] = {
        {SystemSettingsPane::displays, "display"},
        {SystemSettingsPane::wallpaper, "background"},
        {SystemSettingsPane::filesPrivacy, "usage"},
        {SystemSettingsPane::sound, "sound"},
        {SystemSettingsPane::notifications, "notifications"},
    };
    for (const auto& [pane, panel] : cases) {
        std::filesystem::remove(folder_ / "args");
        EXPECT_TRUE(workspace.hasSystemSettings(pane)) << panel;
        ASSERT_TRUE(workspace.openSystemSettings(pane).ok()) << panel;
        ASSERT_TRUE(eventually([&] { return std::filesystem::exists(folder_ / "args"); }));
        EXPECT_EQ(recordedArguments(), std::vector<std::string>{panel});
    }
    // A page the desktop has none of, and a desktop without the settings application, are
    // offered nowhere: a link to them would do nothing.
    EXPECT_FALSE(workspace.hasSystemSettings(SystemSettingsPane::screenCapturePrivacy));
    const WorkspacePosix withoutSettings("xdg-open", (folder_ / "no-such-settings").string());
    EXPECT_FALSE(withoutSettings.hasSystemSettings(SystemSettingsPane::displays));
    const WorkspacePosix notOnPath("xdg-open", "no-such-settings-application");
    EXPECT_FALSE(notOnPath.hasSystemSettings(SystemSettingsPane::notifications));
    const auto missing = WorkspacePosix("xdg-open", (folder_ / "no-such-settings").string())
                             .openSystemSettings(SystemSettingsPane::displays);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().code, "unavailable");
}

// A followed open hears how the opener ended, read as xdg-open's exit status: 3 when no program
// takes the target (a desktop without a file manager, for a folder), 2 when it is missing.
TEST_F(WorkspaceOpenTest, AFollowedOpenTellsHowTheOpenerEnded) {
    const struct {
        int exitStatus;
        const char* code;  // empty: success
    } cases[] = {{0, ""}, {3, "unavailable"}, {2, "not-found"}, {4, "failed"}};
    for (const auto& c : cases) {
        const std::filesystem::path opener = folder_ / ("exits-" + std::to_string(c.exitStatus));
        std::ofstream(opener) << "#!/bin/sh\nexit " << c.exitStatus << '\n';
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        WorkspacePosix workspace(opener.string());
        std::promise<Result<void>> ended;
        ASSERT_TRUE(workspace
                        .openFollowed(
                            "/home/u/Pictures",
                            [&ended](Result<void> outcome) { ended.set_value(std::move(outcome)); })
                        .ok());
        std::future<Result<void>> outcome = ended.get_future();
        ASSERT_EQ(outcome.wait_for(korvane::testing::kEventDeadline), std::future_status::ready)
            << c.exitStatus;
        const Result<void> result = outcome.get();
        EXPECT_EQ(result.ok() ? "" : result.error().code, std::string(c.code)) << c.exitStatus;
    }
}

TEST_F(WorkspaceOpenTest, ReportsAMissingOpener) {
    WorkspacePosix workspace((folder_ / "no-such-opener").string());
    auto opened = workspace.open("https://example.org");
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error().code, "unavailable");
}

}  // namespace
}  // namespace korvane::platform

namespace korvane::platform {
namespace {

constexpr const char* kLaunchProbe = "KORVANE_TEST_LAUNCH_PROBE";

// Run only as the child of the test below: writes its own command line, one argument a line.
TEST(WorkspaceLaunchChild, RecordsItsArguments) {
    const char* probe = std::getenv(kLaunchProbe);
    if (probe == nullptr)
        GTEST_SKIP() << "runs only as the child of WorkspaceLaunchTest";
    std::ifstream cmdline("/proc/self/cmdline");
    const std::string temporary = std::string(probe) + ".tmp";
    {
        std::ofstream out(temporary);
        std::string argument;
        while (std::getline(cmdline, argument, '\0'))
            out << argument << '\n';
    }
    std::filesystem::rename(temporary, probe);
}

TEST(WorkspaceLaunchTest, StartsTheOwnExecutableWithTheArgumentsUnchanged) {
    std::string pattern = (std::filesystem::temp_directory_path() / "launch-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const auto probe = folder / "args";
    ::setenv(kLaunchProbe, probe.c_str(), 1);

    WorkspacePosix workspace;
    const std::vector<std::string> arguments{"--gtest_filter=WorkspaceLaunchChild.*",
                                             "-AppleLanguages", "(pt-BR)", "$(touch x); y"};
    const auto launched = workspace.launchNewInstance(arguments);
    ::unsetenv(kLaunchProbe);
    ASSERT_TRUE(launched.ok()) << launched.error().message;

    bool written = false;
    for (int attempt = 0; attempt < 3000 && !written; ++attempt) {
        written = std::filesystem::exists(probe);
        if (!written)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(written);
    std::ifstream file(probe);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), arguments.size() + 1);
    EXPECT_EQ(lines.front(), std::filesystem::read_symlink("/proc/self/exe").string());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), arguments);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace korvane::platform
