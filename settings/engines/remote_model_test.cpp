#include "settings/engines/remote_model.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/json/json.h"
#include "settings/engines/remote_model_context_window.h"
#include "settings/engines/remote_model_template.h"
#include "settings/storage/json_codec.h"
#include "settings/testing/parsed_json.h"

namespace korvane {
namespace {

using testing::parsed;

const char* const kId = "0F8FAD5B-D9CB-469F-A165-70867728950E";

TEST(RemoteModelJson, EmptyObjectReadsDefaultsWithAFreshId) {
    const auto first = remoteModelFromJson(parsed("{}"));
    const auto second = remoteModelFromJson(parsed("{}"));
    ASSERT_TRUE(first.ok());
    ASSERT_TRUE(second.ok());
    EXPECT_NE(first->id, second->id);
    EXPECT_FALSE(first->id.isNil());
    EXPECT_EQ(first->name, "");
    EXPECT_EQ(first->host, "http://localhost");
    EXPECT_EQ(first->port, 11434);
    EXPECT_EQ(first->contextWindow, std::nullopt);
    EXPECT_EQ(first->kind, RemoteModelKind::openAICompatible);
    EXPECT_EQ(first->claude, std::nullopt);
}

TEST(RemoteModelJson, OptionalFieldsAreLeftOutAndTheRecordRoundTrips) {
    RemoteModel model;
    model.id = *Uuid::parse(kId);
    model.name = "llama3.1";
    model.host = "http://127.0.0.1";
    model.port = 8080;
    const auto json = toJson(model);
    EXPECT_FALSE(json.contains("contextWindow"));
    EXPECT_FALSE(json.contains("claude"));
    EXPECT_EQ(json.at("id"), kId);
    EXPECT_EQ(remoteModelFromJson(json).value(), model);

    model.contextWindow = 131072;
    model.kind = RemoteModelKind::claudeCode;
    model.claude = parsed(R"({"folder":"/home/me/project","maxTurns":20})");
    EXPECT_EQ(decodeJsonData<RemoteModel>(encodeJsonData(model)).value(), model);
}

TEST(RemoteModelJson, ReadsLowerCaseIdsNullsAndClaudeWithoutKind) {
    const auto model = remoteModelFromJson(
        parsed(R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":null,"contextWindow":null,)"
               R"("claude":{"folder":"/tmp"}})"));
    ASSERT_TRUE(model.ok());
    EXPECT_EQ(model->id.toString(), kId);
    EXPECT_EQ(model->name, "");
    EXPECT_EQ(model->kind, RemoteModelKind::openAICompatible);
    EXPECT_TRUE(model->claude.has_value());
}

TEST(RemoteModelJson, RejectsFieldsOfTheWrongKind) {
    const char* const bad[] = {
        R"({"id":"not-a-uuid"})", R"({"name":3})",
        R"({"host":false})",      R"({"port":"11434"})",
        R"({"port":1.5})",        R"({"contextWindow":"8k"})",
        R"({"kind":"ollama"})",   R"({"kind":"ClaudeCode"})",
        R"({"claude":"folder"})", R"("model")",
    };
    for (const char* text : bad)
        EXPECT_FALSE(remoteModelFromJson(parsed(text)).ok()) << text;
}

TEST(RemoteModelJson, OneBadElementFailsTheWholeList) {
    const auto list = parseJson(std::string("[{\"name\":\"a\"},{\"port\":\"x\"}]"));
    ASSERT_TRUE(list.ok());
    EXPECT_FALSE(JsonCodec<std::vector<RemoteModel>>::decode(*list).ok());
}

TEST(RemoteModelContextWindowLabel, ShowsTheNumberThenWholeThousandsThenWholeMillions) {
    const std::pair<std::optional<std::int64_t>, std::optional<std::string>> cases[] = {
        {std::nullopt, std::nullopt},
        {512, "512"},
        {999, "999"},
        {1000, "1k"},
        {1999, "1k"},
        {128000, "128k"},
        {999999, "999k"},
        {1'000'000, "1M"},
        {2'000'000, "2M"},
        {2'500'000, "2M"},
    };
    for (const auto& [window, label] : cases) {
        RemoteModel model;
        model.contextWindow = window;
        EXPECT_EQ(contextWindowLabel(model), label) << window.value_or(-1);
    }
}

TEST(RemoteModelTemplate, PresetsComeInThreeFixedGroupsAndAreFoundByExactName) {
    ASSERT_EQ(RemoteModelTemplate::localAgents().size(), 1u);
    EXPECT_EQ(RemoteModelTemplate::localAgents()[0],
              (RemoteModelTemplate{"Claude Code CLI", "", 0, "Claude Code CLI", false,
                                   RemoteModelKind::claudeCode}));
    std::vector<std::pair<std::string, std::int64_t>> servers;
    for (const auto& preset : RemoteModelTemplate::localServers()) {
        servers.emplace_back(preset.name, preset.port);
        EXPECT_EQ(preset.host, "http://localhost");
        EXPECT_FALSE(preset.requiresAPIKey);
    }
    EXPECT_EQ(servers,
              (std::vector<std::pair<std::string, std::int64_t>>{{"Ollama", 11434},
                                                                 {"LM Studio", 1234},
                                                                 {"llama.cpp server", 8080},
                                                                 {"Jan", 1337},
                                                                 {"vLLM", 8000},
                                                                 {"LocalAI", 8080}}));
    std::vector<std::string> clouds;
    for (const auto& preset : RemoteModelTemplate::cloudProviders()) {
        clouds.push_back(preset.name);
        EXPECT_TRUE(preset.host.starts_with("https://")) << preset.name;
        EXPECT_FALSE(preset.host.ends_with("/") || preset.host.ends_with("/v1")) << preset.name;
        EXPECT_EQ(preset.port, 443);
        EXPECT_TRUE(preset.requiresAPIKey);
        EXPECT_FALSE(preset.exampleModel.empty());
    }
    EXPECT_EQ(clouds, (std::vector<std::string>{"OpenAI", "OpenRouter", "Groq", "Mistral",
                                                "DeepSeek", "Together AI", "xAI"}));
    EXPECT_EQ(RemoteModelTemplate::named("Ollama")->exampleModel, "llama3.1");
    EXPECT_EQ(RemoteModelTemplate::named("ollama"), std::nullopt);
    EXPECT_EQ(RemoteModelTemplate::named("Claude Code CLI")->kind, RemoteModelKind::claudeCode);
    EXPECT_EQ(RemoteModelTemplate::named("OpenRouter")->host, "https://openrouter.ai/api");
}

}  // namespace
}  // namespace korvane
