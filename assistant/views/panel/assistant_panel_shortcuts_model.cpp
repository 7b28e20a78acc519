#include "assistant/views/panel/assistant_panel_shortcuts_model.h"

#include <algorithm>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/transcript/transcript_pane_controls.h"
#include "assistant/views/panel/state/assistant_panel_answering.h"
#include "assistant/views/panel/state/assistant_panel_view_state.h"
#include "platform/display/screens.h"
#include "settings/app_settings.h"
#include "settings/app_settings_shortcuts.h"
#include "ui/key_sequence.h"

namespace korvane {

using Action = AssistantPanelAction;

const std::vector<AssistantPanelAction>& AssistantPanelShortcutsModel::layerActions() {
    static const std::vector<Action> actions = {
        Action::answer,       Action::captureScreen, Action::newConversation,
        Action::labelSession, Action::compactMode,   Action::toggleTranscript,
        Action::biggerText,   Action::smallerText,   Action::resetTextSize,
    };
    return actions;
}

AssistantPanelShortcutsModel::AssistantPanelShortcutsModel(QObject* parent)
    : AssistantPanelBoundModel(parent) {}

AssistantPanelShortcutsModel::AssistantPanelShortcutsModel(AssistantPanelInputs& inputs,
                                                           AssistantPanelViewState& state,
                                                           QObject* parent)
    : AssistantPanelBoundModel(parent) {
    bind(&inputs, &state);
}

void AssistantPanelShortcutsModel::bound() {
    if (inputs_ && state_) {
        AssistantCoordinator& coordinator = inputs_->coordinator;
        const auto again = [this](const auto&) { emit shortcutsChanged(); };
        watches_.push_back(inputs_->settings.assistantPanelShortcuts.subscribe(again));
        watches_.push_back(inputs_->settings.assistantSessionHistoryEnabled.subscribe(again));
        watches_.push_back(coordinator.mode.subscribe(again));
        watches_.push_back(coordinator.answering.subscribe(again));
        watches_.push_back(coordinator.utterances.subscribe(again));
        watches_.push_back(coordinator.captureModes.subscribe(again));
        watches_.push_back(coordinator.parkedCaptureModes.subscribe(again));
        watches_.push_back(coordinator.isCapturingScreen.subscribe(again));
        watches_.push_back(coordinator.activeSessionID.subscribe(again));
        watches_.push_back(
            state_->openCard.subscribe([this](const auto&) { emit escapeActiveChanged(); }));
    }
    emit shortcutsChanged();
    emit escapeActiveChanged();
}

AssistantPanelShortcutsModel::~AssistantPanelShortcutsModel() = default;

QList<AssistantPanelShortcutRow> AssistantPanelShortcutsModel::shortcuts() const {
    QList<AssistantPanelShortcutRow> list;
    if (!inputs_)
        return list;
    for (Action action : layerActions())
        list.push_back({.action = QString::fromUtf8(rawValue(action)),
                        .sequence = ui::keySequenceText(panelShortcut(inputs_->settings, action)),
                        .enabled = isEnabled(action)});
    return list;
}

bool AssistantPanelShortcutsModel::escapeActive() const {
    return state_ && state_->openCard.get().has_value();
}

bool AssistantPanelShortcutsModel::isEnabled(AssistantPanelAction action) const {
    if (!inputs_)
        return false;
    const AssistantCoordinator& coordinator = inputs_->coordinator;
    switch (action) {
        case Action::answer:
            return canAnswer(coordinator);
        case Action::captureScreen:
            return !coordinator.isCapturingScreen.get();
        case Action::labelSession:
            return inputs_->settings.assistantSessionHistoryEnabled.get() ||
                   coordinator.activeSessionID.get().has_value();
        default:
            return std::ranges::find(layerActions(), action) != layerActions().end();
    }
}

void AssistantPanelShortcutsModel::perform(AssistantPanelAction action) {
    if (!isEnabled(action))
        return;
    AssistantCoordinator& coordinator = inputs_->coordinator;
    AppSettings& settings = inputs_->settings;
    switch (action) {
        case Action::answer:
            answerIfPossible(coordinator);
            break;
        case Action::captureScreen: {
            const ScreenshotTargetKind kind = settings.assistantCaptureTarget.get();
            std::optional<platform::ScreenRect> frame;
            if (kind == ScreenshotTargetKind::screen && inputs_->screens)
                frame = panelDisplayFrame(*inputs_->screens,
                                          inputs_->displayID ? inputs_->displayID() : std::nullopt);
            captureForPanel(coordinator, settings, kind, frame);
            break;
        }
        case Action::newConversation:
            coordinator.newConversation();
            break;
        case Action::labelSession:
            state_->labelPickerTarget.set(AssistantLabelTarget::liveConversation());
            break;
        case Action::compactMode:
            settings.assistantCompactMode.set(!settings.assistantCompactMode.get());
            break;
        case Action::toggleTranscript:
            settings.assistantTranscriptCollapsed.set(!settings.assistantTranscriptCollapsed.get());
            break;
        case Action::biggerText:
            changeAssistantAnswerTextSize(settings, +1);
            break;
        case Action::smallerText:
            changeAssistantAnswerTextSize(settings, -1);
            break;
        case Action::resetTextSize:
            changeAssistantAnswerTextSize(settings, 0);
            break;
        default:
            break;
    }
}

void AssistantPanelShortcutsModel::perform(const QString& action) {
    if (const auto known = assistantPanelActionFromRawValue(action.toStdString()))
        perform(*known);
}

void AssistantPanelShortcutsModel::closeCard() {
    if (escapeActive())
        state_->closeCardWithoutAnimation();
}

}  // namespace korvane

#include "moc_assistant_panel_shortcuts_model.cpp"
