#include "assistant/privacy/claude_code_route.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/testing/temp_folder.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using Environment = ClaudeCodeRoute::Environment;

// A home, a project folder and a managed-settings folder, each with the tool's files written on
// demand, and the route the tool would take from them.
struct ClaudeSettingsFolders {
    testing::TempFolder root;
    fs::path home = root.path() / "home";
    fs::path project = root.path() / "project";
    fs::path managed = root.path() / "etc-claude-code";

    ClaudeSettingsFolders() {
        fs::create_directories(home / ".claude");
        fs::create_directories(project / ".claude");
        fs::create_directories(managed);
    }

    static void write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    void user(const std::string& text) const { write(home / ".claude/settings.json", text); }
    void projectFile(const std::string& text) const {
        write(project / ".claude/settings.json", text);
    }
    void local(const std::string& text) const {
        write(project / ".claude/settings.local.json", text);
    }
    void managedFile(const std::string& text) const {
        write(managed / "managed-settings.json", text);
    }

    ClaudeCodeRoute route(const Environment& environment = {}, bool withFolder = true) const {
        return ClaudeCodeRoute::resolve(
            environment,
            ClaudeCodeRoute::settingsEnvironments(withFolder ? project.string() : std::string(),
                                                  home.string(), managed));
    }
};

std::string envFile(const std::string& name, const std::string& jsonValue) {
    return R"({"model":"x","env":{")" + name + R"(":)" + jsonValue + "}}";
}

TEST(ClaudeCodeRouteTest, WithoutFilesOrVariablesRunsGoToAnthropic) {
    ClaudeSettingsFolders folders;
    EXPECT_EQ(folders.route(), (ClaudeCodeRoute{EngineDestination::anthropic(), std::nullopt}));
    EXPECT_EQ(folders.route({{"ANTHROPIC_BASE_URL", " \n"}}).destination,
              EngineDestination::anthropic())
        << "a blank base address counts as none";
    EXPECT_TRUE(
        ClaudeCodeRoute::settingsEnvironments("", folders.home.string(), folders.managed).empty());
}

TEST(ClaudeCodeRouteTest, ASwitchIsOnForAnyTextButZeroFalseAndNo) {
    const struct {
        const char* value;
        bool on;
    } cases[] = {{"1", true},  {"true", true},   {"yes", true},   {"on please", true},
                 {"0", false}, {"False", false}, {" no ", false}, {"NO", false},
                 {"", false},  {" \t", false}};
    ClaudeSettingsFolders folders;
    for (const auto& item : cases) {
        const auto route = folders.route({{"CLAUDE_CODE_USE_VERTEX", item.value},
                                          {"ANTHROPIC_BASE_URL", "https://proxy.example.com"}});
        if (item.on) {
            EXPECT_EQ(route, (ClaudeCodeRoute{EngineDestination::server("Google Vertex AI"),
                                              std::nullopt}))
                << "'" << item.value << "'";
        } else {
            EXPECT_EQ(route.destination, EngineDestination::server("proxy.example.com"))
                << "'" << item.value << "'";
        }
    }
}

TEST(ClaudeCodeRouteTest, SwitchesAreTestedInTheirOrderAndBeatTheBaseAddress) {
    ClaudeSettingsFolders folders;
    EXPECT_EQ(folders.route({{"CLAUDE_CODE_USE_VERTEX", "1"}, {"CLAUDE_CODE_USE_FOUNDRY", "1"}})
                  .destination.name,
              "Google Vertex AI");
    EXPECT_EQ(folders
                  .route({{"CLAUDE_CODE_USE_VERTEX", "1"},
                          {"CLAUDE_CODE_USE_FOUNDRY", "1"},
                          {"CLAUDE_CODE_USE_BEDROCK", "1"}})
                  .destination.name,
              "Amazon Bedrock");
    EXPECT_EQ(folders
                  .route({{"CLAUDE_CODE_USE_FOUNDRY", "true"},
                          {"ANTHROPIC_BASE_URL", "http://127.0.0.1:4000"}})
                  .destination,
              EngineDestination::server("Microsoft Foundry"));
}

