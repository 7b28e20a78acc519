#include "assistant/views/panel/assistant_panel_shortcuts_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <limits>

#include "assistant/views/testing/assistant_panel_fixture.h"
#include "settings/app_settings_shortcuts.h"

namespace korvane {
namespace {

using Action = AssistantPanelAction;

class AssistantPanelShortcutsModelTest : public testing::AssistantPanelFixture {
protected:
    // The layer's row of the action; a row without an action when the layer has none.
    AssistantPanelShortcutRow entry(const AssistantPanelShortcutsModel& layer, Action action) {
        for (const AssistantPanelShortcutRow& row : layer.shortcuts())
            if (row.action == QString::fromUtf8(rawValue(action)))
                return row;
        return {};
    }
};

TEST_F(AssistantPanelShortcutsModelTest, TextSizeStepsWithinElevenToTwentyTwoAndResetsToThirteen) {
    AssistantPanelShortcutsModel layer(*inputs, state);
    struct Case {
        double stored;
        Action action;
        double after;
    };
    const Case cases[] = {
        {22, Action::biggerText, 22},
        {11, Action::smallerText, 11},
        {30, Action::biggerText, 22},
        {13, Action::biggerText, 14},
        {17, Action::resetTextSize, 13},
        {std::numeric_limits<double>::quiet_NaN(), Action::biggerText, 14},
    };
    for (const Case& c : cases) {
        settings.assistantAnswerTextSize.set(c.stored);
        layer.perform(QString::fromUtf8(rawValue(c.action)));
        EXPECT_EQ(settings.assistantAnswerTextSize.get(), c.after)
            << c.stored << " " << rawValue(c.action);
    }
}

TEST_F(AssistantPanelShortcutsModelTest, EachActionCarriesItsShortcutOnlyAsAKeyCombination) {
    AssistantPanelShortcutsModel layer(*inputs, state);
    EXPECT_EQ(layer.shortcuts().size(), 9);
    EXPECT_TRUE(entry(layer, Action::copyAnswer).action.isEmpty())
        << "bound on its visible control";
    EXPECT_FALSE(entry(layer, Action::newConversation).sequence.isEmpty());

    QSignalSpy changed(&layer, &AssistantPanelShortcutsModel::shortcutsChanged);
    Shortcut hold = panelShortcut(settings, Action::newConversation);
    hold.mode = ShortcutMode::hold;
    setPanelShortcut(settings, hold, Action::newConversation);
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(entry(layer, Action::newConversation).sequence, "");
}

TEST_F(AssistantPanelShortcutsModelTest, AnswerAndLabelActOnlyWhenTheirRulesHold) {
    AssistantPanelShortcutsModel layer(*inputs, state);
    EXPECT_FALSE(entry(layer, Action::answer).enabled);
    layer.perform(Action::answer);
    EXPECT_TRUE(coordinator->answering.get().empty()) << "nothing said: no answer";
    addLine("What is the budget?");
    EXPECT_TRUE(entry(layer, Action::answer).enabled);
    layer.perform(Action::answer);
    EXPECT_FALSE(coordinator->answering.get().empty());
    EXPECT_FALSE(entry(layer, Action::answer).enabled) << "while answering";

    settings.assistantSessionHistoryEnabled.set(false);
    EXPECT_FALSE(entry(layer, Action::labelSession).enabled);
    layer.perform(Action::labelSession);
    EXPECT_EQ(state.labelPickerTarget.get(), std::nullopt);
    settings.assistantSessionHistoryEnabled.set(true);
    layer.perform(Action::labelSession);
    EXPECT_EQ(state.labelPickerTarget.get(), AssistantLabelTarget::liveConversation());
}

TEST_F(AssistantPanelShortcutsModelTest, LayoutSwitchesFlipAndANewConversationStarts) {
    AssistantPanelShortcutsModel layer(*inputs, state);
    const bool compact = settings.assistantCompactMode.get();
    const bool collapsed = settings.assistantTranscriptCollapsed.get();
    layer.perform(Action::compactMode);
    layer.perform(Action::toggleTranscript);
    EXPECT_EQ(settings.assistantCompactMode.get(), !compact);
    EXPECT_EQ(settings.assistantTranscriptCollapsed.get(), !collapsed);

    showAnswers({answerBy("Old.")});
    layer.perform(Action::newConversation);
    EXPECT_TRUE(coordinator->answers.get().empty());
    EXPECT_TRUE(coordinator->utterances.get().empty());
}

TEST_F(AssistantPanelShortcutsModelTest, CaptureTakesTheDisplayShowingThePanelOnceAtATime) {
    screenGrabber.display = {1440, 0, 1920, 1080};
    AssistantPanelShortcutsModel layer(*inputs, state);
    layer.perform(Action::captureScreen);
    EXPECT_TRUE(coordinator->isCapturingScreen.get());
    EXPECT_FALSE(entry(layer, Action::captureScreen).enabled);
    layer.perform(Action::captureScreen);
    renderQueue.runAll();
    mainQueue.runPending();
    EXPECT_EQ(screenGrabber.grabs, 1) << "one capture at a time";
    ASSERT_EQ(coordinator->utterances.get().size(), 1u);
    EXPECT_TRUE(coordinator->utterances.get()[0].screenshot.has_value());
    EXPECT_EQ(coordinator->statusMessage.get(), std::nullopt);

    // The settings ask for the front window: no display is grabbed.
    settings.assistantCaptureTarget.set(ScreenshotTargetKind::frontWindow);
    screenGrabber.frontWindow = platform::ScreenRect{1500, 100, 400, 300};
    screenGrabber.display = {0, 0, 10, 10};
    layer.perform(Action::captureScreen);
    renderQueue.runAll();
    mainQueue.runPending();
    ASSERT_EQ(coordinator->utterances.get().size(), 2u);
    EXPECT_EQ(coordinator->statusMessage.get(), std::nullopt);
}

TEST_F(AssistantPanelShortcutsModelTest, EscapeClosesAnOpenCardAtOnceAndOnlyThen) {
    AssistantPanelShortcutsModel layer(*inputs, state);
    EXPECT_FALSE(layer.escapeActive());
    layer.closeCard();
    EXPECT_EQ(state.openCard.get(), std::nullopt);

    QSignalSpy escape(&layer, &AssistantPanelShortcutsModel::escapeActiveChanged);
    state.openCard.set(AssistantPanelCard::setup);
    EXPECT_TRUE(layer.escapeActive());
    std::vector<bool> immediate;
    Subscription watch = state.openCard.subscribe(
        [&](const auto&) { immediate.push_back(state.cardChangeIsImmediate); });
    layer.closeCard();
    EXPECT_EQ(state.openCard.get(), std::nullopt);
    EXPECT_EQ(immediate, std::vector<bool>{true});
    EXPECT_EQ(escape.count(), 2);
}

}  // namespace
}  // namespace korvane
