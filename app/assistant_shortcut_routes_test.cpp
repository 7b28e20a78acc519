// The assistant's global shortcuts as the program installs them: the panel's shortcut follows the
// panel controller, and answer-now reaches the panel's coordinator, which answers the latest line
// of the other side with the engine of live answers.

#include "app/assistant_shortcut_targets.h"

#include <gtest/gtest.h>

// Qt's `forever` keyword macro would rewrite the retention setting's `forever` case.
#undef forever

#include "assistant/testing/assistant_coordinator_fixture.h"
#include "assistant/testing/assistant_panel_controller_sim.h"
#include "dictation/coordinator/shortcut_targets.h"

namespace korvane::app {
namespace {

class AssistantShortcutTargetsTest : public korvane::testing::AssistantCoordinatorFixture {
protected:
    AssistantShortcutTargetsTest() {
        makeEngine = [this](std::string_view engineID, Duration) {
            askedEngines.emplace_back(engineID);
            return std::shared_ptr<TextPolishEngine>();
        };
    }

    korvane::testing::AssistantPanelControllerSim panel;
    std::vector<std::string> askedEngines;
};

TEST_F(AssistantShortcutTargetsTest, ThePanelShortcutShowsAndHidesThePanel) {
    const auto coordinator = make(AssistantCoordinatorKind::panel);
    ShortcutTargets targets;
    installAssistantShortcutTargets(targets, panel, *coordinator);

    ASSERT_FALSE(targets.assistantPanelShown());
    targets.showAssistantPanel();
    EXPECT_TRUE(targets.assistantPanelShown());
    targets.hideAssistantPanel();
    EXPECT_FALSE(targets.assistantPanelShown());
    EXPECT_EQ(panel.shows, 1);
    EXPECT_EQ(panel.hides, 1);
}

TEST_F(AssistantShortcutTargetsTest, AnswerNowHasThePanelsCoordinatorAnswerTheOtherSide) {
    const auto coordinator = make(AssistantCoordinatorKind::panel);
    settings.assistantEngineID.set("remote:6F1C2B7E-52A0-4B5D-9A3E-0C8D1F2A3B4C");
    ShortcutTargets targets;
    installAssistantShortcutTargets(targets, panel, *coordinator);

    // Nothing said yet: nothing to answer.
    targets.assistantAnswerNow();
    mainQueue.runPending();
    EXPECT_TRUE(askedEngines.empty());

    showSpoken(*coordinator, "What ships on Friday?");
    targets.assistantAnswerNow();
    mainQueue.runPending();
    ASSERT_FALSE(askedEngines.empty()) << "the latest line of the other side is answered";
    for (const std::string& engine : askedEngines)
        EXPECT_EQ(engine, "remote:6F1C2B7E-52A0-4B5D-9A3E-0C8D1F2A3B4C");
}

}  // namespace
}  // namespace korvane::app
