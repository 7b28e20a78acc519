#include "assistant/claude/claude_code_config.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "assistant/claude/engine_context_window.h"
#include "settings/app_settings_assistant.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

TEST(ClaudeCodeConfigTest, TheSessionKeyJoinsModelEffortAndFolder) {
    const auto config = ClaudeCodeConfig::fromJson(nlohmann::json::parse(
        R"({"model":"sonnet5_5","effort":"high","folder":"/home/ana/notes","maxTurns":20})"));
    EXPECT_EQ(config.sessionKey(), "sonnet5_5|high|/home/ana/notes");
    // Missing or mistyped keys take the defaults.
    EXPECT_EQ(ClaudeCodeConfig::fromJson(nlohmann::json::parse(R"({"effort":3})")).sessionKey(),
              "opus5_5|medium|");

    RemoteModel server;
    server.claude = nlohmann::json::object();
    EXPECT_EQ(ClaudeCodeConfig::of(server), std::nullopt) << "not a claude model";
    RemoteModel claude;
    claude.kind = RemoteModelKind::claudeCode;
    EXPECT_EQ(ClaudeCodeConfig::of(claude), std::nullopt) << "no configuration";
    claude.claude = nlohmann::json::parse(R"({"folder":"/tmp/x"})");
    EXPECT_EQ(ClaudeCodeConfig::of(claude)->folder, "/tmp/x");
}

TEST(EngineContextWindowTest, KnownForTheBuiltInClaudeAndStoredWindowsElseAssumed) {
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    RemoteModel claude, stored, tiny, unknown, bareClaude;
    claude.kind = bareClaude.kind = RemoteModelKind::claudeCode;
    claude.claude = nlohmann::json::object();
    stored.contextWindow = 32768;
    tiny.contextWindow = 300;
    bareClaude.contextWindow = 4000;
    for (auto* model : {&claude, &stored, &tiny, &unknown, &bareClaude}) {
        model->id = Uuid::random();
        saveRemoteModel(settings, *model);
    }
    const auto choice = [](const RemoteModel& model) { return "remote:" + model.id.toString(); };

    const struct {
        std::string engineID;
        EngineContextWindow expected;
    } cases[] = {
        {"builtin", {8192, true}},
        {"remote:nonsense", {8192, true}},
        {choice(claude), {1'000'000, true}},
        {choice(stored), {32768, true}},
        {choice(tiny), {1024, true}},
        {choice(unknown), {8192, false}},
        {choice(bareClaude), {4000, true}},
        {"remote:" + Uuid::random().toString(), {8192, false}},
    };
    for (const auto& example : cases)
        EXPECT_EQ(engineContextWindow(settings, example.engineID), example.expected)
            << example.engineID;
}

}  // namespace
}  // namespace korvane
