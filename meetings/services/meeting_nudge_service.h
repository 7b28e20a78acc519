#pragma once

// MeetingNudgeService: acts when a calendar meeting is about to begin. Shortly before each
// eligible meeting of the chosen calendars it either asks with the meeting countdown ("Record
// now" or "Skip") or starts the meeting recording by itself, by the global before-meeting mode
// and the series' own preference; it feeds every answer back into the series preference, tells
// the user once that a recording started by itself, and stops an automatic recording that has
// transcribed nothing in its first five minutes (dead air).
//
// start() checks at once, then every 60 seconds, at a one-shot wake-up aimed at the next
// countdown, after the computer wakes and whenever the calendar store reports a change. A piece
// of the environment left unset makes the service act as if the calendar were not connected (no
// calendar or settings), the screen unusable (no countdown) or nothing recording (no capture).
//
// Main thread; the shared instance is never released.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/scheduling/periodic_check.h"
#include "core/scheduling/scheduler.h"
#include "meetings/calendar/calendar_event.h"
#include "settings/meetings/calendar_series_preference.h"
#include "settings/settings_router.h"

namespace korvane {

namespace platform {
class SystemEvents;
class UserNotifications;
}  // namespace platform

class CalendarStore;
class MeetingCountdownController;
class MeetingNotesCapture;
struct MeetingSettings;

// The key under which the nudge service remembers a meeting it dealt with: the occurrence id,
// else the series id directly followed by the start in seconds since 1970-01-01 00:00:00 UTC as
// the shortest decimal text that reads back as the same double (".0" after a whole number).
std::string meetingNudgeKey(const CalendarEvent& event);

class MeetingNudgeService {
public:
    static constexpr Duration kCheckInterval = std::chrono::seconds(60);
    // A meeting can still be considered while its start is less than this far in the past.
    static constexpr Duration kLateStart = std::chrono::seconds(30);
    static constexpr double kShortestCountdown = 5;  // seconds
    static constexpr Duration kShortestWake = std::chrono::milliseconds(500);
    // An automatic recording stopped through the panel this soon (inclusive) was stopped early.
    static constexpr Duration kEarlyStopWindow = std::chrono::seconds(30);
    static constexpr Duration kDeadAirInterval = std::chrono::seconds(30);
    static constexpr Duration kDeadAirLimit = std::chrono::seconds(300);
    static constexpr const char* kDisclosureIdentifier = "korvane-calendar-timeout-disclosure";

    // What the service works with; not owned, each outlives the service.
    struct Environment {
        CalendarStore* calendar = nullptr;
        MeetingSettings* settings = nullptr;
        MeetingCountdownController* countdown = nullptr;
        MeetingNotesCapture* capture = nullptr;
        platform::UserNotifications* notifications = nullptr;
        platform::SystemEvents* systemEvents = nullptr;
    };

    // The program's service, as its composition root built it (the countdown is added when the
    // island is made); read before that, the program stops with a line naming this accessor.
    static MeetingNudgeService& shared();
    // Without an environment it acts as if the calendar were not connected.
    explicit MeetingNudgeService(Scheduler& mainQueue);
    MeetingNudgeService(Scheduler& mainQueue, Environment environment);
    ~MeetingNudgeService();
    MeetingNudgeService(const MeetingNudgeService&) = delete;
    MeetingNudgeService& operator=(const MeetingNudgeService&) = delete;

    // Set before start(): the countdown and the meetings assistant's capture.
    void setCountdown(MeetingCountdownController* countdown) { env_.countdown = countdown; }
    void setCapture(MeetingNotesCapture* capture) { env_.capture = capture; }

    // Observes wake, calendar changes and clicks on its notification, starts the repeating check
    // and checks once; a second call does nothing.
    void start();
    // Decides about the first meeting within the countdown's lead (also run by the meeting stop
    // service after it stopped a recording for the next meeting).
    void check();

    // Whether this service has already dealt with `meeting` in this run of the program (offered,
    // recorded, or passed over for good); the meeting stop service asks before it counts the
    // meeting as the next one the nudge will take over.
    bool hasHandled(const CalendarEvent& meeting) const {
        return handled_.contains(meetingNudgeKey(meeting));
    }

    // The meeting being recorded when this service started it by itself and it is still the
    // live recording's meeting; none otherwise.
    std::optional<CalendarEvent> autoStartedEvent() const;

    // Opens the settings window on a pane; set by the program; nothing happens while unset.
    std::function<void(SettingsPane)> onOpenSettings;

    // The countdown's answers (also run by the tests as the panel would).
    void record(bool automatically);
    void handleDecline(CalendarSeriesResponse response);
    void stopRecording();
    void openSettings();
    void checkDeadAir();

    const std::optional<CalendarEvent>& pendingForTest() const { return pending_; }
    bool hasWakeTimerForTest() const { return wakeTimer_.active(); }
    bool hasDeadAirTimerForTest() const { return deadAirTimer_.active(); }
    std::size_t checkCountForTest() const { return checks_; }

private:
    void consider(const CalendarEvent& meeting, WallTime now);
    void scheduleWake(std::optional<WallTime> at);
    void startDeadAirTimer();
    void stopDeadAirWatch() { deadAirTimer_ = Subscription(); }
    void postDisclosure(const std::string& title);
    // Stores what the series learns from `response`; true when a new preference was stored.
    bool report(const CalendarEvent& meeting, CalendarSeriesResponse response);
    std::optional<CalendarSeriesPreference> seriesPreference(const std::string& seriesID) const;
    bool isRecording() const;
    WallTime now() const { return mainQueue_.clock().now(); }

    Scheduler& mainQueue_;
    Environment env_;
    std::size_t checks_ = 0;
    PeriodicCheck periodic_;
    Subscription wakeTimer_;
    Subscription wakeObserver_;
    Subscription calendarObserver_;
    Subscription disclosureClicks_;
    std::set<std::string> handled_;
    std::optional<CalendarEvent> pending_;
    std::optional<WallTime> autoStartedAt_;
    Subscription deadAirTimer_;
    // The countdown's actions hold this weakly, so that an answer after the service is gone does
    // nothing.
    std::shared_ptr<MeetingNudgeService*> self_;
};

}  // namespace korvane
