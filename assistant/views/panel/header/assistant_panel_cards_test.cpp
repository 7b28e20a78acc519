#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "assistant/views/panel/header/assistant_choice_cards.h"
#include "assistant/views/panel/header/assistant_more_card.h"
#include "dictation/polish_models/polish_model.h"
#include "settings/app_settings_shortcuts.h"
#include "settings/engines/polish_engine_choice.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using MoreCardAction = AssistantMoreCardAction;
using EntryKind = AssistantMoreCardEntry::Kind;

const Shortcut kCtrlShiftK{ShortcutMode::keyCombo,
                           40,
                           {HotKeyModifier::command, HotKeyModifier::shift},
                           "K",
                           HotKeyModifier::command,
                           ModifierSide::either};

const AssistantMoreCardEntry& entryOf(const std::vector<AssistantMoreCardEntry>& entries,
                                      MoreCardAction action) {
    for (const auto& entry : entries)
        if (entry.action == action)
            return entry;
    throw std::logic_error("no row");
}

AssistantTemplate templateNamed(std::string name) {
    AssistantTemplate made;
    made.id = Uuid::random();
    made.name = std::move(name);
    return made;
}

RemoteModel remote(std::string name, std::optional<std::int64_t> window) {
    RemoteModel model;
    model.id = Uuid::random();
    model.name = std::move(name);
    model.contextWindow = window;
    return model;
}

struct AssistantPanelCards : ::testing::Test {
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
};

TEST_F(AssistantPanelCards, MoreCardListsItsEntriesInOrderWithDividers) {
    const auto entries = assistantMoreCardEntries(settings, {});
    std::vector<std::string> shape;
    for (const auto& entry : entries)
        shape.push_back(entry.kind == EntryKind::divider    ? "-"
                        : entry.kind == EntryKind::textSize ? "size"
                                                            : entry.title);
    EXPECT_EQ(shape, (std::vector<std::string>{
                         "New Conversation", "-", "Compact Mode", "Hide the Conversation", "size",
                         "Reset Panel Layout", "-", "Copy Transcript", "-", "Session Details…",
                         "Manage Models…", "Assistant Settings…"}));
}

TEST_F(AssistantPanelCards, MoreCardEnablesNewConversationAndCopyByTheCoordinatorsContent) {
    struct Case {
        AssistantMoreCardFacts facts;
        bool newConversation;
        bool copyTranscript;
    };
    const Case cases[] = {
        {{false, false, false}, false, false},
        {{true, false, false}, true, false},  // one answer alone: content, no utterances
        {{false, true, false}, true, false},  // a saved session on show
        {{true, false, true}, true, true},
    };
    for (const Case& c : cases) {
        const auto entries = assistantMoreCardEntries(settings, c.facts);
        EXPECT_EQ(entryOf(entries, MoreCardAction::newConversation).enabled, c.newConversation);
        EXPECT_EQ(entryOf(entries, MoreCardAction::copyTranscript).enabled, c.copyTranscript);
        EXPECT_TRUE(entryOf(entries, MoreCardAction::resetLayout).enabled);
    }
}

TEST_F(AssistantPanelCards, MoreCardFollowsCompactModeAndTheConversationAndShowsOnlyKeyComboHints) {
    settings.assistantCompactMode.set(true);
    settings.assistantTranscriptCollapsed.set(true);
    setPanelShortcut(settings, kCtrlShiftK, AssistantPanelAction::compactMode);
    Shortcut doubleTap = kCtrlShiftK;
    doubleTap.mode = ShortcutMode::doubleTap;
    setPanelShortcut(settings, doubleTap, AssistantPanelAction::toggleTranscript);

    const auto entries = assistantMoreCardEntries(settings, {});
    const auto& compact = entryOf(entries, MoreCardAction::compactMode);
    EXPECT_EQ(compact.title, "Leave Compact Mode");
    EXPECT_EQ(compact.symbol, "rectangle.expand.vertical");
    EXPECT_EQ(compact.keyHint, "Shift+Ctrl+K");
    const auto& transcript = entryOf(entries, MoreCardAction::toggleTranscript);
    EXPECT_EQ(transcript.title, "Show the Conversation");
    EXPECT_EQ(transcript.keyHint, "");
    EXPECT_EQ(entryOf(entries, MoreCardAction::resetLayout).keyHint, "");
}

