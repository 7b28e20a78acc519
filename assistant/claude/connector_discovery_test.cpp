// Connector discovery over the settings on a manual main queue, probing the project's stand-in of
// the `claude` tool (real child processes in a temporary home).

#include "assistant/claude/connector_discovery.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "assistant/claude/claude_code_probe.h"
#include "assistant/claude/testing/claude_stand_in_home.h"
#include "core/testing/event_deadline.h"
#include "core/testing/log_capture.h"
#include "platform/linux/child_process_posix.h"
#include "settings/app_settings_assistant.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const Uuid kFirst = *Uuid::parse("0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9");
const Uuid kSecond = *Uuid::parse("6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8");
const Uuid kThird = *Uuid::parse("1D2E3F40-5162-4738-894A-5B6C7D8E9FA0");

std::string choice(const Uuid& id) {
    return "remote:" + id.toString();
}

constexpr const char* kToolWithTwoConnectors = R"(when --version
out 2.3.4
when -p
out {"type":"system","subtype":"init","tools":["mcp__linear__list_issues"]}
sleep 300
out {"type":"result","result":"mcp__linear__list_issues\nmcp__github__create_issue"}
when mcp
out linear: https://mcp.linear.app/mcp (HTTP) - ✓ Connected
)";

class ConnectorDiscoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        tool = root.tool();
        scenario(kToolWithTwoConnectors);
        services.processes = &processes;
        services.home = root.path() / "home";
        services.mainQueue = &harness.mainQueue;
        services.clock = &harness.mainQueue;
    }

    void scenario(const std::string& text) { root.scenario(text); }

    ClaudeCodeConfig projectConfig() const {
        ClaudeCodeConfig config;
        config.folder = (root.path() / "project").string();
        return config;
    }

    RemoteModel claudeModel(const Uuid& id, const std::optional<ClaudeCodeConfig>& config) const {
        RemoteModel model;
        model.id = id;
        model.name = "Claude " + id.toString().substr(0, 4);
        model.kind = RemoteModelKind::claudeCode;
        if (config)
            model.claude = config->toJson();
        return model;
    }

    std::optional<ClaudeCodeConfig> stored(const Uuid& id) const {
        const auto model = remoteModel(settings, id);
        return model ? ClaudeCodeConfig::of(*model) : std::nullopt;
    }

    // The first argument of every run of the tool so far.
    std::vector<std::string> runs() const {
        std::ifstream file(tool.string() + ".runs");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }
    std::size_t probes() const {
        const auto all = runs();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), "-p"));
    }

    // Runs the main queue until `done` holds (or the event deadline passes, which fails the test).
    void runMainQueueUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            harness.mainQueue.runPending();
            std::this_thread::sleep_for(5ms);
        }
        ASSERT_TRUE(done()) << "discovery did not finish";
    }

    // Starts discovery and, when `whileProbing` is given, calls it once the first probe's
    // listing run has started; returns when discovery finished.
    void discover(const std::function<void()>& whileProbing = {}) {
        bool finished = false;
        refreshConnectorDiscoveryIfStale(settings, services, [&finished] { finished = true; });
        if (whileProbing) {
            runMainQueueUntil([this, &finished] { return finished || probes() > 0; });
            whileProbing();
        }
        runMainQueueUntil([&finished] { return finished; });
    }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    testing::ClaudeStandInHome root;
    fs::path tool;
    platform::ChildProcessesPosix processes{{.terminationGrace = 300ms, .drainGrace = 300ms}};
    ClaudeCodeServices services;
};

TEST_F(ConnectorDiscoveryTest, OnlyClaudeEnginesOfTheAssistantsModesCountEachOnce) {
    RemoteModel server;
    server.id = kThird;
    settings.remoteModels.set(
        {claudeModel(kFirst, projectConfig()), claudeModel(kSecond, projectConfig()), server});
    settings.assistantEngineID.set(choice(kFirst));
    settings.assistantChatEngineID.set(choice(kFirst));
    settings.assistantMeetingEngineID.set(choice(kThird));
    settings.cleanupEngineID.set(choice(kSecond));
    settings.translationEngineID.set(choice(kSecond));
    const auto models = assistantClaudeCodeModels(settings);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models.front().id, kFirst);

    settings.assistantMeetingEngineID.set(choice(kSecond));
    settings.assistantChatEngineID.set("remote:not-a-uuid");
    settings.assistantEngineID.set("builtin");
    ASSERT_EQ(assistantClaudeCodeModels(settings).size(), 1u);
    EXPECT_EQ(assistantClaudeCodeModels(settings).front().id, kSecond);

    // An engine chosen twice is probed once.
    settings.assistantEngineID.set(choice(kSecond));
    discover();
    EXPECT_EQ(probes(), 1u);
}

