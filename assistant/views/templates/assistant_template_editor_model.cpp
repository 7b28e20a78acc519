#include "assistant/views/templates/assistant_template_editor_model.h"

#include "assistant/templates/assistant_template_editing.h"
#include "settings/assistant/assistant_label.h"
#include "settings/assistant/assistant_scenario.h"
#include "ui/text/qt_string.h"

namespace korvane {

using ui::qtString;

AssistantTemplateEditorModel::AssistantTemplateEditorModel(AssistantTemplate assistantTemplate,
                                                           bool isNew, Callbacks callbacks,
                                                           QObject* parent)
    : QObject(parent),
      draft_(std::move(assistantTemplate)),
      isNew_(isNew),
      callbacks_(std::move(callbacks)) {}

QString AssistantTemplateEditorModel::heading() const {
    return qtString(assistantTemplateEditorHeading(isNew_));
}

QString AssistantTemplateEditorModel::name() const {
    return qtString(draft_.name);
}

void AssistantTemplateEditorModel::setName(const QString& name) {
    edit(&AssistantTemplate::name, name.toStdString());
}

int AssistantTemplateEditorModel::scenarioIndex() const {
    for (std::size_t index = 0; index < allAssistantScenarios.size(); ++index)
        if (allAssistantScenarios[index] == draft_.scenario)
            return static_cast<int>(index);
    return 0;
}

void AssistantTemplateEditorModel::setScenarioIndex(int index) {
    if (index < 0 || index >= static_cast<int>(allAssistantScenarios.size()))
        return;
    const AssistantScenario scenario = allAssistantScenarios[static_cast<std::size_t>(index)];
    if (scenario == draft_.scenario)
        return;
    draft_.scenario = scenario;
    changed();
}

QString AssistantTemplateEditorModel::defaultLabel() const {
    return qtString(draft_.defaultLabel);
}

void AssistantTemplateEditorModel::setDefaultLabel(const QString& label) {
    edit(&AssistantTemplate::defaultLabel, assistantLabelFieldText(label.toStdString()));
}

int AssistantTemplateEditorModel::labelBound() {
    return kLongestAssistantLabel;
}

QString AssistantTemplateEditorModel::role() const {
    return qtString(draft_.role);
}

void AssistantTemplateEditorModel::setRole(const QString& role) {
    edit(&AssistantTemplate::role, role.toStdString());
}

QString AssistantTemplateEditorModel::attendees() const {
    return qtString(draft_.attendees);
}

void AssistantTemplateEditorModel::setAttendees(const QString& attendees) {
    edit(&AssistantTemplate::attendees, attendees.toStdString());
}

QString AssistantTemplateEditorModel::context() const {
    return qtString(draft_.context);
}

void AssistantTemplateEditorModel::setContext(const QString& context) {
    edit(&AssistantTemplate::context, context.toStdString());
}

bool AssistantTemplateEditorModel::canSave() const {
    return canSaveAssistantTemplate(draft_);
}

QList<AssistantScenarioRow> AssistantTemplateEditorModel::scenarios() const {
    QList<AssistantScenarioRow> scenarios;
    for (const AssistantScenario scenario : allAssistantScenarios)
        scenarios.append({.title = qtString(assistantScenarioTitle(scenario)),
                          .symbol = qtString(std::string(assistantScenarioSymbolName(scenario)))});
    return scenarios;
}

void AssistantTemplateEditorModel::save() {
    if (!canSave())
        return;
    // Handed back once: a second press before the sheet has gone stores nothing more.
    auto onSave = std::exchange(callbacks_.onSave, nullptr);
    if (onSave) {
        if (auto saved = onSave(assistantTemplateToSave(draft_)); !saved) {
            // Nothing was stored: the user can shorten the draft and save again.
            callbacks_.onSave = std::move(onSave);
            setSaveError(qtString(saved.error().message));
            return;
        }
    }
    setSaveError({});
    if (callbacks_.dismiss)
        callbacks_.dismiss();
}

void AssistantTemplateEditorModel::cancel() {
    callbacks_.onSave = nullptr;
    if (callbacks_.dismiss)
        callbacks_.dismiss();
}

void AssistantTemplateEditorModel::edit(std::string AssistantTemplate::*field, std::string value) {
    if (draft_.*field == value)
        return;
    draft_.*field = std::move(value);
    changed();
}

void AssistantTemplateEditorModel::changed() {
    setSaveError({});
    emit draftChanged();
}

void AssistantTemplateEditorModel::setSaveError(QString error) {
    if (saveError_ == error)
        return;
    saveError_ = std::move(error);
    emit saveErrorChanged();
}

}  // namespace korvane

#include "moc_assistant_template_editor_model.cpp"
