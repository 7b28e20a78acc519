// The assistant's global shortcuts as the program routes them: the panel's shortcut follows the
// panel controller, and answer-now shows the panel and reaches the panel's coordinator, which
// answers the latest line of the other side with the engine of live answers.

#include "app/shortcuts/assistant_shortcut_routes.h"

#include <gtest/gtest.h>

#include "assistant/testing/assistant_coordinator_fixture.h"
#include "assistant/testing/assistant_panel_controller_sim.h"

namespace korvane::app {
namespace {

class AssistantShortcutRoutesTest : public korvane::testing::AssistantCoordinatorFixture {
protected:
    AssistantShortcutRoutesTest() {
        makeEngine = [this](std::string_view engineID, Duration) {
            askedEngines.emplace_back(engineID);
            return std::shared_ptr<TextPolishEngine>();
        };
    }

    korvane::testing::AssistantPanelControllerSim panel;
    std::vector<std::string> askedEngines;
};

TEST_F(AssistantShortcutRoutesTest, EachRouteNamesItsOwner) {
    const auto coordinator = make(AssistantCoordinatorKind::panel);
    const std::vector<ShortcutRoute> routes = assistantShortcutRoutes(panel, *coordinator);
    ASSERT_EQ(routes.size(), 3u);
    EXPECT_EQ(routes[0].owner, ShortcutOwner::Kind::assistant);
    EXPECT_EQ(routes[1].owner, ShortcutOwner::Kind::assistantAnswer);
    EXPECT_EQ(routes[2].owner, ShortcutOwner::Kind::assistantListen);
}

TEST_F(AssistantShortcutRoutesTest, ThePanelShortcutShowsAndHidesThePanel) {
    const auto coordinator = make(AssistantCoordinatorKind::panel);
    const std::vector<ShortcutRoute> routes = assistantShortcutRoutes(panel, *coordinator);

    ASSERT_FALSE(panel.isShown());
    routes[0].handler();
    EXPECT_TRUE(panel.isShown());
    routes[0].handler();
    EXPECT_FALSE(panel.isShown());
    EXPECT_EQ(panel.shows, 1);
    EXPECT_EQ(panel.hides, 1);

    routes[2].handler();
    EXPECT_TRUE(panel.isShown()) << "listening shows the panel first";
}

TEST_F(AssistantShortcutRoutesTest, AnswerNowShowsThePanelAndHasItsCoordinatorAnswer) {
    const auto coordinator = make(AssistantCoordinatorKind::panel);
    settings.assistantEngineID.set("remote:6F1C2B7E-52A0-4B5D-9A3E-0C8D1F2A3B4C");
    const std::vector<ShortcutRoute> routes = assistantShortcutRoutes(panel, *coordinator);

    // Nothing said yet: nothing to answer.
    routes[1].handler();
    mainQueue.runPending();
    EXPECT_TRUE(panel.isShown());
    EXPECT_TRUE(askedEngines.empty());

    showSpoken(*coordinator, "What ships on Friday?");
    routes[1].handler();
    mainQueue.runPending();
    ASSERT_FALSE(askedEngines.empty()) << "the latest line of the other side is answered";
    for (const std::string& engine : askedEngines)
        EXPECT_EQ(engine, "remote:6F1C2B7E-52A0-4B5D-9A3E-0C8D1F2A3B4C");
}

}  // namespace
}  // namespace korvane::app
