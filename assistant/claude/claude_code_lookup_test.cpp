#include "assistant/claude/claude_code_lookup.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/testing/temp_folder.h"
#include "platform/linux/child_process_posix.h"
#include "platform/sim/system/child_process_sim.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

class ClaudeCodeLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A home of each test's own: the tests run side by side.
        home = folder.path();
        shell.answerWith([this](const platform::ChildProcessRequest& request,
                                const auto&) -> Result<platform::ChildProcessOutput> {
            shellArguments = request.arguments;
            return platform::ChildProcessOutput{shellAnswer, "", 0};
        });
    }

    fs::path tool(const fs::path& path, bool executable = true) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "#!/bin/sh\n";
        fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read);
        return path;
    }

    testing::TempFolder folder;
    fs::path home;
    platform::ChildProcessesSim shell;
    std::string shellAnswer;
    std::vector<std::string> shellArguments;
};

TEST_F(ClaudeCodeLookupTest, TheConfiguredPathThenTheInstallPlacesInOrder) {
    ClaudeCodeLookup lookup(shell, home);
    EXPECT_EQ(lookup.candidatePaths().front(), home / ".local/bin/claude");
    EXPECT_EQ(lookup.candidatePaths().back(), "/usr/local/bin/claude");

    const auto second = tool(home / ".claude/local/claude");
    const auto configured = tool(home / "custom/claude");
    const auto notExecutable = tool(home / "plain/claude", false);
    EXPECT_EQ(lookup.resolveBinary(configured.string()), configured);
    EXPECT_EQ(lookup.resolveBinary(std::string("   ")), second);
    EXPECT_EQ(lookup.resolveBinary(notExecutable.string()), second);
    EXPECT_EQ(lookup.resolveBinary(std::nullopt), second);
    const auto first = tool(home / ".local/bin/claude");
    EXPECT_EQ(lookup.resolveBinary(std::nullopt), first);
    EXPECT_TRUE(shell.requests().empty()) << "no shell while a place has the tool";
}

TEST_F(ClaudeCodeLookupTest, TheLoginShellCountsOnlyWhenItNamesAnExecutable) {
    ClaudeCodeLookup lookup(shell, home);
    const auto elsewhere = tool(home / "elsewhere/claude");
    shellAnswer = elsewhere.string() + "\n";
    if (fs::exists("/usr/local/bin/claude") || fs::exists("/opt/homebrew/bin/claude"))
        GTEST_SKIP() << "a system-wide claude would be found first";
    EXPECT_EQ(lookup.resolveBinary(std::nullopt), elsewhere);
    EXPECT_TRUE(lookup.isInstalled());
    EXPECT_EQ(shellArguments, (std::vector<std::string>{"-lc", "command -v claude"}));

    shellAnswer = "claude: aliased to /usr/bin/true --verbose\n";
    EXPECT_EQ(lookup.loginShellBinary(), std::nullopt);
    EXPECT_FALSE(lookup.isInstalled());
    shellAnswer = "";
    EXPECT_EQ(lookup.loginShellBinary(), std::nullopt);
}

TEST_F(ClaudeCodeLookupTest, TheRealLoginShellIsAskedAndBounded) {
    platform::ChildProcessesPosix processes;
    const std::string shellPath = processes.loginShell();
    EXPECT_TRUE(shellPath.starts_with("/")) << shellPath;
    ClaudeCodeLookup lookup(processes, home, std::chrono::seconds(5));
    const auto started = std::chrono::steady_clock::now();
    const auto found = lookup.loginShellBinary();
    // The limit ends a shell that hangs; ending it may take a loaded machine a while more.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    if (found) {
        EXPECT_TRUE(fs::exists(*found));
    }
}

}  // namespace
}  // namespace korvane
