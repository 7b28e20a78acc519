#include "island/views/island_meetings_workspace_model.h"

#include <utility>

// Qt's `forever` keyword macro would rewrite the retention settings' `forever` case.
#undef forever
#include "assistant/assistant_session_store.h"
#include "assistant/island_assistant_glance.h"
#include "core/scheduler.h"
#include "island/views/island_floating_layer_object.h"
#include "meetings/calendar_store.h"
#include "meetings/island_meetings_minute_refresh.h"
#include "meetings/island_meetings_navigation.h"
#include "settings/app_settings.h"

namespace korvane {

IslandMeetingsWorkspaceModel::IslandMeetingsWorkspaceModel(IslandMeetingsWorkspace workspace,
                                                           IslandFloatingLayer* floating,
                                                           Scheduler& mainQueue, QObject* parent)
    : QObject(parent),
      workspace_(std::move(workspace)),
      mainQueue_(mainQueue),
      now_(mainQueue.clock().now()) {
    if (floating && !standalone())
        floatingLayer_ = std::make_unique<IslandFloatingLayerObject>(*floating);
    observeInputs();
    minutes_ = std::make_unique<IslandMeetingsMinuteRefresh>(mainQueue_, [this] { rebuild(); });
}

IslandMeetingsWorkspaceModel::~IslandMeetingsWorkspaceModel() = default;

bool IslandMeetingsWorkspaceModel::standalone() const {
    return workspace_.placement == IslandMeetingsWindowController::Placement::standalone;
}

void IslandMeetingsWorkspaceModel::rebuild() {
    now_ = mainQueue_.clock().now();
    ++revision_;
    emit contentChanged();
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
    follow(navigation.openedTarget);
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
