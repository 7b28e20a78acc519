#include "meetings/services/meeting_nudge_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/localized.h"
#include "core/logger.h"
#include "core/program_instance.h"
#include "meetings/calendar/calendar_match.h"
#include "meetings/calendar/calendar_store.h"
#include "meetings/countdown/meeting_countdown_controller.h"
#include "meetings/services/meeting_notes_capture.h"
#include "meetings/services/next_countdown_start.h"
#include "platform/system/system_events.h"
#include "platform/system/user_notifications.h"
#include "settings/app_settings.h"
#include "settings/meetings/meeting_settings.h"

namespace korvane {

namespace {

const Logger& nudgeLogger() {
    static const Logger logger("app.korvane", "MeetingNudge");
    return logger;
}

double secondsOf(Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

}  // namespace

std::string meetingNudgeKey(const CalendarEvent& event) {
    if (event.occurrenceID)
        return *event.occurrenceID;
    // Whole seconds and their fraction apart, so that the clock's tick count is not rounded
    // through one division.
    const auto since1970 = event.start.time_since_epoch();
    const auto whole = std::chrono::floor<std::chrono::seconds>(since1970);
    const double seconds = static_cast<double>(whole.count()) +
                           std::chrono::duration<double>(since1970 - whole).count();
    // Fixed notation without a precision is the shortest text that reads back exactly.
    char buffer[512];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed);
    std::string number(buffer, written.ptr);
    if (number.find('.') == std::string::npos)
        number += ".0";
    return event.seriesID + number;
}

MeetingNudgeService& MeetingNudgeService::shared() {
    return ProgramInstance<MeetingNudgeService>::get("MeetingNudgeService::shared()");
}

MeetingNudgeService::MeetingNudgeService(Scheduler& mainQueue)
    : MeetingNudgeService(mainQueue, Environment{}) {}

MeetingNudgeService::MeetingNudgeService(Scheduler& mainQueue, Environment environment)
    : mainQueue_(mainQueue),
      env_(environment),
      periodic_(mainQueue, kCheckInterval, [this] { check(); }),
      self_(std::make_shared<MeetingNudgeService*>(this)) {}

MeetingNudgeService::~MeetingNudgeService() = default;

void MeetingNudgeService::start() {
    if (periodic_.started())
        return;
    std::weak_ptr<MeetingNudgeService*> weak = self_;
    auto checkThrough = [weak] {
        if (auto self = weak.lock())
            (*self)->check();
    };
    if (env_.systemEvents)
        wakeObserver_ =
            env_.systemEvents->observe(platform::SystemEvent::screensDidWake, checkThrough);
    if (env_.calendar)
        calendarObserver_ =
            env_.calendar->generation.subscribe([checkThrough](auto) { checkThrough(); });
    // A click on the disclosure notification opens the calendar settings, as its text says.
    if (env_.notifications)
        disclosureClicks_ = env_.notifications->onAction(
            [weak](const std::string& notification, const std::string&) {
                if (auto self = weak.lock(); self && notification == kDisclosureIdentifier)
                    (*self)->openSettings();
            });
    periodic_.start();
}

bool MeetingNudgeService::isRecording() const {
    return env_.capture && env_.capture->isCapturing();
}

void MeetingNudgeService::check() {
    ++checks_;
    if (!env_.calendar || !env_.settings || !env_.settings->calendarEnabled.get() ||
        !env_.calendar->isConnected()) {
        scheduleWake(std::nullopt);
        return;
    }
    const WallTime current = now();
    std::vector<CalendarEvent> meetings = env_.calendar->meetingsOn(current);
    std::erase_if(meetings, [&](const CalendarEvent& meeting) {
        return !(meeting.start > current - kLateStart);
    });
    std::stable_sort(meetings.begin(), meetings.end(),
                     [](const auto& a, const auto& b) { return a.start < b.start; });

    std::vector<WallTime> starts;
    for (const CalendarEvent& meeting : meetings)
        starts.push_back(meeting.start);
    const double lead = env_.settings->calendarCountdownSeconds.get();
    scheduleWake(nextCountdownStart(starts, lead, current));

    if (env_.countdown && env_.countdown->countdown)
        return;
    // Only the earliest meeting is considered, whatever comes of it: the later ones wait for a
    // check at which this one has dropped out of the list.
    if (!meetings.empty() && secondsOf(meetings.front().start - current) <= lead)
        consider(meetings.front(), current);
}

std::optional<CalendarSeriesPreference> MeetingNudgeService::seriesPreference(
    const std::string& seriesID) const {
    const auto& preferences = env_.settings->calendarSeriesPreferences.get();
    const auto found = preferences.find(seriesID);
    if (found == preferences.end())
        return std::nullopt;
    return found->second;
}

void MeetingNudgeService::consider(const CalendarEvent& meeting, WallTime current) {
    const std::string key = meetingNudgeKey(meeting);
    const auto series = seriesPreference(meeting.seriesID);
    const CalendarNudgeMode mode =
        series && series->mode ? *series->mode : env_.settings->calendarNudgeMode.get();
    if (mode == CalendarNudgeMode::off) {
        handled_.insert(key);
        return;
    }
    const std::vector<std::string>& watched = env_.settings->calendarWatchedIDs.get();
    const auto eligibility =
        meeting.meetingEligibility(std::set<std::string>(watched.begin(), watched.end()));
    if (!eligibility.isEligible() || eligibility.isFree) {
        handled_.insert(key);
        return;
    }
    if (handled_.contains(key))
        return;
    // Not marked: the meeting is offered once the running capture ends within its window.
    if (isRecording())
        return;
    if (series && series->isSuppressed()) {
        handled_.insert(key);
        return;
    }
    if (!env_.countdown || !env_.countdown->isScreenAvailable()) {
        nudgeLogger().info("Nudge skipped: the countdown could not be shown, so nothing records.");
        return;
    }
    handled_.insert(key);
    pending_ = meeting;
    if (mode == CalendarNudgeMode::automatic) {
        record(true);
        return;
    }
    const double lead = env_.settings->calendarCountdownSeconds.get();
    const double seconds =
        std::max(kShortestCountdown, std::min(secondsOf(meeting.start - current), lead));
    std::weak_ptr<MeetingNudgeService*> weak = self_;
    auto through = [weak](auto action) {
        return [weak, action] {
            if (auto self = weak.lock())
                action(**self);
        };
    };
    MeetingCountdownController::Actions actions;
    actions.record = through([](MeetingNudgeService& s) { s.record(false); });
    actions.skip =
        through([](MeetingNudgeService& s) { s.handleDecline(CalendarSeriesResponse::skipped); });
    actions.expire = through(
        [](MeetingNudgeService& s) { s.handleDecline(CalendarSeriesResponse::unanswered); });
    env_.countdown->joinURL = meeting.conferenceURL;
    env_.countdown->startCountdown(MeetingCountdownController::Countdown::start(meeting.title),
                                   std::move(actions), seconds);
}

void MeetingNudgeService::scheduleWake(std::optional<WallTime> at) {
    wakeTimer_ = Subscription();
    if (!at)
        return;
    const Duration interval =
        std::max<Duration>(std::chrono::duration_cast<Duration>(*at - now()), kShortestWake);
    std::weak_ptr<MeetingNudgeService*> weak = self_;
    wakeTimer_ = mainQueue_.after(interval, [weak] {
        if (auto self = weak.lock())
            (*self)->check();
    });
}

bool MeetingNudgeService::report(const CalendarEvent& meeting, CalendarSeriesResponse response) {
    if (!env_.settings)
        return false;
    const auto updated =
        CalendarSeriesPreference::updating(seriesPreference(meeting.seriesID), response);
    if (!updated)
        return false;
    CalendarSeriesPreferences preferences = env_.settings->calendarSeriesPreferences.get();
    preferences[meeting.seriesID] = *updated;
    env_.settings->calendarSeriesPreferences.set(std::move(preferences));
    return true;
}

void MeetingNudgeService::record(bool automatically) {
    if (!pending_)
        return;
    const CalendarEvent meeting = *pending_;
    if (env_.capture)
        env_.capture->startMeeting(meeting);
    if (automatically) {
        autoStartedAt_ = now();
    } else {
        report(meeting, CalendarSeriesResponse::accepted);
        autoStartedAt_.reset();
    }

    bool disclose = false;
    if (automatically && env_.settings && !env_.settings->calendarAutoRecordingDisclosed.get()) {
        env_.settings->calendarAutoRecordingDisclosed.set(true);
        disclose = true;
        const bool islandShowsPrompts = env_.countdown && env_.countdown->surface &&
                                        env_.countdown->surface->canShowMeetingPrompt();
        if (!islandShowsPrompts)
            postDisclosure(meeting.title);
    }

    if (env_.countdown) {
        const double hideAfter = disclose ? 10 : automatically ? 4 : 1;
        std::weak_ptr<MeetingNudgeService*> weak = self_;
        MeetingCountdownController::Actions actions;
        actions.stop = [weak] {
            if (auto self = weak.lock())
                (*self)->stopRecording();
        };
        actions.openSettings = [weak] {
            if (auto self = weak.lock())
                (*self)->openSettings();
        };
        env_.countdown->showRecording(meeting.title, disclose, hideAfter, std::move(actions));
    }

    if (automatically)
        startDeadAirTimer();
    else
        stopDeadAirWatch();
}

void MeetingNudgeService::handleDecline(CalendarSeriesResponse response) {
    if (!pending_)
        return;
    const CalendarEvent meeting = *pending_;
    report(meeting, response);
    if (env_.countdown) {
        if (response == CalendarSeriesResponse::skipped)
            env_.countdown->showSkipped(meeting.title);
        else
            env_.countdown->showUnanswered(meeting.title);
    }
    pending_.reset();
}

void MeetingNudgeService::stopRecording() {
    if (isRecording())
        env_.capture->stop();
    stopDeadAirWatch();
    if (!pending_)
        return;
    const CalendarEvent meeting = *pending_;
    if (autoStartedAt_ && now() - *autoStartedAt_ <= kEarlyStopWindow) {
        const bool taught = report(meeting, CalendarSeriesResponse::stoppedEarly);
        if (env_.countdown)
            env_.countdown->showStopped(meeting.title, taught);
    } else if (env_.countdown) {
        env_.countdown->dismiss();
    }
    autoStartedAt_.reset();
    pending_.reset();
}

void MeetingNudgeService::openSettings() {
    if (onOpenSettings)
        onOpenSettings(SettingsPane::calendar);
}

void MeetingNudgeService::startDeadAirTimer() {
    std::weak_ptr<MeetingNudgeService*> weak = self_;
    deadAirTimer_ = mainQueue_.every(kDeadAirInterval, [weak] {
        if (auto self = weak.lock())
            (*self)->checkDeadAir();
    });
}

void MeetingNudgeService::checkDeadAir() {
    if (!autoStartedAt_ || !isRecording()) {
        stopDeadAirWatch();
        return;
    }
    if (now() - *autoStartedAt_ < kDeadAirLimit)
        return;
    if (env_.capture->hasTranscript()) {
        // Something was said: the recording carries on and is not watched again.
        stopDeadAirWatch();
        return;
    }
    nudgeLogger().info("Stopping an automatic recording that heard nothing for {}s.",
                       std::chrono::duration_cast<std::chrono::seconds>(kDeadAirLimit).count());
    env_.capture->stop();
    stopDeadAirWatch();
    autoStartedAt_.reset();
    pending_.reset();
    if (env_.countdown && !env_.countdown->countdown)
        env_.countdown->dismiss();
}

std::optional<CalendarEvent> MeetingNudgeService::autoStartedEvent() const {
    if (!autoStartedAt_ || !pending_ || !env_.capture)
        return std::nullopt;
    const auto live = env_.capture->calendarEvent();
    if (!live || live->seriesID != pending_->seriesID)
        return std::nullopt;
    const double apart = std::abs(secondsOf(live->occurrenceStart - pending_->start));
    if (!(apart < 60))
        return std::nullopt;
    return pending_;
}

void MeetingNudgeService::postDisclosure(const std::string& title) {
    if (!env_.notifications)
        return;
    platform::UserNotification notification;
    notification.identifier = kDisclosureIdentifier;
    notification.title =
        fmt::format(fmt::runtime(localized("MeetingNudge", "Recording \u2014 {}")), title);
    notification.body = localized("MeetingNudge",
                                  "Korvane started this because this meeting is set to record "
                                  "automatically. Change it in Settings \u25b8 Calendar.");
    notification.silent = true;
    env_.notifications->post(std::move(notification), [](Result<std::string> posted) {
        if (!posted)
            nudgeLogger().error("Disclosure notification failed: {}", posted.error().message);
    });
}

}  // namespace korvane
