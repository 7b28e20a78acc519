#include "assistant/views/panel/header/assistant_panel_header_model.h"

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/services/assistant_engine_name.h"
#include "assistant/views/island_copy_button_model.h"
#include "assistant/views/panel/header/assistant_choice_card_models.h"
#include "assistant/views/panel/header/assistant_more_card_model.h"
#include "assistant/views/panel/header/assistant_panel_header_texts.h"
#include "assistant/views/panel/state/assistant_panel_answering.h"
#include "assistant/views/panel/state/assistant_panel_threads.h"
#include "assistant/views/panel/state/assistant_panel_view_state.h"
#include "core/localized.h"
#include "core/scheduling/executor.h"
#include "platform/input/pasteboard.h"
#include "settings/app_settings.h"
#include "settings/app_settings_shortcuts.h"
#include "ui/key_sequence.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

using ui::qtString;

constexpr AssistantPanelCard kCards[] = {AssistantPanelCard::more, AssistantPanelCard::setup,
                                         AssistantPanelCard::model, AssistantPanelCard::language};

}  // namespace

AssistantPanelHeaderModel::Card assistantPanelHeaderCard(std::optional<AssistantPanelCard> card) {
    using Card = AssistantPanelHeaderModel::Card;
    if (!card)
        return Card::NoCard;
    switch (*card) {
        case AssistantPanelCard::more:
            return Card::More;
        case AssistantPanelCard::setup:
            return Card::Setup;
        case AssistantPanelCard::model:
            return Card::Model;
        case AssistantPanelCard::language:
            break;
    }
    return Card::Language;
}

std::optional<AssistantPanelCard> assistantPanelCardOf(AssistantPanelHeaderModel::Card card) {
    for (AssistantPanelCard panelCard : kCards)
        if (assistantPanelHeaderCard(panelCard) == card)
            return panelCard;
    return std::nullopt;
}

AssistantPanelHeaderModel::AssistantPanelHeaderModel(AssistantPanelInputs& inputs,
                                                     AssistantPanelViewState& state,
                                                     AssistantPanelHeaderEnvironment environment,
                                                     QObject* parent)
    : QObject(parent), inputs_(inputs), state_(state), environment_(std::move(environment)) {
    if (!environment_.widths)
        environment_.widths = &sharedAssistantHeaderWidths();
    const auto closeCard = [this] { state_.closeCardWithoutAnimation(); };
    compactCopyButton_ =
        new IslandCopyButtonModel(environment_.pasteboard, environment_.copiedTimers, this);
    answerCopyButton_ =
        new IslandCopyButtonModel(environment_.pasteboard, environment_.copiedTimers, this);
    moreCard_ = new AssistantMoreCardModel(
        inputs_, [this](AssistantMoreCardAction action) { perform(action); }, this);
    setupCard_ = new AssistantSetupCardModel(
        inputs_, closeCard,
        [this] {
            state_.closeCardWithoutAnimation();
            openSettings(static_cast<int>(SettingsPane::assistant));
        },
        this);
    modelCard_ = new AssistantModelCardModel(
        inputs_.settings, closeCard,
        [this] {
            state_.closeCardWithoutAnimation();
            openSettings(static_cast<int>(SettingsPane::engineModels));
        },
        this);
    languageCard_ =
        new AssistantLanguageCardModel(inputs_.settings, state_.languages, closeCard, this);

    AssistantCoordinator& coordinator = inputs_.coordinator;
    AppSettings& settings = inputs_.settings;
    const auto redrawOnChange = [this](const auto&) { redraw(); };
    watches_.push_back(state_.openCard.subscribe(redrawOnChange));
    watches_.push_back(state_.panelWidth.subscribe(redrawOnChange));
    watches_.push_back(state_.cardAnchors.subscribe(redrawOnChange));
    watches_.push_back(state_.browsedThreadIndex.subscribe(redrawOnChange));
    watches_.push_back(coordinator.mode.subscribe(redrawOnChange));
    watches_.push_back(coordinator.isMicMuted.subscribe(redrawOnChange));
    watches_.push_back(coordinator.sessionSetup.subscribe(redrawOnChange));
    watches_.push_back(coordinator.answers.subscribe(redrawOnChange));
    watches_.push_back(coordinator.answering.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantSidebarVisible.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantTranscriptCollapsed.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantAutoAnswer.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantTemplates.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantTemplateID.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantEngineID.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantMeetingEngineID.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantChatEngineID.subscribe(redrawOnChange));
    watches_.push_back(settings.remoteModels.subscribe(redrawOnChange));
    watches_.push_back(settings.polishModelID.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantLanguage.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantMeetingLanguage.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantPanelShortcuts.subscribe(redrawOnChange));
    redraw();
}

