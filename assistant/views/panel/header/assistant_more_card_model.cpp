#include "assistant/views/panel/header/assistant_more_card_model.h"

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/views/panel/state/assistant_panel_view_state.h"
#include "core/format/format_locale.h"
#include "core/format/number_text.h"
#include "settings/app_settings.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

using ui::qtString;
using MoreCardAction = AssistantMoreCardModel::Action;

// The QML names keep the order of the card's actions, so a number means the same in both.
constexpr bool sameMoreCardNumbers(MoreCardAction action, AssistantMoreCardAction cardAction) {
    return static_cast<int>(action) == static_cast<int>(cardAction);
}
static_assert(
    sameMoreCardNumbers(MoreCardAction::NewConversation,
                        AssistantMoreCardAction::newConversation) &&
    sameMoreCardNumbers(MoreCardAction::CompactMode, AssistantMoreCardAction::compactMode) &&
    sameMoreCardNumbers(MoreCardAction::ToggleTranscript,
                        AssistantMoreCardAction::toggleTranscript) &&
    sameMoreCardNumbers(MoreCardAction::BiggerText, AssistantMoreCardAction::biggerText) &&
    sameMoreCardNumbers(MoreCardAction::SmallerText, AssistantMoreCardAction::smallerText) &&
    sameMoreCardNumbers(MoreCardAction::ResetTextSize, AssistantMoreCardAction::resetTextSize) &&
    sameMoreCardNumbers(MoreCardAction::ResetLayout, AssistantMoreCardAction::resetLayout) &&
    sameMoreCardNumbers(MoreCardAction::CopyTranscript, AssistantMoreCardAction::copyTranscript) &&
    sameMoreCardNumbers(MoreCardAction::SessionDetails, AssistantMoreCardAction::sessionDetails) &&
    sameMoreCardNumbers(MoreCardAction::ManageModels, AssistantMoreCardAction::manageModels) &&
    sameMoreCardNumbers(MoreCardAction::AssistantSettings,
                        AssistantMoreCardAction::assistantSettings));

AssistantTextSizeButton button(const AssistantTextSizeStepper::Button& button) {
    return {static_cast<int>(button.action), qtString(button.symbol), button.enabled,
            qtString(button.help), qtString(button.label)};
}

AssistantMoreCardModel::EntryKind moreCardEntryKind(AssistantMoreCardEntry::Kind kind) {
    switch (kind) {
        case AssistantMoreCardEntry::Kind::row:
            return AssistantMoreCardModel::EntryKind::Row;
        case AssistantMoreCardEntry::Kind::divider:
            return AssistantMoreCardModel::EntryKind::Divider;
        case AssistantMoreCardEntry::Kind::textSize:
            break;
    }
    return AssistantMoreCardModel::EntryKind::TextSize;
}

}  // namespace

AssistantMoreCardModel::AssistantMoreCardModel(AssistantPanelInputs& inputs, Run run,
                                               QObject* parent)
    : QObject(parent), inputs_(inputs), run_(std::move(run)) {
    AssistantCoordinator& coordinator = inputs_.coordinator;
    AppSettings& settings = inputs_.settings;
    const auto redrawOnChange = [this](const auto&) { redraw(); };
    watches_.push_back(coordinator.utterances.subscribe(redrawOnChange));
    watches_.push_back(coordinator.answers.subscribe(redrawOnChange));
    watches_.push_back(coordinator.activeSessionID.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantCompactMode.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantTranscriptCollapsed.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantAnswerTextSize.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantPanelShortcuts.subscribe(redrawOnChange));
    redraw();
}

void AssistantMoreCardModel::run(MoreCardAction action) {
    const int number = static_cast<int>(action);
    if (number < 0 || number > static_cast<int>(MoreCardAction::AssistantSettings))
        return;
    if (run_)
        run_(static_cast<AssistantMoreCardAction>(number));
}

void AssistantMoreCardModel::redraw() {
    const AssistantCoordinator& coordinator = inputs_.coordinator;
    const AssistantMoreCardFacts facts{coordinator.hasConversationContent(),
                                       coordinator.activeSessionID.get().has_value(),
                                       !coordinator.utterances.get().empty()};
    entries_.clear();
    for (const AssistantMoreCardEntry& entry : assistantMoreCardEntries(inputs_.settings, facts)) {
        entries_.push_back({static_cast<int>(moreCardEntryKind(entry.kind)),
                            entry.action ? static_cast<int>(*entry.action) : -1,
                            qtString(entry.title), qtString(entry.symbol), qtString(entry.keyHint),
                            entry.enabled});
    }
    const AssistantTextSizeStepper stepper = assistantTextSizeStepper(inputs_.settings);
    textSize_ = {qtString(formatInteger(stepper.value, userFormatLocale())), button(stepper.minus),
                 button(stepper.plus), button(stepper.reset)};
    emit viewChanged();
}

}  // namespace korvane

#include "moc_assistant_more_card_model.cpp"
