#include "assistant/views/panel/assistant_panel_bound_model.h"

// The panel view model keeps the label picker in a QPointer, which needs the whole type.
#include "assistant/views/labels/assistant_label_picker_model.h"
#include "assistant/views/panel/assistant_panel_view_model.h"

namespace korvane {

AssistantPanelBoundModel::AssistantPanelBoundModel(QObject* parent) : QObject(parent) {}

AssistantPanelBoundModel::~AssistantPanelBoundModel() = default;

AssistantPanelViewModel* AssistantPanelBoundModel::panel() const {
    return panel_;
}

void AssistantPanelBoundModel::setPanel(AssistantPanelViewModel* panel) {
    if (panel == panel_)
        return;
    disconnect(panelGone_);
    panel_ = panel;
    if (panel) {
        bind(&panel->inputs(), &panel->state());
        panelGone_ = connect(panel, &QObject::destroyed, this, [this] { bind(nullptr, nullptr); });
    } else {
        bind(nullptr, nullptr);
    }
    emit panelChanged();
}

void AssistantPanelBoundModel::bind(AssistantPanelInputs* inputs, AssistantPanelViewState* state) {
    watches_.clear();
    inputs_ = inputs && state ? inputs : nullptr;
    state_ = inputs && state ? state : nullptr;
    bound();
}

}  // namespace korvane

#include "moc_assistant_panel_bound_model.cpp"
