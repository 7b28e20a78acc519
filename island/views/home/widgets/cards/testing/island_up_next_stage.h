#pragma once

// The Up Next widget's model over a real calendar store on the calendar-source sim, the up-next
// service and virtual time from 15:00 UTC on 20 March 2026; addMeeting puts a meeting of the
// Work calendar in the source. Desktop actions run at once and are counted. Test code only;
// main thread.

#include <functional>
#include <optional>
#include <string>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/pinned_time_zone.h"
#include "core/time/iso8601.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/home/widgets/cards/island_up_next_widget_model.h"
#include "island/views/island_actions_object.h"
#include "meetings/calendar/calendar_store.h"
#include "meetings/up_next/up_next_service.h"
#include "platform/sim/files/calendar_source_sim.h"
#include "platform/sim/files/defaults_store_sim.h"

namespace korvane::testing {

struct IslandUpNextStage {
    void addMeeting(const char* title, const char* start, const char* end,
                    std::optional<std::string> link = std::nullopt) {
        platform::CalendarSourceEvent event;
        event.externalID = title;
        event.itemID = title;
        event.title = title;
        event.start = *parseIso8601(start);
        event.end = *parseIso8601(end);
        event.url = std::move(link);
        event.calendar = platform::CalendarSourceCalendar{"work", "Work", "",
                                                          platform::CalendarSourceKind::local};
        source.eventList.push_back(event);
    }

    PinnedTimeZone zone{"UTC"};
    ManualScheduler scheduler{*parseIso8601("2026-03-20T15:00:00Z")};
    platform::CalendarSourceSim source;
    platform::DefaultsDomainSim defaults{"test"};
    Setting<bool> calendarEnabled{defaults, "calendarEnabled", false};
    Setting<std::vector<std::string>> calendarWatchedIDs{defaults, "calendarWatchedIDs", {}};
    CalendarStore calendar{source, {calendarEnabled, calendarWatchedIDs}};
    UpNextService upNext{calendar, calendarWatchedIDs, scheduler};
    IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
    int desktopRuns = 0;
    IslandUpNextWidgetModel widget{upNext, calendar, scheduler, actions,
                                   [this](const std::function<void()>& action) {
                                       ++desktopRuns;
                                       action();
                                   }};
};

}  // namespace korvane::testing