AssistantPanelHeaderModel::~AssistantPanelHeaderModel() {
    *alive_ = false;
}

void AssistantPanelHeaderModel::redraw() {
    const AssistantMode mode = inputs_.coordinator.mode.get();
    fit_ = environment_.widths->fit(assistantHeaderTexts(inputs_.settings, mode),
                                    state_.panelWidth.get());
    emit viewChanged();
}

// ---- What the controls show.

AssistantPanelHeaderModel::Fit AssistantPanelHeaderModel::fit() const {
    switch (fit_) {
        case AssistantHeaderFit::glyphs:
            return Fit::Glyphs;
        case AssistantHeaderFit::twoRows:
            return Fit::TwoRows;
        case AssistantHeaderFit::words:
            break;
    }
    return Fit::Words;
}

AssistantPanelHeaderModel::Card AssistantPanelHeaderModel::openCard() const {
    return assistantPanelHeaderCard(state_.openCard.get());
}

QString AssistantPanelHeaderModel::closeHelp() const {
    return qtString(assistantPanelHelpText(
        inputs_.settings, localized("AssistantPanelHeader", "Close"), AssistantPanelAction::close));
}

QString AssistantPanelHeaderModel::closeSequence() const {
    return ui::keySequenceText(panelShortcut(inputs_.settings, AssistantPanelAction::close));
}

bool AssistantPanelHeaderModel::sidebarVisible() const {
    return inputs_.settings.assistantSidebarVisible.get();
}

QString AssistantPanelHeaderModel::sidebarHelp() const {
    return qtString(assistantPanelHelpText(
        inputs_.settings, localized("AssistantPanelHeader", "Show or Hide the Session List"),
        AssistantPanelAction::toggleSidebar));
}

QString AssistantPanelHeaderModel::sidebarSequence() const {
    return ui::keySequenceText(
        panelShortcut(inputs_.settings, AssistantPanelAction::toggleSidebar));
}

bool AssistantPanelHeaderModel::transcriptShown() const {
    return !inputs_.settings.assistantTranscriptCollapsed.get();
}

QString AssistantPanelHeaderModel::transcriptLabel() const {
    return qtString(transcriptShown() ? localized("AssistantPanelHeader", "Hide the Conversation")
                                      : localized("AssistantPanelHeader", "Show the Conversation"));
}

QString AssistantPanelHeaderModel::transcriptHelp() const {
    return qtString(assistantPanelHelpText(inputs_.settings, transcriptLabel().toStdString(),
                                           AssistantPanelAction::toggleTranscript));
}

QString AssistantPanelHeaderModel::setupTitle() const {
    return qtString(
        assistantSetupChipTitle(inputs_.settings, inputs_.coordinator.sessionSetup.get().scenario));
}

QString AssistantPanelHeaderModel::setupSymbol() const {
    return qtString(
        std::string(assistantScenarioSymbolName(inputs_.coordinator.sessionSetup.get().scenario)));
}

bool AssistantPanelHeaderModel::setupIsBlank() const {
    return inputs_.coordinator.sessionSetup.get().isBlank();
}

QString AssistantPanelHeaderModel::engineName() const {
    return qtString(assistantEngineName(inputs_.settings, inputs_.coordinator.mode.get()));
}

double AssistantPanelHeaderModel::engineNameMaxWidth() const {
    switch (fit_) {
        case AssistantHeaderFit::words:
            return 150;
        case AssistantHeaderFit::glyphs:
            return 96;
        case AssistantHeaderFit::twoRows:
            break;
    }
    return 56;
}

QString AssistantPanelHeaderModel::contextLabel() const {
    return qtString(assistantHeaderContextLabel(inputs_.settings, inputs_.coordinator.mode.get())
                        .value_or(std::string()));
}

