#pragma once

// CalendarSourceSim: calendars in memory for tests and screenshots. It answers `authorization`
// (every state, restricted included), grants `requestAccess` as `answer` says and records each
// request, returns the events that overlap a range in the order they were added, counts its
// fetches, and calls the change observers when a test says so. Deterministic; main thread.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/files/home_path.h"
#include "platform/files/calendar_source.h"

namespace korvane::platform {

class CalendarSourceSim final : public CalendarSource {
public:
    CalendarAuthorization authorization() const override { return authorization_; }

    void requestAccess(std::function<void(CalendarAuthorization)> done) override {
        ++accessRequests;
        if (authorization_ == CalendarAuthorization::notDetermined)
            authorization_ = answer;
        done(authorization_);
    }

    std::vector<CalendarSourceCalendar> calendars() override {
        return authorization_ == CalendarAuthorization::granted
                   ? calendarList
                   : std::vector<CalendarSourceCalendar>{};
    }

    std::vector<CalendarSourceEvent> events(WallTime from, WallTime to) override {
        ++fetches;
        requestedRanges.emplace_back(from, to);
        std::vector<CalendarSourceEvent> found;
        if (authorization_ != CalendarAuthorization::granted || to <= from)
            return found;
        for (const CalendarSourceEvent& event : eventList) {
            // Zero-length events at the range's start count as overlapping, as the adapter's do.
            if (event.start < to && (event.end > from || event.start >= from))
                found.push_back(event);
        }
        return found;
    }

    Subscription observeChanges(std::function<void()> changed) override {
        auto callback = std::make_shared<std::function<void()>>(std::move(changed));
        observers_.push_back(callback);
        return Subscription([this, weak = std::weak_ptr(callback)] {
            std::erase_if(observers_, [&](const auto& held) { return held == weak.lock(); });
        });
    }

    // Tells the observers that the data changed, as one burst.
    void notifyChange() {
        const auto observers = observers_;
        for (const auto& observer : observers)
            (*observer)();
    }

    std::string calendarFolder() const override { return folder; }
    std::string shownCalendarFolder() const override { return shortenedHomePath(folder, home); }

    void setAuthorization(CalendarAuthorization authorization) { authorization_ = authorization; }

    std::string folder = "/home/user/.local/share/calendars";
    std::string home = "/home/user";

    CalendarAuthorization answer = CalendarAuthorization::granted;
    std::vector<CalendarSourceCalendar> calendarList;
    std::vector<CalendarSourceEvent> eventList;
    int accessRequests = 0;
    int fetches = 0;
    std::vector<std::pair<WallTime, WallTime>> requestedRanges;

private:
    CalendarAuthorization authorization_ = CalendarAuthorization::notDetermined;
    std::vector<std::shared_ptr<std::function<void()>>> observers_;
};

}  // namespace korvane::platform
