#pragma once

// IslandMeetingAlerts: the island's meeting notices: a meeting was written up, or a recording was
// stopped while nobody watched it. An alert becomes a `meeting` notice of the notice queue when a
// screen can show it; otherwise (every screen locked, asleep or off the console) or when the
// island refuses the notice, it waits in the pending list until a later delivery, which the
// island asks for 1.5 s after each wake, unlock, workspace switch or session activation. A second
// alert for a pending alert's focus is not added.
//
// The island controller owns one beside its notice queue and meeting prompt. Main thread only. It
// turns the meetings coordinator's write-ups into alerts until it is destroyed; destroying it
// cancels the deliveries it scheduled.

#include <deque>
#include <optional>
#include <vector>

#include "assistant/coordinator/assistant_coordinator_controls.h"
#include "core/time/clock.h"
#include "core/observable.h"
#include "meetings/page/island_meeting_alert.h"

namespace korvane {

class AssistantSessionStore;
class IslandModel;
class IslandNoticeQueue;
class IslandNoticeStage;
class MeetingCountdownController;
class Scheduler;
struct IslandSettings;

class IslandMeetingAlerts {
public:
    static constexpr Duration kDeliveryDelay = std::chrono::milliseconds(1500);

    IslandMeetingAlerts(IslandNoticeQueue& queue, IslandNoticeStage& stage,
                        const IslandModel& model, const IslandSettings& settings,
                        MeetingCountdownController& countdown,
                        AssistantCoordinatorControls& meetingsCoordinator,
                        AssistantSessionStore& sessions, Scheduler& mainQueue);
    IslandMeetingAlerts(const IslandMeetingAlerts&) = delete;
    IslandMeetingAlerts& operator=(const IslandMeetingAlerts&) = delete;

    // Shows the alert as a meeting notice, or keeps it pending.
    void post(const IslandMeetingAlert& alert);
    // Posts every pending alert again, in order, when a screen can show them; the refused ones
    // stay pending in the same order.
    void deliverPending();
    // Delivers the pending alerts 1.5 s from now, when there are any.
    void scheduleDelivery();
    // Turns a finished write-up into an alert at its calendar meeting (else its session), unless
    // the island cannot carry alerts, the session is gone or the Meetings page is in front.
    void meetingWrittenUp(const AssistantCoordinatorControls::MeetingWriteUp& writeUp);

    const std::vector<IslandMeetingAlert>& pendingMeetingAlerts() const { return pending_; }

private:
    // False when the notice was refused.
    bool postNotice(const IslandMeetingAlert& alert);

    IslandNoticeQueue& queue_;
    IslandNoticeStage& stage_;
    const IslandModel& model_;
    const IslandSettings& settings_;
    MeetingCountdownController& countdown_;
    AssistantSessionStore& sessions_;
    Scheduler& mainQueue_;
    std::vector<IslandMeetingAlert> pending_;
    // Scheduled deliveries, oldest first; `firedDeliveries_` of them have run.
    std::deque<Subscription> deliveries_;
    std::size_t firedDeliveries_ = 0;
    Subscription writeUps_;
};

}  // namespace korvane