TEST_F(AssistantPanelCards, TextSizeStepperEnablesItsButtonsByTheSizeAndCountsNonFiniteAs13) {
    struct Case {
        double stored;
        int value;
        bool minus, plus, reset;
    };
    const Case cases[] = {
        {11, 11, false, true, true},
        {12, 12, true, true, true},
        {12.9, 12, true, true, true},
        {13, 13, true, true, false},
        {22, 22, true, false, true},
        {30, 22, true, false, true},
        {std::numeric_limits<double>::quiet_NaN(), 13, true, true, false},
        {std::numeric_limits<double>::infinity(), 13, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        settings.assistantAnswerTextSize.set(c.stored);
        const auto stepper = assistantTextSizeStepper(settings);
        EXPECT_EQ(stepper.value, c.value);
        EXPECT_EQ(stepper.minus.enabled, c.minus);
        EXPECT_EQ(stepper.plus.enabled, c.plus);
        EXPECT_EQ(stepper.reset.enabled, c.reset);
    }
    // Showing the size never writes it back.
    EXPECT_TRUE(std::isinf(settings.assistantAnswerTextSize.get()));
}

TEST_F(AssistantPanelCards, TextSizeTooltipsCarryTheKeyHintWhileTheLabelStaysPlain) {
    setPanelShortcut(settings, kCtrlShiftK, AssistantPanelAction::biggerText);
    Shortcut hold = kCtrlShiftK;
    hold.mode = ShortcutMode::doubleTap;
    setPanelShortcut(settings, hold, AssistantPanelAction::smallerText);
    const auto stepper = assistantTextSizeStepper(settings);
    EXPECT_EQ(stepper.plus.help, "Bigger Answer Text  Shift+Ctrl+K");
    EXPECT_EQ(stepper.plus.label, "Bigger Answer Text");
    EXPECT_EQ(stepper.minus.help, "Smaller Answer Text");
    EXPECT_EQ(stepper.plus.action, MoreCardAction::biggerText);
    EXPECT_TRUE(keepsAssistantMoreCardOpen(MoreCardAction::resetTextSize));
    EXPECT_FALSE(keepsAssistantMoreCardOpen(MoreCardAction::sessionDetails));
}

TEST_F(AssistantPanelCards, TemplateChipsStartWithNoTemplateAndSelectByTheStoredIdOnly) {
    EXPECT_EQ(assistantTemplateChoices(settings).size(), 1u);
    EXPECT_TRUE(assistantTemplateChoices(settings)[0].selected);

    const AssistantTemplate standup = templateNamed("Standup");
    const AssistantTemplate screen = templateNamed("Screening");
    settings.assistantTemplates.set({standup, screen});
    settings.assistantTemplateID.set(screen.id.toString());
    auto choices = assistantTemplateChoices(settings);
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0].title, "No template");
    EXPECT_EQ(choices[1].title, "Standup");
    EXPECT_EQ(choices[2].id, screen.id.toString());
    EXPECT_EQ((std::vector<bool>{choices[0].selected, choices[1].selected, choices[2].selected}),
              (std::vector<bool>{false, false, true}));

    settings.assistantTemplateID.set(Uuid::random().toString());  // names no template
    for (const auto& choice : assistantTemplateChoices(settings))
        EXPECT_FALSE(choice.selected) << choice.title;
}

TEST_F(AssistantPanelCards, ScenarioChipsAreTheSevenInOrderWithTheirSymbols) {
    const auto choices = assistantScenarioChoices(AssistantScenario::salesCall);
    ASSERT_EQ(choices.size(), 7u);
    EXPECT_EQ(choices[0].title, "General Help");
    EXPECT_EQ(choices[0].symbol, "bubble.left.and.bubble.right");
    EXPECT_EQ(choices[6].symbol, "rectangle.inset.filled.and.person.filled");
    for (const auto& choice : choices)
        EXPECT_EQ(choice.selected, choice.scenario == AssistantScenario::salesCall);
}

TEST_F(AssistantPanelCards, ModelRowsShowTheBuiltinModelThenRemoteModelsWithTheirWindows) {
    const RemoteModel big = remote("Big", 128000);
    const RemoteModel huge = remote("Huge", 2'000'000);
    const RemoteModel tiny = remote("Tiny", 512);
    const RemoteModel unknown = remote("Unknown", std::nullopt);
    settings.remoteModels.set({big, huge, tiny, unknown});
    settings.assistantEngineID.set(PolishEngineChoice::remote(huge.id).id());

    auto rows = assistantModelChoices(settings);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].engineID, "builtin");
    EXPECT_EQ(rows[0].title, PolishModel::defaultModel().name + "  ·  8k");
    EXPECT_EQ(rows[1].title, "Big  ·  128k");
    EXPECT_EQ(rows[2].title, "Huge  ·  2M");
    EXPECT_EQ(rows[3].title, "Tiny  ·  512");
    EXPECT_EQ(rows[4].title, "Unknown");
    EXPECT_EQ(rows[2].engineID, "remote:" + huge.id.toString());
    EXPECT_EQ((std::vector<bool>{rows[0].selected, rows[1].selected, rows[2].selected}),
              (std::vector<bool>{false, false, true}));

    // A removed model's id checks no row; the other modes' engines play no part.
    settings.assistantEngineID.set(PolishEngineChoice::remote(Uuid::random()).id());
    settings.assistantChatEngineID.set("builtin");
    for (const auto& row : assistantModelChoices(settings))
        EXPECT_FALSE(row.selected) << row.title;
}

TEST_F(AssistantPanelCards, LanguageRowsAddTheNativeNameOnlyWhenItDiffers) {
    const auto rows = assistantLanguageChoices({{"en"}, {"de"}, {"xx"}}, "de", "en");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].title, "English");
    EXPECT_EQ(rows[1].title, "German — Deutsch");
    EXPECT_EQ(rows[2].title, "XX");
    EXPECT_EQ((std::vector<bool>{rows[0].selected, rows[1].selected, rows[2].selected}),
              (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(assistantLanguageChoices({}, "en").empty());
}

TEST_F(AssistantPanelCards, ScrollingPartsLeaveRoomForTheFixedPartsWithFloorsAndCaps) {
    struct Case {
        double maxHeight, setup, model, language;
    };
    const Case cases[] = {
        {0, 80, 60, 60},
        {100, 80, 60, 70},
        {200, 166, 140, 170},
        {1000, 966, 240, 280},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(assistantSetupCardScrollHeight(c.maxHeight), c.setup) << c.maxHeight;
        EXPECT_EQ(assistantModelCardListHeight(c.maxHeight), c.model) << c.maxHeight;
        EXPECT_EQ(assistantLanguageCardListHeight(c.maxHeight), c.language) << c.maxHeight;
    }
}

}  // namespace
}  // namespace korvane