QString AssistantPanelHeaderModel::languageCode() const {
    return qtString(assistantHeaderLanguageCode(inputs_.settings, inputs_.coordinator.mode.get()));
}

bool AssistantPanelHeaderModel::autoAnswer() const {
    return inputs_.settings.assistantAutoAnswer.get();
}

bool AssistantPanelHeaderModel::micMuted() const {
    return inputs_.coordinator.isMicMuted.get();
}

QString AssistantPanelHeaderModel::micLabel() const {
    return qtString(micMuted() ? localized("AssistantPanelHeader", "Mic Off")
                               : localized("AssistantPanelHeader", "Mic On"));
}

QString AssistantPanelHeaderModel::micHelp() const {
    return qtString(micMuted() ? localized("AssistantPanelHeader",
                                           "Your voice isn't being transcribed — click to unmute")
                               : localized("AssistantPanelHeader",
                                           "Your voice is being transcribed — click to mute"));
}

bool AssistantPanelHeaderModel::hasShownAnswer() const {
    return !inputs_.coordinator.answers.get().empty();
}

QString AssistantPanelHeaderModel::shownAnswerText() const {
    // The answers pane shows the browsed thread, else the newest, at its latest answer.
    const auto threads = AssistantAnswer::threads(inputs_.coordinator.answers.get());
    const std::optional<int> shown =
        shownThreadIndex(threads.size(), state_.browsedThreadIndex.get());
    if (!shown)
        return {};
    return qtString(threads[static_cast<std::size_t>(*shown)].back().text);
}

bool AssistantPanelHeaderModel::showsStop() const {
    return showsStopButton(inputs_.coordinator);
}

QString AssistantPanelHeaderModel::copyHelp() const {
    return qtString(assistantPanelHelpText(inputs_.settings,
                                           localized("AssistantPanelHeader", "Copy this answer"),
                                           AssistantPanelAction::copyAnswer));
}

QString AssistantPanelHeaderModel::copySequence() const {
    return ui::keySequenceText(panelShortcut(inputs_.settings, AssistantPanelAction::copyAnswer));
}

QString AssistantPanelHeaderModel::leaveCompactHelp() const {
    return qtString(assistantPanelHelpText(inputs_.settings,
                                           localized("AssistantPanelHeader", "Leave Compact Mode"),
                                           AssistantPanelAction::compactMode));
}

AssistantMoreCardModel* AssistantPanelHeaderModel::moreCard() const {
    return moreCard_;
}
AssistantSetupCardModel* AssistantPanelHeaderModel::setupCard() const {
    return setupCard_;
}
AssistantModelCardModel* AssistantPanelHeaderModel::modelCard() const {
    return modelCard_;
}
AssistantLanguageCardModel* AssistantPanelHeaderModel::languageCard() const {
    return languageCard_;
}

// ---- Cards.

void AssistantPanelHeaderModel::toggleCard(Card card) {
    if (const auto named = assistantPanelCardOf(card))
        toggle(*named);
}

void AssistantPanelHeaderModel::toggle(AssistantPanelCard card) {
    state_.labelPickerTarget.set(std::nullopt);
    if (state_.openCard.get() == card)
        state_.closeCardWithoutAnimation();
    else
        state_.openCard.set(card);
}

void AssistantPanelHeaderModel::closeCard() {
    state_.closeCardWithoutAnimation();
}

void AssistantPanelHeaderModel::reportCardAnchor(Card card, double left, double top, double right,
                                                 double bottom) {
    const auto named = assistantPanelCardOf(card);
    if (!named)
        return;
    const AssistantCardAnchor anchor{left, top, right, bottom};
    auto anchors = state_.cardAnchors.get();
    if (const auto found = anchors.find(*named); found != anchors.end() && found->second == anchor)
        return;
    anchors[*named] = anchor;
    state_.cardAnchors.set(std::move(anchors));
}

