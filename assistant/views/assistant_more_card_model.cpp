#include "assistant/views/assistant_more_card_model.h"

#include <QLocale>

// Qt's `forever` keyword macro would rewrite the retention settings' `forever` case.
#undef forever

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/views/assistant_panel_view_state.h"
#include "settings/app_settings.h"
#include "ui/qt_string.h"

namespace korvane {
namespace {

using ui::qtString;

QVariantMap button(const AssistantTextSizeStepper::Button& button) {
    return {{QStringLiteral("action"), static_cast<int>(button.action)},
            {QStringLiteral("symbol"), qtString(button.symbol)},
            {QStringLiteral("enabled"), button.enabled},
            {QStringLiteral("help"), qtString(button.help)},
            {QStringLiteral("label"), qtString(button.label)}};
}

QString kindName(AssistantMoreCardEntry::Kind kind) {
    switch (kind) {
        case AssistantMoreCardEntry::Kind::row:
            return QStringLiteral("row");
        case AssistantMoreCardEntry::Kind::divider:
            return QStringLiteral("divider");
        case AssistantMoreCardEntry::Kind::textSize:
            break;
    }
    return QStringLiteral("textSize");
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

void AssistantMoreCardModel::run(int action) {
    if (action < 0 || action > static_cast<int>(AssistantMoreCardAction::assistantSettings))
        return;
    if (run_)
        run_(static_cast<AssistantMoreCardAction>(action));
}

void AssistantMoreCardModel::redraw() {
    const AssistantCoordinator& coordinator = inputs_.coordinator;
    const AssistantMoreCardFacts facts{coordinator.hasConversationContent(),
                                       coordinator.activeSessionID.get().has_value(),
                                       !coordinator.utterances.get().empty()};
    entries_.clear();
    for (const AssistantMoreCardEntry& entry : assistantMoreCardEntries(inputs_.settings, facts)) {
        entries_.push_back(QVariantMap{
            {QStringLiteral("kind"), kindName(entry.kind)},
            {QStringLiteral("action"), entry.action ? static_cast<int>(*entry.action) : -1},
            {QStringLiteral("title"), qtString(entry.title)},
            {QStringLiteral("symbol"), qtString(entry.symbol)},
            {QStringLiteral("keyHint"), qtString(entry.keyHint)},
            {QStringLiteral("enabled"), entry.enabled}});
    }
    const AssistantTextSizeStepper stepper = assistantTextSizeStepper(inputs_.settings);
    textSize_ = {{QStringLiteral("value"), QLocale().toString(stepper.value)},
                 {QStringLiteral("minus"), button(stepper.minus)},
                 {QStringLiteral("plus"), button(stepper.plus)},
                 {QStringLiteral("reset"), button(stepper.reset)}};
    emit viewChanged();
}

}  // namespace korvane
