#include "assistant/views/panel/assistant_panel_reactions.h"

#include <gtest/gtest.h>

#include "assistant/testing/assistant_coordinator_fixture.h"

namespace korvane {
namespace {

AssistantAnswer answerIn(std::optional<Uuid> thread) {
    AssistantAnswer answer;
    answer.text = "An answer";
    answer.threadID = thread;
    return answer;
}

struct PanelReactionsTest : testing::AssistantCoordinatorFixture {
    PanelReactionsTest()
        : coordinator(make(AssistantCoordinatorKind::panel)),
          inputs{*coordinator, settings, [] {}, [] { return std::nullopt; }} {}

    std::unique_ptr<AssistantPanelReactions> react() {
        return std::make_unique<AssistantPanelReactions>(
            inputs, state, [this](const std::string& code, auto done) {
                loads.push_back(code);
                pending.push_back(std::move(done));
            });
    }

    std::unique_ptr<AssistantCoordinator> coordinator;
    AssistantPanelInputs inputs;
    AssistantPanelViewState state;
    std::vector<std::string> loads;
    std::vector<std::function<void(std::vector<TranslationLanguage>)>> pending;
};

TEST(AssistantBrowsedThread, FollowsTheThreadTheLastAnswerWentTo) {
    const AssistantAnswer first = answerIn(std::nullopt);
    const AssistantAnswer second = answerIn(std::nullopt);
    const AssistantAnswer third = answerIn(std::nullopt);
    EXPECT_EQ(assistantBrowsedThreadAfterChange({}), std::nullopt);
    EXPECT_EQ(assistantBrowsedThreadAfterChange({first, second, third}), std::nullopt);
    EXPECT_EQ(assistantBrowsedThreadAfterChange({first, second, third, answerIn(first.id)}), 0);
    EXPECT_EQ(assistantBrowsedThreadAfterChange({first, second, third, answerIn(second.id)}), 1);
    EXPECT_EQ(assistantBrowsedThreadAfterChange({first, second, third, answerIn(third.id)}),
              std::nullopt);
}

TEST_F(PanelReactionsTest, NoReactionRunsForTheValuesThePanelOpensWith) {
    state.browsedThreadIndex.set(2);
    state.followUpText.set("draft");
    state.openCard.set(AssistantPanelCard::setup);
    auto reactions = react();
    EXPECT_EQ(state.browsedThreadIndex.get(), 2);
    EXPECT_EQ(state.followUpText.get(), "draft");
    EXPECT_EQ(state.openCard.get(), AssistantPanelCard::setup);
    // Settings assignments of the same value are not changes.
    settings.assistantCompactMode.set(settings.assistantCompactMode.get());
    settings.assistantSidebarVisible.set(settings.assistantSidebarVisible.get());
    EXPECT_EQ(state.openCard.get(), AssistantPanelCard::setup);
}

TEST_F(PanelReactionsTest, ANewAnswerInAnOlderThreadKeepsThatThreadAndRemovingAllShowsTheNewest) {
    auto reactions = react();
    const AssistantAnswer first = answerIn(std::nullopt);
    coordinator->answers.set({first, answerIn(std::nullopt), answerIn(std::nullopt)});
    EXPECT_EQ(state.browsedThreadIndex.get(), std::nullopt);
    auto answers = coordinator->answers.get();
    answers.push_back(answerIn(first.id));
    coordinator->answers.set(answers);
    EXPECT_EQ(state.browsedThreadIndex.get(), 0);
    coordinator->answers.set({});
    EXPECT_EQ(state.browsedThreadIndex.get(), std::nullopt);
}

TEST_F(PanelReactionsTest, AnotherSessionShowsItsNewestThreadWithAnEmptyFieldAndNoPicker) {
    auto reactions = react();
    state.browsedThreadIndex.set(1);
    state.followUpText.set("half a question");
    state.labelPickerTarget.set(AssistantLabelTarget::liveConversation());
    coordinator->activeSessionID.set(Uuid::random());
    EXPECT_EQ(state.browsedThreadIndex.get(), std::nullopt);
    EXPECT_EQ(state.followUpText.get(), "");
    EXPECT_EQ(state.labelPickerTarget.get(), std::nullopt);
}

TEST_F(PanelReactionsTest, LayoutSwitchesCloseThePickerAndCardsAndEndTheSelection) {
    auto reactions = react();
    const auto selecting = [&] {
        AssistantSessionSelection selection;
        selection.ids = {Uuid::random()};
        selection.isActive = true;
        state.sessionSelection.set(selection);
    };
    selecting();
    state.openCard.set(AssistantPanelCard::more);
    state.labelPickerTarget.set(AssistantLabelTarget::liveConversation());
    // Opening the picker closed the card.
    EXPECT_EQ(state.openCard.get(), std::nullopt);
    state.openCard.set(AssistantPanelCard::more);
    settings.assistantCompactMode.set(true);
    EXPECT_EQ(state.labelPickerTarget.get(), std::nullopt);
    EXPECT_EQ(state.openCard.get(), std::nullopt);
    EXPECT_EQ(state.sessionSelection.get(), AssistantSessionSelection{});

    selecting();
    settings.assistantSidebarVisible.set(!settings.assistantSidebarVisible.get());
    EXPECT_EQ(state.sessionSelection.get(), AssistantSessionSelection{});
}

TEST_F(PanelReactionsTest, LanguagesLoadForTheModeAndALateLoadOfAnEarlierModeIsDropped) {
    settings.assistantLanguage.set("de");
    settings.assistantMeetingLanguage.set("fr");
    auto reactions = react();
    ASSERT_EQ(loads, std::vector<std::string>{"de"});
    coordinator->mode.set(AssistantMode::meetingNotes);
    ASSERT_EQ(loads, (std::vector<std::string>{"de", "fr"}));
    pending[1]({{"en"}, {"fr"}});
    pending[0]({{"de"}});
    EXPECT_EQ(state.languages.get(), (std::vector<TranslationLanguage>{{"en"}, {"fr"}}));
    // After the panel's view is gone a finishing load stores nothing.
    coordinator->mode.set(AssistantMode::liveAnswers);
    reactions.reset();
    pending[2]({{"de"}});
    EXPECT_EQ(state.languages.get(), (std::vector<TranslationLanguage>{{"en"}, {"fr"}}));
}

}  // namespace
}  // namespace korvane
