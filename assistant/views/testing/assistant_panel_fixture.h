#pragma once

// The assistant panel's view-model fixture: the panel coordinator over the coordinator fixture,
// answering through a scripted engine on virtual time (streamed when `streaming` is set), with
// the panel's inputs (two displays, the panel on the second) and its shared view state. Test
// code only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assistant/testing/assistant_coordinator_fixture.h"
#include "assistant/views/panel/state/assistant_panel_view_state.h"
#include "dictation/polish/testing/scripted_streaming_engine.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "settings/app_settings.h"
#include "ui/testing/test_application.h"

namespace korvane::testing {

class AssistantPanelFixture : public AssistantCoordinatorFixture {
protected:
    using ScriptedEngine = ScriptedStreamingEngine;

    AssistantPanelFixture() {
        ui::testing::testApplication();
        script.replyAt = std::chrono::milliseconds(10);
        script.reply = StreamedReply{"The answer.", std::nullopt};
        makeEngine = [this](std::string_view, Duration) -> std::shared_ptr<TextPolishEngine> {
            auto engine = std::make_shared<ScriptedEngine>(mainQueue, script);
            engines.push_back(engine);
            return engine;
        };
        // A remote engine: the on-device one refuses screen pictures.
        settings.assistantEngineID.set("remote:" + Uuid::random().toString());
        screens.setScreens({{{0, 0, 1440, 900}, {0, 0, 1440, 860}},
                            {{1440, 0, 1920, 1080}, {1440, 0, 1920, 1040}}});
        coordinator = make(AssistantCoordinatorKind::panel);
        inputs = std::make_unique<AssistantPanelInputs>(AssistantPanelInputs{
            .coordinator = *coordinator,
            .settings = settings,
            .onClose = [] {},
            .displayID = [this] { return displayID; },
            .screens = &screens,
            .pasteboard = &pasteboard,
        });
    }

    // What the engines were asked, in order.
    std::vector<ScriptedEngine::Call> calls() const {
        std::vector<ScriptedEngine::Call> all;
        for (const auto& engine : engines)
            all.insert(all.end(), engine->calls.begin(), engine->calls.end());
        return all;
    }

    // Lets the engine reply and the run publish.
    void settle() { mainQueue.advanceBy(script.replyAt); }

    void addLine(std::string text) {
        std::vector<AssistantUtterance> lines = coordinator->utterances.get();
        lines.push_back(AssistantUtterance::spoken(AssistantUtterance::Speaker::them,
                                                   std::move(text), mainQueue.now()));
        coordinator->utterances.set(std::move(lines));
    }

    // Shows a conversation with one line and these answers.
    void showAnswers(std::vector<AssistantAnswer> answers) {
        showSpoken(*coordinator, "What is the plan?", std::move(answers));
    }

    // An answer by the mode's own engine, opening a thread or continuing one.
    AssistantAnswer answerBy(std::string text, std::optional<Uuid> thread = std::nullopt) {
        AssistantAnswer answer;
        answer.text = std::move(text);
        answer.model = coordinator->engineName(AssistantMode::liveAnswers);
        answer.threadID = thread;
        return answer;
    }

    ScriptedEngine::Script script;
    std::vector<std::shared_ptr<ScriptedEngine>> engines;
    platform::ScreensSim screens;
    platform::PasteboardSim pasteboard;
    std::optional<std::uint32_t> displayID = 2;
    std::unique_ptr<AssistantCoordinator> coordinator;
    std::unique_ptr<AssistantPanelInputs> inputs;
    AssistantPanelViewState state;
};

}  // namespace korvane::testing
