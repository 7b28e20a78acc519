#pragma once

// MeetingStopService: keeps a meeting recording from running on for hours because nobody stopped
// it. It watches the meeting-notes capture and, once the recording is due to stop (its calendar
// meeting has ended while the stop mode asks, or a recording without a meeting has run past the
// long-session limit; MeetingStopPolicy), proposes the stop with a 60-second countdown: "Stop" or
// a run-out countdown stops it, "Keep recording" puts the next proposal off by an hour.
//
// It stops without asking when the next meeting (one the meeting nudge would act on) begins
// within five minutes, so that the nudge can take over at once, and when nobody can answer (the
// proposal is five minutes overdue, or no screen can show it); a recording stopped unwatched is
// told afterwards on the island, or by a notification.
//
// start() checks once at once, then every 60 seconds, on wake, on every calendar change and on
// every change of the capture's start times; a one-shot timer aims the next check at the
// deadline. Main thread; the shared instance is never released.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scheduling/periodic_check.h"
#include "core/scheduling/scheduler.h"
#include "meetings/page/island_meeting_alert.h"
#include "meetings/services/meeting_stop_policy.h"
#include "settings/meetings/calendar_nudge_mode.h"
#include "settings/meetings/calendar_series_preference.h"
#include "settings/meetings/calendar_stop_mode.h"
#include "settings/settings_router.h"
#include "settings/storage/setting.h"

namespace korvane {

struct CalendarEvent;
class CalendarStore;
class MeetingCountdownController;
class MeetingNotesCapture;

namespace platform {
class SystemEvents;
class UserNotifications;
}  // namespace platform

class MeetingStopService {
public:
    static constexpr Duration kCheckInterval = std::chrono::seconds(60);
    static constexpr double kProposalSeconds = 60;
    // Past the deadline by this much, or with the next meeting this close, nobody is asked.
    static constexpr Duration kOverdueLimit = std::chrono::seconds(300);
    static constexpr Duration kNextMeetingWindow = std::chrono::seconds(300);
    static constexpr Duration kBusyRetry = std::chrono::seconds(5);
    static constexpr const char* kNotificationIdentifier = "korvane-meeting-auto-stopped";

    // The settings the service reads.
    struct Settings {
        Setting<CalendarStopMode>& calendarStopMode;
        Setting<double>& longSessionStopAfter;  // seconds; 0 or less: no long-session stop
        Setting<bool>& calendarEnabled;
        Setting<CalendarNudgeMode>& calendarNudgeMode;
        Setting<std::vector<std::string>>& calendarWatchedIDs;
        // The stored preference of a recurring series, by its series identifier.
        std::function<std::optional<CalendarSeriesPreference>(std::string_view)> seriesPreference;
    };

    struct Environment {
        Scheduler& mainQueue;  // its clock is the service's time
        MeetingNotesCapture& capture;
        CalendarStore& calendar;
        platform::SystemEvents& systemEvents;
        platform::UserNotifications& notifications;
        Settings settings;
        // Runs the meeting nudge's check (after a stop for the next meeting).
        std::function<void()> checkNudge;
        // Whether the nudge has already dealt with a meeting in this run; empty: none has.
        std::function<bool(const CalendarEvent&)> nudgeHandled;
    };

    // The program's service, as its composition root built it; read before that, the program
    // stops with a line naming this accessor.
    static MeetingStopService& shared();

    explicit MeetingStopService(Environment environment);
    ~MeetingStopService();
    MeetingStopService(const MeetingStopService&) = delete;
    MeetingStopService& operator=(const MeetingStopService&) = delete;

    // Starts watching and checks at once; a second call does nothing.
    void start();
    // Decides whether the recording is due, and proposes or performs the stop.
    void check();
    // Posts the alert of an unwatched recording it stopped to the island when the island can
    // carry meeting alerts; false when it cannot (no countdown, no surface, or the surface
    // refuses), so that the service notifies by itself.
    bool alertOnIsland(std::string reason, std::string title,
                       std::optional<IslandMeetingFocus> focus);

    // The meeting countdown, whose surface is the island; not owned; none until the program sets
    // it (without it nobody can be asked).
    MeetingCountdownController* countdown = nullptr;
    // Opens the settings window at a pane; set by the status-bar menu. Clicking the stop
    // notification opens the Calendar pane through it.
    std::function<void(SettingsPane)> onOpenSettings;

    std::size_t checkCountForTest() const { return checks_; }
    bool isPromptingForTest() const { return isPrompting_; }

private:
    void reset();
    std::optional<WallTime> meetingEnd() const;
    std::optional<WallTime> nextMeetingStart(WallTime now) const;
    bool nudgeWouldActOn(const CalendarEvent& event) const;
    void propose(MeetingStopPolicy::Reason reason);
    void keep();
    void stop(MeetingStopPolicy::Reason reason, bool notify, bool thenNudge);
    std::string recordingTitle() const;
    void scheduleDeadline(std::optional<WallTime> at);
    void postStopNotification(const std::string& title, MeetingStopPolicy::Reason reason);
    WallTime now() const;

    Environment env_;
    std::size_t checks_ = 0;
    PeriodicCheck periodic_;
    Subscription deadlineTimer_;
    Subscription wakeObserver_;
    Subscription calendarObserver_;
    Subscription captureObserver_;
    Subscription notificationClicks_;
    std::optional<WallTime> declinedAt_;
    std::optional<WallTime> trackedStart_;
    bool isPrompting_ = false;
    // Lets the countdown's actions and the observers reach the service only while it lives.
    std::shared_ptr<MeetingStopService*> self_;
};

}  // namespace korvane
