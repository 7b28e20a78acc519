#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <limits>
#include <map>
#include <memory>

#include "assistant/testing/assistant_coordinator_fixture.h"
#include "assistant/views/island_copy_button_model.h"
#include "assistant/views/panel/header/assistant_header_fit.h"
#include "assistant/views/panel/header/assistant_more_card_model.h"
#include "assistant/views/panel/header/assistant_panel_header_model.h"
#include "assistant/views/panel/header/assistant_panel_header_texts.h"
#include "assistant/views/panel/state/assistant_card_placement.h"
#include "assistant/views/panel/state/assistant_panel_view_state.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/icu_defaults.h"
#include "core/text/text_measurer.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "settings/engines/polish_engine_choice.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using Fit = AssistantHeaderFit;

// Every character is `perCharacter` points wide; counts what it measures.
class CountingMeasurer final : public TextMeasurer {
public:
    explicit CountingMeasurer(double perCharacter) : perCharacter_(perCharacter) {}
    double width(std::string_view text) const override {
        ++calls;
        return perCharacter_ * static_cast<double>(text.size());
    }
    mutable int calls = 0;

private:
    double perCharacter_;
};

AssistantHeaderTexts texts(std::string engine, std::optional<std::string> context = "8k") {
    return {"Auto", "Mic Off", "Mic On", std::move(engine), std::move(context), "EN"};
}

TEST(AssistantHeaderWidths, AddTheMeasuredTextsToTheFixedPartsWithTheEngineNameCapped) {
    CountingMeasurer chip(5.5);  // widths are raised to whole points
    CountingMeasurer context(4);
    AssistantHeaderWidths widths(chip, context);
    // E = 55 ("Local Mode" 10 chars), C = 8, L = 11, A = 22, M = max(39 + 4, 33 + 4) = 43.
    EXPECT_EQ(widths.width(texts("Local Mode"), Fit::words), 55 + 8 + 4 + 11 + 22 + 43 + 366);
    EXPECT_EQ(widths.width(texts("Local Mode"), Fit::glyphs), 55 + 8 + 4 + 11 + 362);
    EXPECT_EQ(widths.width(texts("Local Mode", std::nullopt), Fit::glyphs), 55 + 11 + 362);
    EXPECT_EQ(widths.width(texts("Local Mode"), Fit::twoRows), 0);

    // An engine name 400 points wide counts as 150 in words and 96 in glyphs.
    const std::string wide(80, 'w');
    CountingMeasurer five(5);
    AssistantHeaderWidths capped(five, context);
    EXPECT_EQ(capped.width(texts(wide), Fit::words), 150 + 8 + 4 + 10 + 20 + 39 + 366);
    EXPECT_EQ(capped.width(texts(wide), Fit::glyphs), 96 + 8 + 4 + 10 + 362);
}

TEST(AssistantHeaderWidths, ChooseWordsAtTheExactWidthThenGlyphsThenTwoRows) {
    CountingMeasurer chip(5);
    CountingMeasurer context(4);
    AssistantHeaderWidths widths(chip, context);
    const auto header = texts("Engine");
    const double words = widths.width(header, Fit::words);
    const double glyphs = widths.width(header, Fit::glyphs);
    ASSERT_LT(glyphs + 1, words);
    EXPECT_EQ(widths.fit(header, words + 24), Fit::words);
    EXPECT_EQ(widths.fit(header, words + 23), Fit::glyphs);
    EXPECT_EQ(widths.fit(header, glyphs + 24), Fit::glyphs);
    EXPECT_EQ(widths.fit(header, glyphs + 23), Fit::twoRows);
}

TEST(AssistantHeaderWidths, MeasureEachTextOnceAndNothingOnACacheHit) {
    CountingMeasurer chip(5);
    CountingMeasurer context(4);
    AssistantHeaderWidths widths(chip, context);
    EXPECT_EQ(widths.fit(texts("Engine"), 100), Fit::twoRows);
    // Engine, language, Auto, both Mic words and the context label; glyphs measured nothing new.
    EXPECT_EQ(chip.calls + context.calls, 6);
    EXPECT_EQ(widths.size(), 2u);

    widths.fit(texts("Engine"), 100);
    widths.fit(texts("Engine"), 2000);
    EXPECT_EQ(chip.calls + context.calls, 6);

    // A new engine name measures only itself; a width only grows the cache.
    widths.fit(texts("Other engine"), 100);
    EXPECT_EQ(chip.calls + context.calls, 7);
    EXPECT_EQ(widths.size(), 4u);
}

