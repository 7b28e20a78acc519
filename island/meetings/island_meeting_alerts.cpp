#include "island/meetings/island_meeting_alerts.h"

#include <algorithm>
#include <utility>

#include "assistant/sessions/assistant_session_store.h"
#include "core/scheduling/scheduler.h"
#include "island/meetings/island_meeting_openings.h"
#include "island/meetings/prompt/island_meeting_prompt.h"
#include "island/notices/island_notice_queue.h"
#include "island/notices/island_notice_stage.h"
#include "meetings/countdown/meeting_countdown_controller.h"

namespace korvane {

IslandMeetingAlerts::IslandMeetingAlerts(IslandNoticeQueue& queue, IslandNoticeStage& stage,
                                         const IslandModel& model, const IslandSettings& settings,
                                         MeetingCountdownController& countdown,
                                         AssistantCoordinatorControls& meetingsCoordinator,
                                         AssistantSessionStore& sessions, Scheduler& mainQueue)
    : queue_(queue),
      stage_(stage),
      model_(model),
      settings_(settings),
      countdown_(countdown),
      sessions_(sessions),
      mainQueue_(mainQueue),
      writeUps_(meetingsCoordinator.meetingWrittenUp.subscribe(
          [this](const std::optional<AssistantCoordinatorControls::MeetingWriteUp>& writeUp) {
              if (writeUp)
                  meetingWrittenUp(*writeUp);
          })) {}

bool IslandMeetingAlerts::postNotice(const IslandMeetingAlert& alert) {
    return taken(queue_.post(IslandNotice{Uuid::random(), alert}));
}

void IslandMeetingAlerts::post(const IslandMeetingAlert& alert) {
    // Alerts without a focus are never merged: an absent focus equals nothing.
    if (alert.focus && std::ranges::any_of(pending_, [&](const IslandMeetingAlert& waiting) {
            return waiting.focus == alert.focus;
        }))
        return;
    if (countdown_.isScreenAvailable() && postNotice(alert))
        return;
    pending_.push_back(alert);
}

void IslandMeetingAlerts::deliverPending() {
    if (pending_.empty() || !countdown_.isScreenAvailable())
        return;
    for (const IslandMeetingAlert& alert : std::exchange(pending_, {}))
        if (!postNotice(alert))
            pending_.push_back(alert);
}

void IslandMeetingAlerts::scheduleDelivery() {
    if (pending_.empty())
        return;
    // Each request gets its own delivery; the ones already run are let go first.
    for (; firedDeliveries_ > 0 && !deliveries_.empty(); --firedDeliveries_)
        deliveries_.pop_front();
    firedDeliveries_ = 0;
    deliveries_.push_back(mainQueue_.after(kDeliveryDelay, [this] {
        ++firedDeliveries_;
        deliverPending();
    }));
}

void IslandMeetingAlerts::meetingWrittenUp(const AssistantCoordinatorControls::MeetingWriteUp& writeUp) {
    if (!islandCanShowMeetingPrompt(stage_, settings_))
        return;
    const std::optional<AssistantSessionRecord> record = sessions_.session(writeUp.sessionID);
    if (!record)
        return;
    if (islandShowsMeetingsPage(stage_, model_))
        return;

    IslandMeetingAlert alert{IslandMeetingAlert::WrittenUp{writeUp.output}, {}, {}};
    if (const std::optional<CalendarEventSnapshot>& event = record->calendarEvent) {
        alert.focus =
            IslandMeetingFocus{IslandMeetingFocus::Event{event->seriesID, event->occurrenceStart}};
        alert.title = event->title;
    } else {
        alert.focus = IslandMeetingFocus{record->id};
        alert.title = record->displayTitle().first;
    }
    post(alert);
}

}  // namespace korvane
