// The assistant: its panel opens and closes on its shortcut; the ask bar opens on right Shift
// pressed twice, takes a typed question, answers it or shows why it cannot, and closes on Escape.

#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using UserJourney = Journey;

TEST_F(UserJourney, AssistantPanelAndAskBarOpenAnswerAndClose) {
    ASSERT_TRUE(openAssistantPanel());
    note("assistant panel open");
    ASSERT_TRUE(closeAssistantPanel());
    note("assistant panel closed");

    const auto bar = openAskBar();
    ASSERT_TRUE(bar);
    note("ask bar open");
    EXPECT_TRUE(ask("What is the capital of France?"));
    ASSERT_TRUE(alive("asking in the ask bar"));
    ASSERT_TRUE(closeAskBar(*bar));
    note("ask bar closed");
    finish();
}

}  // namespace
}  // namespace korvane::journeys
