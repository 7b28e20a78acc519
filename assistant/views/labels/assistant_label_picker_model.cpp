#include "assistant/views/labels/assistant_label_picker_model.h"

#include "assistant/sessions/assistant_session_store.h"
#include "assistant/views/labels/assistant_label_palette.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

AssistantLabelPickerModel::RowState rowState(AssistantLabelPicker::RowState state) {
    switch (state) {
        case AssistantLabelPicker::RowState::on:
            return AssistantLabelPickerModel::RowState::On;
        case AssistantLabelPicker::RowState::mixed:
            return AssistantLabelPickerModel::RowState::Mixed;
        case AssistantLabelPicker::RowState::off:
            break;
    }
    return AssistantLabelPickerModel::RowState::Off;
}

}  // namespace

AssistantLabelPickerModel::AssistantLabelPickerModel(
    AssistantLabelPicker picker, AppSettings& settings, AssistantSessionStore& store,
    Observable<std::vector<std::string>>& liveLabels, QObject* parent)
    : QObject(parent), settings_(settings), picker_(std::move(picker)) {
    redraw();
    watches_.push_back(store.sessions.subscribe([this](const auto&) { redraw(); }));
    watches_.push_back(liveLabels.subscribe([this](const auto&) { redraw(); }));
    watches_.push_back(settings_.assistantLabelColors.subscribe([this](const auto&) { redraw(); }));
}

void AssistantLabelPickerModel::setQuery(const QString& query) {
    if (query == this->query())
        return;
    picker_.query = query.toStdString();
    redraw();
}

void AssistantLabelPickerModel::setSwatchSelection(int index) {
    picker_.pendingColor = index;
    redraw();
}

void AssistantLabelPickerModel::toggle(const QString& name) {
    picker_.toggle(name.toStdString());
    redraw();
}

void AssistantLabelPickerModel::submit() {
    picker_.submit();
    redraw();
}

void AssistantLabelPickerModel::redraw() {
    view_ = picker_.view();
    rows_.clear();
    for (const AssistantLabelPicker::Row& row : view_.rows) {
        rows_.append({.name = text(row.name),
                      .key = text(row.key),
                      .countText = QString::number(row.count),
                      .state = static_cast<int>(rowState(row.state)),
                      .enabled = row.enabled,
                      .help = text(row.help),
                      .color = AssistantLabelPalette::colorAt(row.colorIndex, true)});
    }
    emit viewChanged();
}

}  // namespace korvane

#include "moc_assistant_label_picker_model.cpp"
