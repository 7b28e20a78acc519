#include "meetings/services/meeting_stop_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/localized.h"
#include "core/logger.h"
#include "core/program_instance.h"
#include "meetings/calendar/calendar_match.h"
#include "meetings/calendar/calendar_store.h"
#include "meetings/countdown/meeting_countdown_controller.h"
#include "meetings/services/meeting_notes_capture.h"
#include "meetings/services/meeting_nudge_service.h"
#include "platform/system/system_events.h"
#include "platform/system/user_notifications.h"
#include "settings/app_settings.h"
#include "settings/app_settings_targets.h"

namespace korvane {
namespace {

const Logger& meetingStopLogger() {
    static const Logger logger("app.korvane", "MeetingStop");
    return logger;
}

Duration meetingStopSeconds(double seconds) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

MeetingStopService& MeetingStopService::shared() {
    return ProgramInstance<MeetingStopService>::get("MeetingStopService::shared()");
}

MeetingStopService::MeetingStopService(Environment environment)
    : env_(std::move(environment)),
      periodic_(env_.mainQueue, kCheckInterval, [this] { check(); }),
      self_(std::make_shared<MeetingStopService*>(this)) {}

MeetingStopService::~MeetingStopService() {
    *self_ = nullptr;
}

WallTime MeetingStopService::now() const {
    return env_.mainQueue.clock().now();
}

void MeetingStopService::start() {
    if (periodic_.started())
        return;
    std::weak_ptr<MeetingStopService*> weak = self_;
    const auto checkThroughWeak = [weak] {
        if (auto held = weak.lock(); held && *held)
            (*held)->check();
    };
    wakeObserver_ =
        env_.systemEvents.observe(platform::SystemEvent::screensDidWake, checkThroughWeak);
    calendarObserver_ =
        env_.calendar.generation.subscribe([checkThroughWeak](const auto&) { checkThroughWeak(); });
    captureObserver_ = env_.capture.observeStarts(checkThroughWeak);
    notificationClicks_ =
        env_.notifications.onAction([weak](const std::string& notification, const std::string&) {
            auto held = weak.lock();
            if (!held || !*held || notification != kNotificationIdentifier)
                return;
            if ((*held)->onOpenSettings)
                (*held)->onOpenSettings(SettingsPane::calendar);
        });
    periodic_.start();
}

void MeetingStopService::check() {
    ++checks_;
    const std::optional<WallTime> captureStart = env_.capture.startedAt();
    if (!captureStart) {
        reset();
        return;
    }
    if (trackedStart_ != captureStart) {
        trackedStart_ = captureStart;
        declinedAt_.reset();
    }
    if (isPrompting_)
        return;

    const auto deadline = MeetingStopPolicy::deadline(
        *captureStart, meetingEnd(), env_.settings.calendarStopMode.get(),
        env_.settings.longSessionStopAfter.get(), declinedAt_);
    const WallTime current = now();
    if (countdown && countdown->countdown) {
        // One countdown at a time: try again shortly, and no later than the deadline.
        if (deadline)
            scheduleDeadline(std::max(current + kBusyRetry, deadline->date));
        else
            scheduleDeadline(std::nullopt);
        return;
    }
    if (!deadline || current < deadline->date) {
        scheduleDeadline(deadline ? std::optional(deadline->date) : std::nullopt);
        return;
    }

    if (auto next = nextMeetingStart(current); next && *next <= current + kNextMeetingWindow)
        stop(deadline->reason, false, true);
    else if (current >= deadline->date + kOverdueLimit)
        stop(deadline->reason, true, false);
    else if (!countdown || !countdown->isScreenAvailable())
        stop(deadline->reason, true, false);
    else
        propose(deadline->reason);
}

void MeetingStopService::reset() {
    if (isPrompting_ && countdown)
        countdown->dismiss();
    isPrompting_ = false;
    trackedStart_.reset();
    declinedAt_.reset();
    scheduleDeadline(std::nullopt);
}

std::optional<WallTime> MeetingStopService::meetingEnd() const {
    const std::optional<CalendarEventSnapshot> snapshot = env_.capture.calendarEvent();
    if (!snapshot)
        return std::nullopt;
    WallTime end = snapshot->end;
    if (env_.calendar.isConnected()) {
        // A meeting extended in the calendar moves the stop later; a shortened one does not.
        if (auto current =
                env_.calendar.access().event(snapshot->seriesID, snapshot->occurrenceStart))
            end = std::max(end, current->end);
    }
    return end;
}

bool MeetingStopService::nudgeWouldActOn(const CalendarEvent& event) const {
    const auto series = env_.settings.seriesPreference
                            ? env_.settings.seriesPreference(event.seriesID)
                            : std::nullopt;
    if (series && series->isSuppressed())
        return false;
    if (effectiveNudgeMode(series, env_.settings.calendarNudgeMode.get()) == CalendarNudgeMode::off)
        return false;
    return !(env_.nudgeHandled && env_.nudgeHandled(event));
}

std::optional<WallTime> MeetingStopService::nextMeetingStart(WallTime current) const {
    if (!env_.settings.calendarEnabled.get() || !env_.calendar.isConnected() ||
        env_.settings.calendarNudgeMode.get() == CalendarNudgeMode::off)
        return std::nullopt;
    const std::optional<CalendarEventSnapshot> recorded = env_.capture.calendarEvent();
    const std::vector<std::string>& watched = env_.settings.calendarWatchedIDs.get();
    const std::set<std::string> calendarIDs(watched.begin(), watched.end());
    std::optional<WallTime> earliest;
    for (const CalendarEvent& event : env_.calendar.meetingsOn(current)) {
        if (recorded && event.seriesID == recorded->seriesID &&
            event.start == recorded->occurrenceStart)
            continue;
        if (event.start < current - kNextMeetingWindow)
            continue;
        const auto eligibility = event.meetingEligibility(calendarIDs);
        if (eligibility.skipReason || eligibility.isFree)
            continue;
        // A meeting the nudge would pass over must not end the recording silently.
        if (!nudgeWouldActOn(event))
            continue;
        if (!earliest || event.start < *earliest)
            earliest = event.start;
    }
    return earliest;
}

void MeetingStopService::propose(MeetingStopPolicy::Reason reason) {
    scheduleDeadline(std::nullopt);
    isPrompting_ = true;
    meetingStopLogger().info("Proposing a stop: {}", rawValue(reason));
    std::weak_ptr<MeetingStopService*> weak = self_;
    MeetingCountdownController::Actions actions;
    actions.stop = [weak, reason] {
        if (auto held = weak.lock(); held && *held)
            (*held)->stop(reason, false, false);
    };
    actions.keep = [weak] {
        if (auto held = weak.lock(); held && *held)
            (*held)->keep();
    };
    countdown->joinURL.reset();
    countdown->startCountdown(MeetingCountdownController::Countdown::stop(recordingTitle(), reason),
                              std::move(actions), kProposalSeconds);
}

void MeetingStopService::keep() {
    declinedAt_ = now();
    isPrompting_ = false;
    if (countdown)
        countdown->showKept(recordingTitle());
    scheduleDeadline(now() + meetingStopSeconds(MeetingStopPolicy::kPostponeSeconds));
}

std::string MeetingStopService::recordingTitle() const {
    if (auto snapshot = env_.capture.calendarEvent())
        return snapshot->title;
    return localized("MeetingStopService", "Still recording");
}

void MeetingStopService::stop(MeetingStopPolicy::Reason reason, bool notify, bool thenNudge) {
    if (!env_.capture.startedAt()) {
        reset();
        return;
    }
    const std::string title = recordingTitle();
    std::optional<IslandMeetingFocus> focus;
    if (auto snapshot = env_.capture.calendarEvent())
        focus = IslandMeetingFocus{
            IslandMeetingFocus::Event{snapshot->seriesID, snapshot->occurrenceStart}};
    else if (auto session = env_.capture.sessionID())
        focus = IslandMeetingFocus{*session};

    meetingStopLogger().info("Stopping the meeting recording: {}", rawValue(reason));
    // Cleared first: the capture tells its end at once, and the check it runs must find no
    // proposal of its own to close.
    isPrompting_ = false;
    trackedStart_.reset();
    declinedAt_.reset();
    scheduleDeadline(std::nullopt);
    env_.capture.stop();

    if (thenNudge) {
        if (countdown)
            countdown->dismiss();
        if (env_.checkNudge)
            env_.checkNudge();
    } else if (notify) {
        if (countdown)
            countdown->dismiss();
        if (!alertOnIsland(std::string(rawValue(reason)), title, std::move(focus)))
            postStopNotification(title, reason);
    } else if (countdown) {
        countdown->showStopped(title, false);
    }
}

void MeetingStopService::scheduleDeadline(std::optional<WallTime> at) {
    deadlineTimer_ = {};
    if (!at)
        return;
    const Duration delay = std::max<Duration>(*at - now(), std::chrono::seconds(1));
    deadlineTimer_ = env_.mainQueue.after(delay, [this] { check(); });
}

void MeetingStopService::postStopNotification(const std::string& title,
                                              MeetingStopPolicy::Reason reason) {
    platform::UserNotification notice;
    notice.identifier = kNotificationIdentifier;
    notice.title =
        fmt::format(fmt::runtime(localized("MeetingStopService", "Stopped — {}")), title);
    notice.body =
        reason == MeetingStopPolicy::Reason::longSession
            ? localized("MeetingStopService",
                        "Korvane stopped this recording after it had run for a long time. Change "
                        "it in Settings ▸ Calendar.")
            : localized("MeetingStopService",
                        "Korvane stopped this recording because the meeting had ended. Change it "
                        "in Settings ▸ Calendar.");
    notice.silent = true;
    env_.notifications.post(std::move(notice), [](Result<std::string> shown) {
        if (!shown.ok())
            meetingStopLogger().error("Stop notification failed: {}", shown.error().message);
    });
}

bool MeetingStopService::alertOnIsland(std::string reason, std::string title,
                                       std::optional<IslandMeetingFocus> focus) {
    MeetingCountdownSurface* island = countdown ? countdown->surface : nullptr;
    if (!island || !island->canShowMeetingPrompt())
        return false;
    island->post(IslandMeetingAlert{IslandMeetingAlert::StoppedUnwatched{std::move(reason)},
                                    std::move(title), std::move(focus)});
    return true;
}

}  // namespace korvane