// The program's widths are measured at the sizes the header's QML draws its chips and context
// label at.
TEST(AssistantHeaderWidths, MeasureAtTheSizesTheHeaderDraws) {
    ui::testing::testApplication();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Korvane.Ui
        QtObject {
            readonly property real chip: ThemeType.islandChipFont
            readonly property real context: ThemeMetrics.islandChipSymbol
        }
    )",
                      QUrl());
    const std::unique_ptr<QObject> theme(component.create());
    ASSERT_NE(theme, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(theme->property("chip").toDouble(), kAssistantHeaderChipTextSize);
    EXPECT_EQ(theme->property("context").toDouble(), kAssistantHeaderContextTextSize);
}

TEST(AssistantCardPlacement, KeepsTheCardInsideTheOverlayUnderItsControl) {
    struct Case {
        AssistantPanelCard card;
        AssistantCardAnchor anchor;
        double height;
        AssistantCardPlacement expected;
    };
    const Case cases[] = {
        // Left-aligned setup card starting at its control.
        {AssistantPanelCard::setup, {50, 12, 150, 36}, 600, {50, 44, 340, 520, 50}},
        // A More card whose control ends at 100 would start left of the edge: 12.
        {AssistantPanelCard::more, {74, 12, 100, 36}, 600, {12, 44, 312, 520, 75}},
        // A language card ending at 490 keeps 12 from the right edge: 256, not 258.
        {AssistantPanelCard::language, {450, 12, 490, 36}, 600, {256, 44, 232, 520, 214}},
        // A short panel still gives the card 120 points.
        {AssistantPanelCard::model, {400, 12, 480, 36}, 300, {180, 44, 300, 220, 260}},
        {AssistantPanelCard::model, {400, 12, 480, 36}, 150, {180, 44, 300, 120, 260}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(assistantCardPlacement(c.card, 500, c.height, c.anchor), c.expected)
            << static_cast<int>(c.card) << " " << c.height;
    // An overlay narrower than the card: the left margin wins; the pointer stays 16 inside.
    const auto narrow = assistantCardPlacement(AssistantPanelCard::setup, 200, 400, {0, 0, 10, 20});
    EXPECT_EQ(narrow.x, 12);
    EXPECT_EQ(narrow.pointerX, 16);
}

struct AssistantPanelHeader : testing::AssistantCoordinatorFixture {
    AssistantPanelHeader() {
        coordinator = make(AssistantCoordinatorKind::panel);
        inputs = std::make_unique<AssistantPanelInputs>(
            AssistantPanelInputs{*coordinator, settings, [this] { ++closed; },
                                 [] { return std::optional<std::uint32_t>(); }});
        header = std::make_unique<AssistantPanelHeaderModel>(
            *inputs, state,
            AssistantPanelHeaderEnvironment{&pasteboard, &mainQueue, [this] { ++layoutResets; },
                                            &widths, &copiedTimers});
        coordinator->onOpenSettings = [this](SettingsDestination destination) {
            opened.push_back(destination);
        };
    }

    CountingMeasurer chipText{6};
    CountingMeasurer contextText{5};
    AssistantHeaderWidths widths{chipText, contextText};
    platform::PasteboardSim pasteboard;
    ManualScheduler copiedTimers;
    AssistantPanelViewState state;
    std::unique_ptr<AssistantCoordinator> coordinator;
    std::unique_ptr<AssistantPanelInputs> inputs;
    std::unique_ptr<AssistantPanelHeaderModel> header;
    int closed = 0;
    int layoutResets = 0;
    std::vector<SettingsDestination> opened;
};

TEST_F(AssistantPanelHeader, TogglingOpensSwitchesAndClosesAtOnceAndClosesTheLabelPicker) {
    std::vector<std::pair<std::optional<AssistantPanelCard>, bool>> seen;
    Subscription watch = state.openCard.subscribe(
        [&](const auto& card) { seen.emplace_back(card, state.cardChangeIsImmediate); });
    state.labelPickerTarget.set(AssistantLabelTarget::liveConversation());
    header->toggleCard(AssistantPanelHeaderModel::Card::Model);
    EXPECT_FALSE(state.labelPickerTarget.get());
    header->toggleCard(AssistantPanelHeaderModel::Card::Setup);
    header->toggleCard(AssistantPanelHeaderModel::Card::Setup);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(std::optional(AssistantPanelCard::model), false));
    EXPECT_EQ(seen[1], std::make_pair(std::optional(AssistantPanelCard::setup), false));
    EXPECT_EQ(seen[2], std::make_pair(std::optional<AssistantPanelCard>(), true));
}

TEST_F(AssistantPanelHeader, PlacesTheOpenCardOnlyOnceItsControlReportedWhereItSits) {
    using Card = AssistantPanelHeaderModel::Card;
    header->toggleCard(Card::Language);
    EXPECT_EQ(header->cardPlacement(Card::Language, 0, 0, 500, 600).card, Card::NoCard);
    // Reported in the window; the overlay sits at (20, 30) in it.
    header->reportCardAnchor(Card::Language, 470, 42, 510, 66);
    const AssistantCardPlace placement = header->cardPlacement(Card::Language, 20, 30, 500, 600);
    EXPECT_EQ(placement.card, Card::Language);
    EXPECT_EQ(placement.x, 256);
    EXPECT_EQ(placement.maxHeight, 520);
    // A view that still takes another card, or none, to be open places nothing until it reads
    // the open card again.
    for (const Card stale : {Card::NoCard, Card::More, Card::Model})
        EXPECT_EQ(header->cardPlacement(stale, 20, 30, 500, 600).card, Card::NoCard);
}

TEST_F(AssistantPanelHeader, TextSizeStepsStayInRangeKeepTheCardOpenAndMendANonFiniteSize) {
    state.openCard.set(AssistantPanelCard::more);
    struct Case {
        double stored;
        AssistantMoreCardAction action;
        double expected;
    };
    const Case cases[] = {
        {22, AssistantMoreCardAction::biggerText, 22},
        {11, AssistantMoreCardAction::smallerText, 11},
        {40, AssistantMoreCardAction::smallerText, 22},
        {5, AssistantMoreCardAction::biggerText, 11},
        {17, AssistantMoreCardAction::resetTextSize, 13},
        {std::numeric_limits<double>::quiet_NaN(), AssistantMoreCardAction::biggerText, 14},
    };
    for (const Case& c : cases) {
        settings.assistantAnswerTextSize.set(c.stored);
        header->perform(c.action);
        EXPECT_EQ(settings.assistantAnswerTextSize.get(), c.expected) << c.stored;
    }
    EXPECT_EQ(state.openCard.get(), AssistantPanelCard::more);
}

// The stepper's size is written in the program's format locale, not in Qt's C locale.
TEST_F(AssistantPanelHeader, TheTextSizeIsWrittenInTheProgramsFormatLocale) {
    korvane::testing::ScopedIcuDefaults arabic("ar", "UTC");
    auto* more = qobject_cast<AssistantMoreCardModel*>(header->moreCard());
    settings.assistantAnswerTextSize.set(16);
    EXPECT_EQ(more->textSize().value, "\u0661\u0666");
}

TEST_F(AssistantPanelHeader, OtherMoreActionsCloseTheCardFirst) {
    state.openCard.set(AssistantPanelCard::more);
    header->perform(AssistantMoreCardAction::compactMode);
    EXPECT_FALSE(state.openCard.get());
    EXPECT_TRUE(settings.assistantCompactMode.get());

    state.openCard.set(AssistantPanelCard::more);
    header->perform(AssistantMoreCardAction::resetLayout);
    EXPECT_EQ(layoutResets, 1);
    header->perform(AssistantMoreCardAction::manageModels);
    header->perform(AssistantMoreCardAction::assistantSettings);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], (SettingsDestination{SettingsPane::engineModels, std::nullopt}));
    EXPECT_EQ(opened[1], (SettingsDestination{SettingsPane::assistant, std::nullopt}));

    // Without a way to open the settings the card still closes.
    coordinator->onOpenSettings = nullptr;
    state.openCard.set(AssistantPanelCard::more);
    header->perform(AssistantMoreCardAction::assistantSettings);
    EXPECT_FALSE(state.openCard.get());
}

