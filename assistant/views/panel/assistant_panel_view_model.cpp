#include "assistant/views/panel/assistant_panel_view_model.h"

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/labels/assistant_label_picker.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/views/labels/assistant_label_filter_row_model.h"
#include "assistant/views/labels/assistant_label_picker_model.h"
#include "assistant/views/panel/assistant_panel_columns.h"
#include "assistant/views/sidebar/assistant_session_sidebar_model.h"
#include "settings/app_settings.h"

namespace korvane {

AssistantPanelViewModel::AssistantPanelViewModel(
    AssistantPanelInputs inputs, AssistantSessionStore& store,
    AssistantPanelReactions::LoadLanguages loadLanguages, AssistantPanelHeaderEnvironment header,
    QObject* parent)
    : QObject(parent),
      inputs_(std::move(inputs)),
      store_(store),
      reactions_(inputs_, state_, std::move(loadLanguages)),
      sidebar_(new AssistantSessionSidebarModel(
          inputs_.coordinator, inputs_.settings, store,
          {
              .labelFilter = state_.labelFilter,
              .selection = state_.sessionSelection,
              .onEditLabels =
                  [this](Uuid id) {
                      state_.labelPickerTarget.set(AssistantLabelTarget::session(id));
                  },
              .onEditLabelsForSelection =
                  [this](std::vector<Uuid> ids) {
                      state_.labelPickerTarget.set(AssistantLabelTarget::sessions(std::move(ids)));
                  },
              .acceptsShortcuts = [this] { return sidebarAcceptsShortcuts(); },
              .showsContextMenu = true,
              .sessionDeleted = inputs_.sessionDeleted,
              .recordingSessionIDs = inputs_.recordingSessionIDs,
              .openElsewhere = inputs_.openSavedSession,
              .haptics = inputs_.haptics,
          },
          inputs_.now, this)),
      header_(new AssistantPanelHeaderModel(inputs_, state_, std::move(header), this)) {
    AppSettings& settings = inputs_.settings;
    const auto relayout = [this](const auto&) { emit layoutChanged(); };
    watches_.push_back(settings.assistantCompactMode.subscribe([this](bool) {
        emit compactChanged();
        emit layoutChanged();
        showLabelPicker();
    }));
    watches_.push_back(settings.assistantSidebarVisible.subscribe(relayout));
    watches_.push_back(settings.assistantTranscriptCollapsed.subscribe(relayout));
    watches_.push_back(settings.assistantSidebarWidth.subscribe(relayout));
    watches_.push_back(settings.assistantTranscriptWidth.subscribe(relayout));
    watches_.push_back(state_.labelPickerTarget.subscribe([this](const auto&) {
        showLabelPicker();
        emit sidebarAcceptsShortcutsChanged();
    }));
    watches_.push_back(
        state_.openCard.subscribe([this](const auto&) { emit sidebarAcceptsShortcutsChanged(); }));
    watches_.push_back(state_.panelWidth.subscribe([this](double) { emit panelWidthChanged(); }));
}

AssistantPanelViewModel::~AssistantPanelViewModel() {
    // The sidebar, the picker and the header watch the state; they go before it does.
    delete labelPicker_.data();
    delete sidebar_;
    delete header_;
}

bool AssistantPanelViewModel::compact() const {
    return inputs_.settings.assistantCompactMode.get();
}

bool AssistantPanelViewModel::sidebarVisible() const {
    return inputs_.settings.assistantSidebarVisible.get();
}

bool AssistantPanelViewModel::transcriptCollapsed() const {
    return inputs_.settings.assistantTranscriptCollapsed.get();
}

void AssistantPanelViewModel::setMeasuredWidth(double width) {
    measuredWidth_ = width;
    // Written only when the whole-point width changes.
    state_.panelWidth.set(roundedAssistantPanelWidth(width));
}

void AssistantPanelViewModel::setColumnsWidth(double width) {
    if (width == columnsWidth_)
        return;
    columnsWidth_ = width;
    emit layoutChanged();
}

double AssistantPanelViewModel::sidebarWidth() const {
    return assistantPanelColumns(inputs_.settings, columnsWidth_).sidebar;
}

double AssistantPanelViewModel::contentWidth() const {
    return assistantPanelColumns(inputs_.settings, columnsWidth_).content;
}

double AssistantPanelViewModel::transcriptWidth() const {
    return assistantPanelColumns(inputs_.settings, columnsWidth_).transcript;
}

AssistantLabelPickerModel* AssistantPanelViewModel::labelPicker() const {
    return labelPicker_.data();
}

bool AssistantPanelViewModel::sidebarAcceptsShortcuts() const {
    return !state_.labelPickerTarget.get() && !state_.openCard.get();
}

void AssistantPanelViewModel::dragSidebar(double by) {
    dragAssistantSidebar(inputs_.settings, by, columnsWidth_);
}

void AssistantPanelViewModel::dragTranscript(double by) {
    dragAssistantTranscript(inputs_.settings, by, contentWidth());
}

void AssistantPanelViewModel::hideSidebar() {
    inputs_.settings.assistantSidebarVisible.set(false);
}

void AssistantPanelViewModel::collapseTranscript() {
    inputs_.settings.assistantTranscriptCollapsed.set(true);
}

void AssistantPanelViewModel::closeLabelPicker() {
    state_.labelPickerTarget.set(std::nullopt);
}

// The picker shows while a target is set, in the full layout only; a new target makes a new
// picker.
void AssistantPanelViewModel::showLabelPicker() {
    std::optional<AssistantLabelTarget> target = state_.labelPickerTarget.get();
    if (compact())
        target.reset();
    if (target == pickerTarget_ && (target.has_value() == !labelPicker_.isNull()))
        return;
    pickerTarget_ = target;
    // The old card may be the sender of the close that brought us here.
    if (labelPicker_)
        labelPicker_->deleteLater();
    labelPicker_ = nullptr;
    if (target) {
        AssistantCoordinator& coordinator = inputs_.coordinator;
        labelPicker_ = new AssistantLabelPickerModel(
            AssistantLabelPicker(AssistantLabelPicker::Conversation::of(coordinator), store_,
                                 inputs_.settings, *target),
            inputs_.settings, store_, coordinator.sessionLabels, this);
        connect(labelPicker_, &AssistantLabelPickerModel::closeRequested, this,
                &AssistantPanelViewModel::closeLabelPicker);
    }
    emit labelPickerChanged();
}

}  // namespace korvane

#include "moc_assistant_panel_view_model.cpp"
