#include "assistant/views/panel/header/assistant_choice_card_models.h"

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/views/panel/header/assistant_choice_cards.h"
#include "assistant/views/panel/state/assistant_panel_view_state.h"
#include "settings/app_settings.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

using ui::qtString;

void call(const std::function<void()>& callback) {
    if (callback)
        callback();
}

}  // namespace

void AssistantChoiceCardModel::setMaxHeight(double height) {
    if (height == maxHeight_)
        return;
    maxHeight_ = height;
    emit viewChanged();
}

// ---- Setup card.

AssistantSetupCardModel::AssistantSetupCardModel(AssistantPanelInputs& inputs,
                                                 std::function<void()> onClose,
                                                 std::function<void()> onManageTemplates,
                                                 QObject* parent)
    : AssistantChoiceCardModel(parent),
      inputs_(inputs),
      onClose_(std::move(onClose)),
      onManageTemplates_(std::move(onManageTemplates)) {
    const auto redrawOnChange = [this](const auto&) { redraw(); };
    watches_.push_back(inputs_.coordinator.sessionSetup.subscribe(redrawOnChange));
    watches_.push_back(inputs_.settings.assistantTemplates.subscribe(redrawOnChange));
    watches_.push_back(inputs_.settings.assistantTemplateID.subscribe(redrawOnChange));
    redraw();
}

QString AssistantSetupCardModel::role() const {
    return qtString(inputs_.coordinator.sessionSetup.get().role);
}

void AssistantSetupCardModel::setRole(const QString& role) {
    AssistantSessionSetup setup = inputs_.coordinator.sessionSetup.get();
    setup.role = role.toStdString();
    inputs_.coordinator.sessionSetup.set(std::move(setup));
}

QString AssistantSetupCardModel::context() const {
    return qtString(inputs_.coordinator.sessionSetup.get().context);
}

void AssistantSetupCardModel::setContext(const QString& context) {
    AssistantSessionSetup setup = inputs_.coordinator.sessionSetup.get();
    setup.context = context.toStdString();
    inputs_.coordinator.sessionSetup.set(std::move(setup));
}

double AssistantSetupCardModel::scrollHeight() const {
    return assistantSetupCardScrollHeight(maxHeight());
}

void AssistantSetupCardModel::chooseTemplate(const QString& id) {
    // The coordinator follows the choice with the template's setup.
    inputs_.settings.assistantTemplateID.set(id.toStdString());
}

void AssistantSetupCardModel::chooseScenario(int index) {
    if (index < 0 || index >= static_cast<int>(allAssistantScenarios.size()))
        return;
    AssistantSessionSetup setup = inputs_.coordinator.sessionSetup.get();
    setup.scenario = allAssistantScenarios[static_cast<std::size_t>(index)];
    inputs_.coordinator.sessionSetup.set(std::move(setup));
}

void AssistantSetupCardModel::close() {
    call(onClose_);
}

void AssistantSetupCardModel::manageTemplates() {
    call(onManageTemplates_);
}

void AssistantSetupCardModel::redraw() {
    templates_.clear();
    for (const AssistantTemplateChoice& choice : assistantTemplateChoices(inputs_.settings))
        templates_.push_back({qtString(choice.id), qtString(choice.title), choice.selected});
    scenarios_.clear();
    for (const AssistantScenarioChoice& choice :
         assistantScenarioChoices(inputs_.coordinator.sessionSetup.get().scenario))
        scenarios_.push_back({qtString(choice.title), qtString(choice.symbol), choice.selected});
    emit viewChanged();
}

// ---- Model card.

AssistantModelCardModel::AssistantModelCardModel(AppSettings& settings,
                                                 std::function<void()> onPick,
                                                 std::function<void()> onManageModels,
                                                 QObject* parent)
    : AssistantChoiceCardModel(parent),
      settings_(settings),
      onPick_(std::move(onPick)),
      onManageModels_(std::move(onManageModels)) {
    const auto redrawOnChange = [this](const auto&) { redraw(); };
    watches_.push_back(settings_.assistantEngineID.subscribe(redrawOnChange));
    watches_.push_back(settings_.remoteModels.subscribe(redrawOnChange));
    watches_.push_back(settings_.polishModelID.subscribe(redrawOnChange));
    redraw();
}

double AssistantModelCardModel::listHeight() const {
    return assistantModelCardListHeight(maxHeight());
}

void AssistantModelCardModel::pick(const QString& engineID) {
    settings_.assistantEngineID.set(engineID.toStdString());
    call(onPick_);
}

void AssistantModelCardModel::manageModels() {
    call(onManageModels_);
}

void AssistantModelCardModel::redraw() {
    rows_.clear();
    for (const AssistantModelChoice& choice : assistantModelChoices(settings_))
        rows_.push_back({qtString(choice.engineID), qtString(choice.title), choice.selected});
    emit viewChanged();
}

// ---- Language card.

AssistantLanguageCardModel::AssistantLanguageCardModel(
    AppSettings& settings, Observable<std::vector<TranslationLanguage>>& languages,
    std::function<void()> onPick, QObject* parent)
    : AssistantChoiceCardModel(parent),
      settings_(settings),
      languages_(languages),
      onPick_(std::move(onPick)) {
    const auto redrawOnChange = [this](const auto&) { redraw(); };
    watches_.push_back(settings_.assistantLanguage.subscribe(redrawOnChange));
    watches_.push_back(languages_.subscribe(redrawOnChange));
    redraw();
}

double AssistantLanguageCardModel::listHeight() const {
    return assistantLanguageCardListHeight(maxHeight());
}

void AssistantLanguageCardModel::pick(const QString& code) {
    settings_.assistantLanguage.set(code.toStdString());
    call(onPick_);
}

void AssistantLanguageCardModel::redraw() {
    rows_.clear();
    for (const AssistantLanguageChoice& choice :
         assistantLanguageChoices(languages_.get(), settings_.assistantLanguage.get()))
        rows_.push_back({qtString(choice.code), qtString(choice.title), choice.selected});
    emit viewChanged();
}

}  // namespace korvane

#include "moc_assistant_choice_card_models.cpp"