AssistantCardPlace AssistantPanelHeaderModel::cardPlacement(Card shown, double overlayX,
                                                            double overlayY, double overlayWidth,
                                                            double overlayHeight) const {
    const auto card = state_.openCard.get();
    if (!card || assistantPanelCardOf(shown) != card)
        return {};
    const auto& anchors = state_.cardAnchors.get();
    const auto anchor = anchors.find(*card);
    if (anchor == anchors.end())
        return {};
    const AssistantCardAnchor& inWindow = anchor->second;
    const AssistantCardPlacement placement =
        assistantCardPlacement(*card, overlayWidth, overlayHeight,
                               {inWindow.left - overlayX, inWindow.top - overlayY,
                                inWindow.right - overlayX, inWindow.bottom - overlayY});
    return {assistantPanelHeaderCard(*card),
            placement.x,
            placement.y,
            placement.width,
            placement.maxHeight,
            placement.pointerX};
}

void AssistantPanelHeaderModel::perform(AssistantMoreCardAction action) {
    using Action = AssistantMoreCardAction;
    AppSettings& settings = inputs_.settings;
    AssistantCoordinator& coordinator = inputs_.coordinator;
    if (!keepsAssistantMoreCardOpen(action))
        state_.closeCardWithoutAnimation();
    switch (action) {
        case Action::biggerText:
            changeAssistantAnswerTextSize(settings, +1);
            break;
        case Action::smallerText:
            changeAssistantAnswerTextSize(settings, -1);
            break;
        case Action::resetTextSize:
            changeAssistantAnswerTextSize(settings, 0);
            break;
        case Action::newConversation:
            coordinator.newConversation();
            break;
        case Action::compactMode:
            settings.assistantCompactMode.set(!settings.assistantCompactMode.get());
            break;
        case Action::toggleTranscript:
            settings.assistantTranscriptCollapsed.set(!settings.assistantTranscriptCollapsed.get());
            break;
        case Action::resetLayout:
            if (environment_.resetLayout)
                environment_.resetLayout();
            break;
        case Action::copyTranscript: {
            // An empty transcript leaves the pasteboard as it is.
            const std::string transcript =
                AssistantCoordinator::transcriptText(coordinator.utterances.get());
            if (!transcript.empty() && environment_.pasteboard)
                environment_.pasteboard->write(
                    {{std::string(platform::Pasteboard::kTextType), transcript}});
            break;
        }
        case Action::sessionDetails:
            // The more card closes now; the setup card opens on the main queue's next turn.
            if (environment_.mainQueue)
                environment_.mainQueue->post([this, alive = std::weak_ptr<bool>(alive_)] {
                    if (alive.lock())
                        toggle(AssistantPanelCard::setup);
                });
            else
                QMetaObject::invokeMethod(
                    this, [this] { toggle(AssistantPanelCard::setup); }, Qt::QueuedConnection);
            break;
        case Action::manageModels:
            openSettings(static_cast<int>(SettingsPane::engineModels));
            break;
        case Action::assistantSettings:
            openSettings(static_cast<int>(SettingsPane::assistant));
            break;
    }
}

void AssistantPanelHeaderModel::openSettings(int pane) {
    if (inputs_.coordinator.onOpenSettings)
        inputs_.coordinator.onOpenSettings({static_cast<SettingsPane>(pane), std::nullopt});
}

// ---- Controls.

void AssistantPanelHeaderModel::close() {
    if (inputs_.onClose)
        inputs_.onClose();
}

void AssistantPanelHeaderModel::toggleSidebar() {
    inputs_.settings.assistantSidebarVisible.set(!inputs_.settings.assistantSidebarVisible.get());
}

void AssistantPanelHeaderModel::toggleTranscript() {
    inputs_.settings.assistantTranscriptCollapsed.set(
        !inputs_.settings.assistantTranscriptCollapsed.get());
}

void AssistantPanelHeaderModel::toggleAutoAnswer() {
    inputs_.settings.assistantAutoAnswer.set(!inputs_.settings.assistantAutoAnswer.get());
}

void AssistantPanelHeaderModel::toggleMic() {
    inputs_.coordinator.setMicMuted(!inputs_.coordinator.isMicMuted.get());
}

void AssistantPanelHeaderModel::copyShownAnswer() {
    if (!hasShownAnswer() || !environment_.pasteboard)
        return;
    environment_.pasteboard->write(
        {{std::string(platform::Pasteboard::kTextType), shownAnswerText().toStdString()}});
}

void AssistantPanelHeaderModel::leaveCompactMode() {
    inputs_.settings.assistantCompactMode.set(false);
}

}  // namespace korvane

#include "moc_assistant_panel_header_model.cpp"
