#include "dictation/polish/polish_engine_factory.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "dictation/polish/builtin_polish_engine.h"
#include "dictation/polish/polish_engine_error.h"
#include "dictation/polish/testing/engine_fixture.h"

namespace korvane {
namespace {

Result<std::string> polishWith(TextPolishEngine& engine) {
    std::optional<Result<std::string>> answer;
    engine.polish("text", [&](Result<std::string> result) { answer.emplace(std::move(result)); });
    EXPECT_TRUE(answer) << "expected an answer at once";
    return answer ? *answer : Result<std::string>(fail("none", "no answer"));
}

TEST(PolishEngineFactoryTest, ChoicesGiveTheirEngines) {
    testing::EngineFixture fixture;
    auto& factory = fixture.factory;
    for (const char* builtinChoice : {"builtin", "", "remote:", "remote:not-a-uuid", "other"}) {
        auto engine = factory.makeEngine(builtinChoice, std::chrono::seconds(30));
        EXPECT_NE(dynamic_cast<BuiltinPolishEngine*>(engine.get()), nullptr) << builtinChoice;
    }

    auto remote = factory.makeEngine(fixture.remoteChoice(), std::chrono::seconds(60));
    EXPECT_EQ(remote, fixture.remote);
    EXPECT_EQ(fixture.lastTimeout, std::chrono::seconds(60));

    // A remote model that is gone gives the missing engine.
    auto missing =
        factory.makeEngine("remote:" + Uuid::random().toString(), std::chrono::seconds(30));
    EXPECT_EQ(polishWith(*missing).error(), polishEngineError(PolishEngineError::notConfigured));
    EXPECT_EQ(polishEngineErrorMessage(PolishEngineError::notConfigured),
              "No LLM server configured. Add one in Settings.");
    EXPECT_EQ(fixture.remoteEnginesMade, 1);
}

TEST(PolishEngineFactoryTest, ReadinessFollowsTheInstalledModelAndTheRemoteModels) {
    testing::EngineFixture fixture;
    EXPECT_TRUE(fixture.factory.isReady("builtin"));
    EXPECT_TRUE(fixture.factory.isReady(fixture.remoteChoice()));
    EXPECT_FALSE(fixture.factory.isReady("remote:" + Uuid::random().toString()));
    fixture.builtinInstalled = false;
    EXPECT_FALSE(fixture.factory.isReady("builtin"));
    EXPECT_TRUE(usesRemoteEngine(fixture.remoteChoice()));
    EXPECT_FALSE(usesRemoteEngine("builtin"));

    // Without remote engines in the build, no remote choice is ready and each gives the missing
    // engine.
    PolishEngineEnvironment noRemotes = fixture.environment();
    noRemotes.makeRemoteEngine = nullptr;
    PolishEngineFactory factory(fixture.settings, noRemotes);
    EXPECT_FALSE(factory.isReady(fixture.remoteChoice()));
    auto engine = factory.makeEngine(fixture.remoteChoice(), std::chrono::seconds(30));
    EXPECT_EQ(polishWith(*engine).error(), polishEngineError(PolishEngineError::notConfigured));
}

TEST(PolishEngineFactoryTest, ClaudeCodeGetsFiveMinutesAndOnlyLoopbackServersRunHere) {
    testing::EngineFixture fixture;
    auto models = fixture.settings.remoteModels.get();
    models[0].kind = RemoteModelKind::claudeCode;
    models[0].claude = nlohmann::json::object();
    fixture.settings.remoteModels.set(models);
    fixture.factory.makeEngine(fixture.remoteChoice(), std::chrono::seconds(30));
    EXPECT_EQ(fixture.lastTimeout, std::chrono::seconds(300));
    fixture.factory.makeEngine(fixture.remoteChoice(), std::chrono::seconds(600));
    EXPECT_EQ(fixture.lastTimeout, std::chrono::seconds(600));

    fixture.settings.cleanupEngineID.set(fixture.remoteChoice());
    EXPECT_TRUE(fixture.factory.cleanupIsRemote());
    EXPECT_FALSE(fixture.factory.translationIsRemote());
    EXPECT_FALSE(fixture.factory.cleanupRunsOnThisMac());  // Claude Code
    struct Case {
        const char* host;
        bool onThisComputer;
    };
    for (const Case c :
         {Case{"127.0.0.1", true}, Case{"http://[::1]", true}, Case{"localhost", true},
          Case{"studio.local", false}, Case{"192.168.1.20", false}}) {
        models[0].kind = RemoteModelKind::openAICompatible;
        models[0].host = c.host;
        fixture.settings.remoteModels.set(models);
        EXPECT_EQ(fixture.factory.cleanupRunsOnThisMac(), c.onThisComputer) << c.host;
    }
    fixture.settings.cleanupEngineID.set("builtin");
    EXPECT_TRUE(fixture.factory.cleanupRunsOnThisMac());
    fixture.settings.cleanupEngineID.set("remote:" + Uuid::random().toString());
    EXPECT_FALSE(fixture.factory.cleanupRunsOnThisMac());
}

TEST(PolishEngineFactoryTest, ARemoteModelNeedsANameAndAnAddress) {
    RemoteModel model;
    model.name = "qwen";
    EXPECT_TRUE(remoteModelIsComplete(model));
    model.host = "http://";
    EXPECT_FALSE(remoteModelIsComplete(model));
    model.host = "localhost";
    model.name = " \t";
    EXPECT_FALSE(remoteModelIsComplete(model));
    model.name = "claude";
    model.kind = RemoteModelKind::claudeCode;
    EXPECT_FALSE(remoteModelIsComplete(model));
    model.claude = nlohmann::json::object();
    EXPECT_TRUE(remoteModelIsComplete(model));
}

}  // namespace
}  // namespace korvane
