#include "island/views/meetings/prompt/island_meeting_soon_model.h"

#include <chrono>
#include <utility>

#include "core/format/format_locale.h"
#include "core/scheduling/scheduler.h"
#include "island/actions/island_page_actions.h"
#include "island/meetings/island_meeting_requests.h"
#include "island/meetings/prompt/island_meeting_soon_look.h"
#include "meetings/services/meeting_soon_service.h"

namespace korvane {

IslandMeetingSoonModel::IslandMeetingSoonModel(MeetingSoonService* service, Scheduler* timers,
                                               bool reduceMotion,
                                               std::function<IslandMeetingRequests*()> meetings,
                                               QObject* parent)
    : QObject(parent),
      timers_(timers),
      reduceMotion_(reduceMotion),
      meetings_(std::move(meetings)) {
    if (!service)
        return;
    subscription_ = service->event.subscribe(
        [this](const std::optional<CalendarEvent>& event) { follow(event); });
    follow(service->event.get());
}

QString IslandMeetingSoonModel::symbol() const {
    const std::string_view name = islandMeetingSoonSymbol(event_);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString IslandMeetingSoonModel::title() const {
    return event_ ? QString::fromStdString(event_->title) : QString();
}

bool IslandMeetingSoonModel::joinShown() const {
    return event_ && event_->conferenceURL && !event_->conferenceURL->empty();
}

bool IslandMeetingSoonModel::recordShown() const {
    return event_ && event_->isRecordable();
}

void IslandMeetingSoonModel::follow(const std::optional<CalendarEvent>& event) {
    if (event == event_)
        return;
    event_ = event;
    ticker_ = {};
    if (event_ && timers_)
        ticker_ = timers_->every(std::chrono::seconds(1), [this] { refreshTime(); });
    emit eventChanged();
    refreshTime();
}

void IslandMeetingSoonModel::refreshTime() {
    QString timeLine;
    QString countdown;
    bool dot = false;
    double opacity = 1;
    if (event_) {
        const WallTime now = timers_ ? timers_->clock().now() : std::chrono::system_clock::now();
        const std::string locale = userFormatLocale();
        const long minutes = islandMeetingSoonMinutesLeft(now, event_->start);
        timeLine = QString::fromStdString(islandMeetingSoonTimeLine(*event_, now, locale));
        countdown = QString::fromStdString(islandMeetingSoonCountdownText(minutes, locale));
        dot = minutes < 1;
        opacity = dot ? islandMeetingSoonDotOpacity(now, reduceMotion_) : 1;
    }
    if (timeLine == timeLine_ && countdown == countdown_ && dot == showsDot_ &&
        opacity == dotOpacity_)
        return;
    timeLine_ = timeLine;
    countdown_ = countdown;
    showsDot_ = dot;
    dotOpacity_ = opacity;
    emit timeChanged();
}

void IslandMeetingSoonModel::send(const IslandMeetingAction& action) {
    if (IslandMeetingRequests* requests = meetings_ ? meetings_() : nullptr)
        requests->meeting(action);
}

void IslandMeetingSoonModel::join() {
    if (joinShown())
        send({.kind = IslandMeetingAction::Kind::join, .url = *event_->conferenceURL});
}

void IslandMeetingSoonModel::record() {
    if (recordShown())
        send({.kind = IslandMeetingAction::Kind::record, .event = event_});
}

void IslandMeetingSoonModel::dismiss() {
    if (event_)
        send({.kind = IslandMeetingAction::Kind::dismissSoon});
}

void IslandMeetingSoonModel::showPage() {
    if (!event_)
        return;
    send({.kind = IslandMeetingAction::Kind::showPage,
          .focus = IslandMeetingFocus{IslandMeetingFocus::Event{event_->seriesID, event_->start}}});
}

}  // namespace korvane

#include "moc_island_meeting_soon_model.cpp"