TEST_F(ConnectorDiscoveryTest, OnlyStaleEnginesWithAValidFolderAreProbed) {
    const WallTime now = harness.mainQueue.now();
    struct Case {
        const char* name;
        std::function<void(std::optional<ClaudeCodeConfig>&)> change;
        bool probed;
    };
    const std::vector<Case> cases{
        {"never discovered", [](auto&) {}, true},
        {"tools but no time",
         [](auto& config) { config->discoveredConnectorTools = {"mcp__a__get_x"}; }, true},
        {"exactly a day old",
         [now](auto& config) {
             config->discoveredConnectorTools = {"mcp__a__get_x"};
             config->discoveredAt = now - 86'400s;
         },
         false},
        {"a day and a second old",
         [now](auto& config) {
             config->discoveredConnectorTools = {"mcp__a__get_x"};
             config->discoveredAt = now - 86'401s;
         },
         true},
        {"found in the future",
         [now](auto& config) {
             config->discoveredConnectorTools = {"mcp__a__get_x"};
             config->discoveredAt = now + 3'600s;
         },
         false},
        {"fresh but empty", [now](auto& config) { config->discoveredAt = now - 60s; }, true},
        {"folder of blanks", [](auto& config) { config->folder = "   "; }, false},
        {"folder is a file",
         [this](auto& config) {
             std::ofstream(root.path() / "file") << "x";
             config->folder = (root.path() / "file").string();
         },
         false},
        {"no configuration", [](auto& config) { config.reset(); }, false},
    };
    for (const auto& item : cases) {
        std::optional<ClaudeCodeConfig> config = projectConfig();
        item.change(config);
        settings.remoteModels.set({claudeModel(kFirst, config)});
        settings.assistantEngineID.set(choice(kFirst));
        const std::size_t before = probes();
        discover();
        EXPECT_EQ(probes() - before, item.probed ? 1u : 0u) << item.name;
    }
}

TEST_F(ConnectorDiscoveryTest, WhatTheProbeFoundIsStoredWithTheTimeAndTheUsersChoicesStay) {
    testing::LogCapture log("ConnectorDiscovery");
    ClaudeCodeConfig config = projectConfig();
    config.model = ClaudeCodeModel::opus5_5;
    config.connectorGrants = {{"linear", "list_issues"}};
    settings.remoteModels.set({claudeModel(kFirst, config), claudeModel(kSecond, config)});
    settings.assistantEngineID.set(choice(kFirst));
    settings.assistantMeetingEngineID.set(choice(kSecond));
    harness.mainQueue.advanceBy(90s);

    discover();

    EXPECT_EQ(probes(), 2u) << "one after the other";
    for (const Uuid& id : {kFirst, kSecond}) {
        const auto found = stored(id);
        ASSERT_TRUE(found);
        ClaudeCodeConfig expected = config;
        expected.discoveredConnectorTools = {"mcp__github__create_issue",
                                             "mcp__linear__list_issues"};
        expected.discoveredConnectorServers = {{"linear", "https://mcp.linear.app/mcp",
                                                ConnectorServer::Status::connected,
                                                ConnectorServer::Transport::http}};
        expected.discoveredAt = harness.mainQueue.now();
        EXPECT_EQ(*found, expected) << "the stored model stays Opus";
    }
    std::ifstream listing(tool.string() + ".-p.log");
    std::vector<std::string> arguments;
    for (std::string line; std::getline(listing, line);)
        if (line.starts_with("arg:"))
            arguments.push_back(line.substr(4));
    EXPECT_EQ(arguments, ClaudeCodeProbe::listingArguments(ClaudeCodeModel::sonnet5_5));
    EXPECT_EQ(log.messages(),
              (std::vector<std::string>{"Connector discovery: 2 tools for " + kFirst.toString(),
                                        "Connector discovery: 2 tools for " + kSecond.toString()}));

    // Fresh now: the next launch probes nothing.
    discover();
    EXPECT_EQ(probes(), 2u);
}

TEST_F(ConnectorDiscoveryTest, EditsMadeWhileTheProbeRunsStayAndADeletedEngineStaysDeleted) {
    settings.remoteModels.set({claudeModel(kFirst, projectConfig())});
    settings.assistantEngineID.set(choice(kFirst));
    discover([this] {
        ClaudeCodeConfig edited = projectConfig();
        edited.effort = ClaudeCodeEffort::xhigh;
        saveRemoteModel(settings, claudeModel(kFirst, edited));
    });
    const auto found = stored(kFirst);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->effort, ClaudeCodeEffort::xhigh);
    EXPECT_EQ(found->discoveredConnectorTools.size(), 2u);

    testing::LogCapture log("ConnectorDiscovery");
    settings.remoteModels.set({claudeModel(kSecond, projectConfig())});
    settings.assistantEngineID.set(choice(kSecond));
    discover([this] { settings.remoteModels.set({}); });
    EXPECT_EQ(probes(), 2u);
    EXPECT_TRUE(settings.remoteModels.get().empty()) << "nothing stored";
    EXPECT_TRUE(log.messages().empty()) << "nothing logged";
}

TEST_F(ConnectorDiscoveryTest, AFailedProbeIsLoggedAndStoresNothing) {
    testing::LogCapture log("ConnectorDiscovery");
    scenario("when --version\nout 2.3.4\nwhen -p\nerr Error: not logged in\nexit 1\n");
    settings.remoteModels.set({claudeModel(kFirst, projectConfig())});
    settings.assistantChatEngineID.set(choice(kFirst));
    discover();
    EXPECT_EQ(stored(kFirst), projectConfig());
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_TRUE(log.messages().front().starts_with("Connector discovery skipped ("))
        << log.messages().front();
    EXPECT_EQ(log.messages().front().find("not logged in"), std::string::npos)
        << "the tool's output is private: " << log.messages().front();
}

}  // namespace
}  // namespace korvane
