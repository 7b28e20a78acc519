#pragma once

// The fixture of the jobs on saved sessions: real settings in a memory store, the real assistant
// service timing its runs on the manual main queue, and one scripted engine that every job gets:
// the test's script answers, and the answer arrives later on the main queue, the way a real
// engine's does. Records which engine choices were made and reads the labels of the runs from
// the service's log lines. Test code only.

#include <memory>
#include <string>
#include <vector>

#include "assistant/services/assistant_service.h"
#include "assistant/services/session_jobs_environment.h"
#include "core/testing/log_capture.h"
#include "dictation/polish/testing/scripted_polish_engine.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"

namespace korvane::testing {

// Answers like the scripted engine it wraps, through the main queue.
class QueuedScriptedEngine final : public TextPolishEngine {
public:
    QueuedScriptedEngine(ScriptedPolishEngine::Script script, Executor& mainQueue)
        : scripted(std::move(script)), mainQueue_(mainQueue) {}

    void polish(std::string text, Done done) override { scripted.polish(text, later(done)); }
    void translate(std::string text, std::string name, Done done) override {
        scripted.translate(text, name, later(done));
    }
    void correct(std::string text, Done done) override { scripted.correct(text, later(done)); }
    void complete(ChatMessages messages, Done done) override {
        scripted.complete(std::move(messages), later(done));
    }
    void complete(ChatMessages messages, std::vector<EngineImage> images, Done done) override {
        scripted.complete(std::move(messages), std::move(images), later(done));
    }

    ScriptedPolishEngine scripted;

private:
    Done later(Done done) {
        return [this, done = std::move(done)](Result<std::string> reply) {
            mainQueue_.post([done, reply] { done(reply); });
        };
    }
    Executor& mainQueue_;
};

// The labels of the runs logged so far, from their "Assistant <label> via" and "Assistant <label>
// failed" lines.
inline std::vector<std::string> runLabels(const LogCapture& log) {
    std::vector<std::string> found;
    for (const std::string& message : log.messages()) {
        if (!message.starts_with("Assistant "))
            continue;
        const std::string rest = message.substr(10);
        const std::size_t end = std::min(rest.find(" via "), rest.find(" failed ("));
        if (end != std::string::npos)
            found.push_back(rest.substr(0, end));
    }
    return found;
}

struct SessionJobsFixture {
    // Runs the main queue until the job has answered.
    void settle() { mainQueue.runPending(); }

    std::vector<EngineCall>& calls() { return engine->scripted.calls; }

    // The labels of the runs so far.
    std::vector<std::string> labels() const { return runLabels(log); }

    LogCapture log{"Assistant"};
    SettingsHarness settingsHarness;
    AppSettings& settings = settingsHarness.load();
    ManualScheduler& mainQueue = settingsHarness.mainQueue;
    AssistantService service{settings, mainQueue};
    // Answers every call by the test's `script`, which may be changed between jobs.
    ScriptedPolishEngine::Script script = ScriptedPolishEngine::answering("reply");
    std::shared_ptr<QueuedScriptedEngine> engine = std::make_shared<QueuedScriptedEngine>(
        [this](const EngineCall& call) { return script(call); }, mainQueue);
    std::vector<std::string> madeEngines;
    std::vector<Duration> timeouts;
    // What the jobs under test are given; it outlives them.
    const SessionJobsEnvironment environment{
        .settings = settings,
        .service = service,
        .makeEngine =
            [this](std::string_view engineID, Duration timeout) {
                madeEngines.emplace_back(engineID);
                timeouts.push_back(timeout);
                return std::static_pointer_cast<TextPolishEngine>(engine);
            },
    };
};

}  // namespace korvane::testing
