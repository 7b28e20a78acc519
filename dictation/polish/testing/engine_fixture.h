#pragma once

// EngineFixture: settings over the in-memory store, one configured remote model whose engine is a
// ScriptedPolishEngine, the on-device generator as a ScriptedTextGenerator, and the engine factory
// over them, for the tests of the text passes. Test code only.

#include <memory>
#include <string>

#include "dictation/polish/polish_engine_factory.h"
#include "dictation/polish/testing/scripted_polish_engine.h"
#include "settings/testing/settings_fixture.h"

namespace korvane::testing {

struct EngineFixture {
    EngineFixture() {
        RemoteModel model;
        model.id = remoteID;
        model.name = "Ollama";
        settings.remoteModels.set({model});
    }

    // Chooses the remote engine for every pass, answering with `script`.
    void useRemote(ScriptedPolishEngine::Script script) {
        remoteScript = std::move(script);
        settings.cleanupEngineID.set(remoteChoice());
        settings.translationEngineID.set(remoteChoice());
    }
    std::string remoteChoice() const { return "remote:" + remoteID.toString(); }

    PolishEngineEnvironment environment() {
        PolishEngineEnvironment environment;
        environment.generator = &generator;
        environment.mainQueue = &harness.mainQueue;
        environment.builtinModelInstalled = [this] { return builtinInstalled; };
        environment.makeRemoteEngine = [this](const RemoteModel&, Duration timeout) {
            ++remoteEnginesMade;
            lastTimeout = timeout;
            remote = std::make_shared<ScriptedPolishEngine>(remoteScript);
            return remote;
        };
        return environment;
    }

    SettingsHarness harness;
    AppSettings& settings = harness.load();
    Uuid remoteID = Uuid::random();
    ScriptedTextGenerator generator;
    bool builtinInstalled = true;
    ScriptedPolishEngine::Script remoteScript = ScriptedPolishEngine::answering("");
    std::shared_ptr<ScriptedPolishEngine> remote;
    int remoteEnginesMade = 0;
    Duration lastTimeout{};
    PolishEngineFactory factory{settings, environment()};
};

}  // namespace korvane::testing