TEST_F(AssistantPanelHeader, SessionDetailsClosesTheMoreCardAndOpensTheSetupCardOnTheNextTurn) {
    state.openCard.set(AssistantPanelCard::more);
    auto* more = qobject_cast<AssistantMoreCardModel*>(header->moreCard());
    more->run(AssistantMoreCardModel::Action::SessionDetails);
    EXPECT_FALSE(state.openCard.get());
    mainQueue.runPending();
    EXPECT_EQ(state.openCard.get(), AssistantPanelCard::setup);
}

// QML reads each entry's kind and action as the numbers of the model's enums and hands the
// action back to `run`; a number that names no action changes nothing.
TEST_F(AssistantPanelHeader, TheMoreCardsEntriesCarryTheKindsAndActionsItsRunTakes) {
    using Model = AssistantMoreCardModel;
    auto* more = qobject_cast<Model*>(header->moreCard());
    const AssistantMoreCardFacts facts{coordinator->hasConversationContent(),
                                       coordinator->activeSessionID.get().has_value(),
                                       !coordinator->utterances.get().empty()};
    const std::vector<AssistantMoreCardEntry> entries = assistantMoreCardEntries(settings, facts);
    const QList<AssistantMoreCardEntryRow> shown = more->entries();
    ASSERT_EQ(shown.size(), static_cast<qsizetype>(entries.size()));
    const std::map<AssistantMoreCardEntry::Kind, Model::EntryKind> kinds{
        {AssistantMoreCardEntry::Kind::row, Model::EntryKind::Row},
        {AssistantMoreCardEntry::Kind::divider, Model::EntryKind::Divider},
        {AssistantMoreCardEntry::Kind::textSize, Model::EntryKind::TextSize}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const AssistantMoreCardEntryRow& entry = shown[static_cast<qsizetype>(i)];
        EXPECT_EQ(entry.kind, static_cast<int>(kinds.at(entries[i].kind))) << i;
        EXPECT_EQ(entry.action, entries[i].action ? static_cast<int>(*entries[i].action) : -1) << i;
    }

    state.openCard.set(AssistantPanelCard::more);
    for (const int number : {-1, static_cast<int>(Model::Action::AssistantSettings) + 1})
        more->run(static_cast<Model::Action>(number));
    EXPECT_EQ(state.openCard.get(), AssistantPanelCard::more);
    EXPECT_TRUE(opened.empty());
}

