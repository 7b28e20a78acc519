#pragma once

// The fixture of the jobs on saved sessions: real settings in a memory store, one scripted engine
// that every job gets (the test's script answers), and engine runs whose answers arrive later on
// the manual main queue, the way a real engine's do. Records which engine choices were made and
// which job labels ran. Test code only.

#include <memory>
#include <string>
#include <vector>

#include "assistant/services/session_jobs_environment.h"
#include "dictation/polish/testing/scripted_polish_engine.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"

namespace korvane::testing {

struct SessionJobsFixture {
    // Runs the main queue until the job has answered.
    void settle() { mainQueue.runPending(); }

    SessionJobsEnvironment makeEnvironment() {
        return SessionJobsEnvironment{
            .settings = settings,
            .makeEngine =
                [this](std::string_view engineID, Duration timeout) {
                    madeEngines.emplace_back(engineID);
                    timeouts.push_back(timeout);
                    return engine;
                },
            .run =
                [this](std::string label, std::shared_ptr<TextPolishEngine> runEngine,
                       ChatMessages messages, std::vector<EngineImage> images,
                       TextPolishEngine::Done done) {
                    labels.push_back(label);
                    runEngine->complete(std::move(messages), std::move(images),
                                        [this, done = std::move(done)](Result<std::string> reply) {
                                            mainQueue.post([done, reply] { done(reply); });
                                        });
                },
        };
    }

    std::vector<EngineCall>& calls() { return engine->calls; }

    SettingsHarness settingsHarness;
    AppSettings& settings = settingsHarness.load();
    ManualScheduler& mainQueue = settingsHarness.mainQueue;
    // Answers every call by the test's `script`, which may be changed between jobs.
    ScriptedPolishEngine::Script script = ScriptedPolishEngine::answering("reply");
    std::shared_ptr<ScriptedPolishEngine> engine = std::make_shared<ScriptedPolishEngine>(
        [this](const EngineCall& call) { return script(call); });
    std::vector<std::string> madeEngines;
    std::vector<Duration> timeouts;
    std::vector<std::string> labels;
    // What the jobs under test are given; it outlives them.
    const SessionJobsEnvironment environment = makeEnvironment();
};

}  // namespace korvane::testing