TEST(ClaudeCodeRouteTest, LaterSettingsFilesOverrideEarlierOnesAndTheEnvironment) {
    ClaudeSettingsFolders folders;
    const Environment program{{"ANTHROPIC_BASE_URL", "https://program.example.com"}};
    EXPECT_EQ(folders.route(program).destination.name, "program.example.com");

    folders.user(envFile("ANTHROPIC_BASE_URL", R"("https://user.example.com")"));
    EXPECT_EQ(folders.route(program).destination.name, "user.example.com");

    folders.projectFile(envFile("ANTHROPIC_BASE_URL", R"("https://project.example.com")"));
    EXPECT_EQ(folders.route(program).destination.name, "project.example.com");

    folders.local(envFile("ANTHROPIC_BASE_URL", R"("https://local.example.com")"));
    EXPECT_EQ(folders.route(program).destination.name, "local.example.com");
    EXPECT_EQ(folders.route(program, false).destination.name, "user.example.com")
        << "the project's files count only when the engine has a working folder";

    folders.managedFile(envFile("ANTHROPIC_BASE_URL", R"("https://managed.example.com")"));
    EXPECT_EQ(folders.route(program).destination.name, "managed.example.com");
    EXPECT_EQ(folders.route(program, false).destination.name, "managed.example.com");
}

TEST(ClaudeCodeRouteTest, JsonTrueAndFalseInAFileAreOneAndZero) {
    ClaudeSettingsFolders folders;
    folders.user(envFile("CLAUDE_CODE_USE_BEDROCK", "true"));
    EXPECT_EQ(folders.route().destination, EngineDestination::server("Amazon Bedrock"));
    folders.managedFile(envFile("CLAUDE_CODE_USE_BEDROCK", "false"));
    EXPECT_EQ(folders.route({{"CLAUDE_CODE_USE_BEDROCK", "1"}}).destination,
              EngineDestination::anthropic())
        << "the managed file's false switches the program's own setting off";

    ClaudeSettingsFolders values;
    values.user(R"({"env":{"A":"text","B":42,"C":1.5,"D":null,"E":true,"F":false}})");
    EXPECT_EQ(
        ClaudeCodeRoute::environmentObject(values.home / ".claude/settings.json"),
        (Environment{{"A", "text"}, {"B", "42"}, {"C", "1.5"}, {"D", ""}, {"E", "1"}, {"F", "0"}}));
}

TEST(ClaudeCodeRouteTest, ABaseAddressNamesItsServerAndLoopbackStaysOnThisComputer) {
    const struct {
        const char* base;
        EngineDestination destination;
        std::optional<std::string> server;
    } cases[] = {
        {"http://127.0.0.1:4000", EngineDestination::thisMac(), "127.0.0.1:4000"},
        {"  localhost:8080/anthropic \n", EngineDestination::thisMac(), "localhost:8080"},
        {"http://[::1]:9000", EngineDestination::thisMac(), "[::1]:9000"},
        {"https://LLM-Gateway.Example.com", EngineDestination::server("LLM-Gateway.Example.com"),
         "LLM-Gateway.Example.com"},
        {"https://gateway.example.com:8443/v1", EngineDestination::server("gateway.example.com"),
         "gateway.example.com:8443"},
        {"http://127.0.0.2:4000", EngineDestination::server("127.0.0.2"), "127.0.0.2:4000"},
        {"http://", EngineDestination::server("http://"), "http://"},
    };
    ClaudeSettingsFolders folders;
    for (const auto& item : cases) {
        const auto route = folders.route({{"ANTHROPIC_BASE_URL", item.base}});
        EXPECT_EQ(route.destination, item.destination) << item.base;
        EXPECT_EQ(route.server, item.server) << item.base;
    }
}

TEST(ClaudeCodeRouteTest, AFileThatGivesNoEnvObjectIsSkippedAndTheOthersStillApply) {
    const std::string big = R"({"env":{"ANTHROPIC_BASE_URL":"https://big.example.com"},"pad":")" +
                            std::string(1100 * 1024, 'x') + "\"}";
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
    } hostile[] = {
        {"not JSON", [](const fs::path& p) { ClaudeSettingsFolders::write(p, "{\"env\": {"); }},
        {"a list", [](const fs::path& p) { ClaudeSettingsFolders::write(p, "[{\"env\":{}}]"); }},
        {"no env", [](const fs::path& p) { ClaudeSettingsFolders::write(p, R"({"model":"x"})"); }},
        {"env a list",
         [](const fs::path& p) { ClaudeSettingsFolders::write(p, R"({"env":["A=1"]})"); }},
        {"env a text",
         [](const fs::path& p) { ClaudeSettingsFolders::write(p, R"({"env":"A=1"})"); }},
        {"trailing bytes",
         [](const fs::path& p) {
             ClaudeSettingsFolders::write(p, R"({"env":{"CLAUDE_CODE_USE_VERTEX":"1"}} x)");
         }},
        {"a folder", [](const fs::path& p) { fs::create_directories(p); }},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"over 1 MiB", [&big](const fs::path& p) { ClaudeSettingsFolders::write(p, big); }},
        {"a dangling link", [](const fs::path& p) { fs::create_symlink(p.string() + ".gone", p); }},
    };
    for (const auto& item : hostile) {
        ClaudeSettingsFolders folders;
        folders.user(envFile("ANTHROPIC_BASE_URL", R"("https://user.example.com")"));
        item.make(folders.project / ".claude/settings.local.json");
        const auto path = folders.project / ".claude/settings.local.json";
        EXPECT_EQ(ClaudeCodeRoute::environmentObject(path), std::nullopt) << item.name;
        EXPECT_EQ(folders.route().destination, EngineDestination::server("user.example.com"))
            << item.name;
    }

    ClaudeSettingsFolders linked;
    linked.write(linked.root.path() / "shared.json", envFile("CLAUDE_CODE_USE_VERTEX", "\"1\""));
    fs::create_symlink(linked.root.path() / "shared.json",
                       linked.managed / "managed-settings.json");
    EXPECT_EQ(linked.route().destination.name, "Google Vertex AI")
        << "a symlink to a regular file is read";
}

TEST(ClaudeCodeRouteTest, TheManagedSettingsLiveInTheToolsSystemFolder) {
    EXPECT_EQ(kClaudeCodeManagedSettingsFolder, "/etc/claude-code");
    ClaudeSettingsFolders folders;
    folders.user(envFile("CLAUDE_CODE_USE_FOUNDRY", "\"1\""));
    // The default folder is the system's; whatever it holds on this machine, the user's file is
    // read from the home given.
    const auto environments = ClaudeCodeRoute::settingsEnvironments("", folders.home.string());
    ASSERT_FALSE(environments.empty());
    EXPECT_EQ(environments.front().at("CLAUDE_CODE_USE_FOUNDRY"), "1");
}

}  // namespace
}  // namespace korvane
