// The edit sheet of a Claude Code engine: its health check against the project's stand-in of the
// `claude` tool (real child processes in a temporary home), what it keeps and what it saves.

#include "assistant/views/claude/remote_model_edit_view_model.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "assistant/claude/testing/claude_stand_in_home.h"
#include "platform/linux/child_process_posix.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "settings/app_settings_assistant.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Check = RemoteModelEditViewModel::Check;
using Installed = RemoteModelEditViewModel::Installed;

const Uuid kEngine = *Uuid::parse("5B0E6C1A-2F3D-4A8B-9C7E-1D2F3A4B5C6D");

class RemoteModelEditViewModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        tool = root.tool();
        std::ofstream(tool.string() + ".scenario") << R"(when --version
out 2.3.4
when -p
out {"type":"result","result":"mcp__linear__list_issues\nmcp__github__get_pr"}
when mcp
out linear: https://mcp.linear.app/mcp - ✓ Connected
)";
        ClaudeCodeConfig config;
        config.folder = (root.path() / "project").string();
        engine.id = kEngine;
        engine.name = "Claude Code";
        engine.kind = RemoteModelKind::claudeCode;
        engine.claude = config.toJson();
        saveRemoteModel(settings, engine);
    }

    // `findTool` empty: the tool is looked up for real.
    std::unique_ptr<RemoteModelEditViewModel> sheet(
        std::function<void(std::function<void(bool)>)> findTool = {}) {
        ClaudeCodeServices claude;
        claude.processes = &processes;
        claude.home = root.path() / "home";
        claude.mainQueue = &harness.mainQueue;
        claude.clock = &harness.mainQueue;
        return std::make_unique<RemoteModelEditViewModel>(
            engine, settings,
            RemoteModelEditViewModel::Services{claude, chooser, pasteboard, [this] { ++closes; },
                                               std::move(findTool)});
    }

    void runMainQueueUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            harness.mainQueue.runPending();
            std::this_thread::sleep_for(5ms);
        }
        ASSERT_TRUE(done());
    }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    testing::ClaudeStandInHome root;
    fs::path tool;
    RemoteModel engine;
    platform::ChildProcessesPosix processes{{.terminationGrace = 300ms, .drainGrace = 300ms}};
    platform::FileChooserSim chooser;
    platform::PasteboardSim pasteboard;
    int closes = 0;
};

TEST_F(RemoteModelEditViewModelTest, AHealthCheckFillsTheSheetsCopyAndSavingStoresIt) {
    auto edit = sheet();
    EXPECT_EQ(edit->installed(), Installed::Unknown);
    runMainQueueUntil([&] { return edit->installed() != Installed::Unknown; });
    EXPECT_EQ(edit->installed(), Installed::Yes);

    edit->runHealthCheck();
    EXPECT_EQ(edit->check(), Check::Running);
    runMainQueueUntil([&] { return edit->check() != Check::Running; });
    ASSERT_EQ(edit->check(), Check::Passed) << edit->checkText().toStdString();
    EXPECT_TRUE(edit->checkText().startsWith("Claude Code 2.3.4 works · 2 connectors · "))
        << edit->checkText().toStdString();
    const auto found = ClaudeCodeConfig::of(edit->edited());
    ASSERT_TRUE(found);
    EXPECT_EQ(found->discoveredConnectorTools,
              (std::vector<std::string>{"mcp__github__get_pr", "mcp__linear__list_issues"}));
    EXPECT_EQ(found->discoveredConnectorServers.size(), 1u);
    EXPECT_EQ(found->discoveredAt, harness.mainQueue.now());
    EXPECT_EQ(edit->setup()->connectors(), ClaudeCodeSetupModel::Connectors::Tools);
    EXPECT_EQ(remoteModel(settings, kEngine), engine) << "nothing saved before Save";

    // A changed model hides the result, which no longer fits.
    edit->setup()->setModelIndex(1);
    EXPECT_EQ(edit->check(), Check::Idle);
    EXPECT_TRUE(edit->checkText().isEmpty());

    edit->save();
    EXPECT_EQ(closes, 1);
    const auto saved = remoteModel(settings, kEngine);
    ASSERT_TRUE(saved);
    EXPECT_EQ(ClaudeCodeConfig::of(*saved)->model, ClaudeCodeModel::sonnet5_5);
    EXPECT_EQ(ClaudeCodeConfig::of(*saved)->discoveredConnectorTools.size(), 2u);
}

TEST_F(RemoteModelEditViewModelTest, AMissingToolFailsTheCheckAndCancelKeepsTheStoredEngine) {
    fs::remove(tool);
    if (fs::exists("/usr/local/bin/claude"))
        GTEST_SKIP() << "a system-wide claude would be found";
    // The lookup has not answered yet when the check tells.
    auto edit = sheet([](std::function<void(bool)>) {});
    edit->runHealthCheck();
    runMainQueueUntil([&] { return edit->check() != Check::Running; });
    EXPECT_EQ(edit->check(), Check::Failed);
    EXPECT_EQ(edit->installed(), Installed::No);
    EXPECT_NE(edit->checkText().indexOf("isn't installed"), -1) << edit->checkText().toStdString();

    edit->setup()->setEffortIndex(0);
    edit->cancel();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(remoteModel(settings, kEngine), engine);
}

}  // namespace
}  // namespace korvane