TEST_F(AssistantPanelHeader, CopyingAnEmptyTranscriptLeavesThePasteboardAlone) {
    pasteboard.write({{"text/plain", "kept"}});
    header->perform(AssistantMoreCardAction::copyTranscript);
    EXPECT_EQ(pasteboard.text(), "kept");
    showSpoken(*coordinator, "How much is it?");
    header->perform(AssistantMoreCardAction::copyTranscript);
    EXPECT_NE(pasteboard.text()->find("How much is it?"), std::string::npos);
}

TEST_F(AssistantPanelHeader, ShowsTheModeEngineLanguageAndSetupAndFollowsTheMute) {
    settings.assistantLanguage.set("en-US");
    settings.assistantEngineID.set("builtin");
    EXPECT_EQ(header->languageCode(), "EN");
    EXPECT_EQ(header->contextLabel(), "8k");
    RemoteModel unknownWindow;
    unknownWindow.name = "Lab";
    settings.remoteModels.set({unknownWindow});
    settings.assistantEngineID.set(PolishEngineChoice::remote(unknownWindow.id).id());
    EXPECT_EQ(header->engineName(), "Lab");
    EXPECT_EQ(header->contextLabel(), "");

    EXPECT_TRUE(header->setupIsBlank());
    EXPECT_EQ(header->setupTitle(), "General Help");
    AssistantSessionSetup setup = coordinator->sessionSetup.get();
    setup.role = "Backend developer";
    coordinator->sessionSetup.set(setup);
    EXPECT_FALSE(header->setupIsBlank());

    header->toggleMic();
    EXPECT_TRUE(coordinator->isMicMuted.get());
    EXPECT_EQ(header->micLabel(), "Mic Off");
    EXPECT_EQ(header->micHelp(), "Your voice isn't being transcribed — click to unmute");
}

