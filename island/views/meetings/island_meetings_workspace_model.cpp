#include "island/views/meetings/island_meetings_workspace_model.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/island_assistant_glance.h"
#include "assistant/labels/assistant_label_picker.h"
#include "assistant/meetings/island_meeting_agenda_sessions.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/views/labels/assistant_label_picker_model.h"
#include "core/scheduling/scheduler.h"
#include "island/home/widgets/cards/island_up_next_card_look.h"
#include "island/meetings/island_meeting_detail_choice.h"
#include "island/views/floating/island_floating_layer_object.h"
#include "island/views/meetings/island_meeting_detail_model.h"
#include "island/views/meetings/island_meetings_list_column_model.h"
#include "meetings/calendar/calendar_store.h"
#include "meetings/page/island_meetings_facts.h"
#include "meetings/page/island_meetings_minute_refresh.h"
#include "meetings/page/island_meetings_navigation.h"
#include "platform/files/calendar_source.h"
#include "settings/app_settings.h"

namespace korvane {

IslandMeetingsWorkspaceModel::IslandMeetingsWorkspaceModel(
    IslandMeetingsWorkspace workspace, IslandFloatingLayer* floating, Scheduler& mainQueue,
    std::optional<IslandMeetingSessionPanelSource> sessionPanel, QObject* parent)
    : QObject(parent),
      workspace_(std::move(workspace)),
      mainQueue_(mainQueue),
      now_(mainQueue.clock().now()),
      detail_(std::make_unique<IslandMeetingDetailModel>(workspace_, sessionPanel, mainQueue)) {
    if (sessionPanel) {
        coordinator_ = &sessionPanel->inputs.coordinator;
        listColumn_ =
            std::make_unique<IslandMeetingsListColumnModel>(IslandMeetingsListColumnModel::Inputs{
                .navigation = workspace_.navigation,
                .coordinator = sessionPanel->inputs.coordinator,
                .settings = workspace_.settings,
                .sessions = workspace_.sessions,
                .actions = workspace_.actions,
                .now = [&mainQueue] { return mainQueue.clock().now(); },
            });
    }
    if (floating && !standalone())
        floatingLayer_ = std::make_unique<IslandFloatingLayerObject>(*floating);
    showDetail();
    observeInputs();
    minutes_ = std::make_unique<IslandMeetingsMinuteRefresh>(mainQueue_, [this] { rebuild(); });
    pickerWatch_ = workspace_.navigation.labelPickerTarget.subscribe(
        [this](const auto&) { showLabelPicker(); });
    showLabelPicker();
}

IslandMeetingsWorkspaceModel::~IslandMeetingsWorkspaceModel() = default;

AssistantLabelPickerModel* IslandMeetingsWorkspaceModel::labelPicker() const {
    return labelPicker_.data();
}

void IslandMeetingsWorkspaceModel::closeLabelPicker() {
    workspace_.navigation.labelPickerTarget.set(std::nullopt);
}

void IslandMeetingsWorkspaceModel::showLabelPicker() {
    std::optional<AssistantLabelTarget> target = workspace_.navigation.labelPickerTarget.get();
    if (!coordinator_)
        target.reset();
    if (target == pickerTarget_ && target.has_value() == !labelPicker_.isNull())
        return;
    pickerTarget_ = target;
    // The old card may be the sender of the close that brought us here, so it goes later.
    if (labelPicker_)
        labelPicker_->deleteLater();
    labelPicker_ = nullptr;
    if (target) {
        AssistantCoordinator& coordinator = *coordinator_;
        labelPicker_ = new AssistantLabelPickerModel(
            AssistantLabelPicker(AssistantLabelPicker::Conversation::of(coordinator),
                                 workspace_.sessions, workspace_.settings, *target),
            workspace_.settings, workspace_.sessions, coordinator.sessionLabels, this);
        connect(labelPicker_, &AssistantLabelPickerModel::closeRequested, this,
                &IslandMeetingsWorkspaceModel::closeLabelPicker);
    }
    emit labelPickerChanged();
}

bool IslandMeetingsWorkspaceModel::standalone() const {
    return workspace_.placement == IslandMeetingsWindowController::Placement::standalone;
}

void IslandMeetingsWorkspaceModel::rebuild() {
    now_ = mainQueue_.clock().now();
    ++revision_;
    showDetail();
    emit contentChanged();
}

void IslandMeetingsWorkspaceModel::showDetail() {
    IslandMeetingsNavigation& navigation = workspace_.navigation;
    const WallTime day = navigation.day.get();
    const auto& capture = workspace_.glance.meetingCapture.get();
    const std::vector<IslandMeetingRow> rows =
        meetingAgendaRows(day, workspace_.calendar.meetingsOn(day),
                          workspace_.sessions.sessions.get(), capture, now_, navigation.calendar);
    const IslandMeetingsFacts facts = IslandMeetingsFacts::read(
        workspace_.calendar, capture, workspace_.glance.writingUp.get(),
        workspace_.autoStartedEvent ? workspace_.autoStartedEvent() : std::nullopt);
    // In history mode the list column shows no selected row, and the detail ignores it.
    const std::optional<std::string> selected =
        navigation.showsHistory.get() ? std::nullopt : navigation.selectedRowID(rows);
    std::optional<IslandMeetingRow> chosen;
    if (selected) {
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const IslandMeetingRow& row) {
            return row.id == *selected;
        });
        if (found != rows.end())
            chosen = *found;
    }
    // A press of Connect Calendar that was refused says why, as the Up Next card does.
    if (listColumn_)
        listColumn_->setContent(
            rows, selected, now_, facts,
            facts.isCalendarConnected
                ? std::string()
                : islandUpNextConnectNote(workspace_.calendar.authorization.get(),
                                          workspace_.calendar.access().source().shownCalendarFolder()));
    const IslandMeetingsWorkspace& workspace = workspace_;
    detail_->show(IslandMeetingDetailChoice::choose(
                      chosen, navigation, facts,
                      [&workspace](const CalendarEvent& event) { return workspace.plan(event); }),
                  now_);
}

void IslandMeetingsWorkspaceModel::observeInputs() {
    const auto follow = [this](auto& observed) {
        inputs_.push_back(observed.subscribe([this](const auto&) { rebuild(); }));
    };
    IslandMeetingsNavigation& navigation = workspace_.navigation;
    follow(navigation.day);
    follow(navigation.selection);
    follow(navigation.focus);
    follow(navigation.recordingIndex);
    follow(navigation.showsHistory);
    follow(workspace_.calendar.authorization);
    follow(workspace_.calendar.generation);
    follow(workspace_.sessions.sessions);
    follow(workspace_.glance.meetingCapture);
    follow(workspace_.glance.writingUp);
    AppSettings& settings = workspace_.settings;
    follow(settings.calendarEnabled);
    follow(settings.calendarNudgeMode);
    follow(settings.calendarSeriesPreferences);
    follow(settings.calendarWatchedIDs);
}

void IslandMeetingsWorkspaceModel::close() {
    if (workspace_.onClose)
        workspace_.onClose();
}

}  // namespace korvane

#include "moc_island_meetings_workspace_model.cpp"
