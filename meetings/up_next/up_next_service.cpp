#include "meetings/up_next/up_next_service.h"

#include <algorithm>
#include <set>

#include "core/program_instance.h"
#include "meetings/calendar/calendar_access.h"
#include "meetings/calendar/calendar_store.h"

namespace korvane {

UpNextService::UpNextService(CalendarStore& calendar,
                             Setting<std::vector<std::string>>& calendarWatchedIDs,
                             Scheduler& scheduler)
    : calendar_(calendar),
      calendarWatchedIDs_(calendarWatchedIDs),
      scheduler_(scheduler),
      self_(std::make_shared<UpNextService*>(this)) {
    // The value current now is skipped: only later changes refresh.
    changes_ = calendar_.generation.subscribe([this](std::uint64_t) { refresh(); });
}

UpNextService::~UpNextService() {
    *self_ = nullptr;
}

UpNextService& UpNextService::shared() {
    return ProgramInstance<UpNextService>::get("UpNextService::shared()");
}

Subscription UpNextService::start() {
    if (users_++ == 0) {
        refresh();
        ticker_ = scheduler_.every(kTick, [this] { refresh(); });
    }
    return Subscription([weak = std::weak_ptr<UpNextService*>(self_)] {
        if (auto self = weak.lock(); self && *self)
            (*self)->release();
    });
}

void UpNextService::release() {
    if (users_ > 0 && --users_ == 0)
        ticker_.reset();
}

void UpNextService::refresh() {
    const WallTime now = scheduler_.clock().now();
    if (!calendar_.isConnected()) {
        item.assign(std::nullopt);
        remainingToday.assign(0);
        return;
    }
    const WallTime today = CalendarAccess::startOfLocalDay(now);
    const std::vector<CalendarEvent> events =
        calendar_.events(today, now + std::chrono::seconds(86400));
    const auto watched = calendarWatchedIDs_.get();
    const std::set<std::string> calendarIDs(watched.begin(), watched.end());
    std::optional<UpNextItem> chosen = chooseUpNext(events, now, calendarIDs);
    int remaining = 0;
    if (chosen) {
        const WallTime tomorrow = CalendarAccess::startOfNextLocalDay(now);
        const std::string shown = chosen->id();
        const WallTime after = std::max(chosen->event.start, now);
        remaining = static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const CalendarEvent& event) {
                return isUpNextCandidate(event, calendarIDs) && upNextIdentity(event) != shown &&
                       event.start > after && event.start < tomorrow;
            }));
    }
    item.assign(std::move(chosen));
    remainingToday.assign(remaining);
}

}  // namespace korvane