TEST_F(AssistantPanelHeader, FitFollowsThePanelWidthAndMutingNeverChangesIt) {
    state.panelWidth.set(2000);
    EXPECT_EQ(header->fit(), AssistantPanelHeaderModel::Fit::Words);
    EXPECT_EQ(header->engineNameMaxWidth(), 150);
    const int measured = chipText.calls + contextText.calls;
    header->toggleMic();
    EXPECT_EQ(header->fit(), AssistantPanelHeaderModel::Fit::Words);
    EXPECT_EQ(chipText.calls + contextText.calls, measured);
    state.panelWidth.set(300);
    EXPECT_EQ(header->fit(), AssistantPanelHeaderModel::Fit::TwoRows);
    EXPECT_EQ(header->engineNameMaxWidth(), 56);
}

TEST_F(AssistantPanelHeader, CompactRowCopiesTheShownAnswerAndIsDisabledWithoutOne) {
    EXPECT_FALSE(header->hasShownAnswer());
    AssistantAnswer first;
    first.text = "First";
    AssistantAnswer second;
    second.text = "Second";
    showSpoken(*coordinator, "Question?", {first, second});
    EXPECT_TRUE(header->hasShownAnswer());
    EXPECT_EQ(header->shownAnswerText(), "Second");
    state.browsedThreadIndex.set(0);
    header->copyShownAnswer();
    EXPECT_EQ(pasteboard.text(), "First");
    settings.assistantCompactMode.set(true);
    header->leaveCompactMode();
    EXPECT_FALSE(settings.assistantCompactMode.get());
}

// The compact row's and the answers pane's copy buttons copy to the header's clipboard and end
// their copied look on its copied timers, each on its own.
TEST_F(AssistantPanelHeader, BothCopyButtonsCopyToTheClipboardAndEndTheirCopiedLookOnTheTimers) {
    IslandCopyButtonModel& compact = *header->compactCopyButton();
    IslandCopyButtonModel& answer = *header->answerCopyButton();
    ASSERT_NE(&compact, &answer);
    EXPECT_TRUE(compact.copy(QStringLiteral("First")));
    EXPECT_EQ(pasteboard.text(), "First");
    EXPECT_TRUE(compact.copied());
    EXPECT_FALSE(answer.copied());
    copiedTimers.advanceBy(std::chrono::milliseconds(500));
    EXPECT_TRUE(answer.copy(QStringLiteral("Second")));
    EXPECT_EQ(pasteboard.text(), "Second");
    copiedTimers.advanceBy(std::chrono::milliseconds(1000));
    EXPECT_FALSE(compact.copied());
    EXPECT_TRUE(answer.copied());
    copiedTimers.advanceBy(std::chrono::milliseconds(500));
    EXPECT_FALSE(answer.copied());
}

TEST(AssistantPanelHeaderTexts, TakeTheLanguagesFirstTwoCharactersUpperCased) {
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    const std::pair<const char*, const char*> cases[] = {
        {"en-US", "EN"}, {"de", "DE"}, {"fil", "FI"}, {"x", "X"}, {"", ""}};
    for (const auto& [identifier, code] : cases) {
        settings.assistantLanguage.set(identifier);
        EXPECT_EQ(assistantHeaderLanguageCode(settings, AssistantMode::liveAnswers), code);
    }
    settings.assistantMeetingLanguage.set("fr-FR");
    EXPECT_EQ(assistantHeaderLanguageCode(settings, AssistantMode::meetingNotes), "FR");
}

}  // namespace
}  // namespace korvane
