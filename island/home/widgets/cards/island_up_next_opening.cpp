#include "island/home/widgets/cards/island_up_next_opening.h"

#include "island/island_model.h"
#include "meetings/calendar/calendar_store.h"
#include "meetings/page/island_meeting_focus.h"
#include "meetings/up_next/up_next_service.h"

namespace korvane {

bool openIslandUpNextPage(IslandModel& model, const CalendarStore* calendar,
                          const UpNextService* upNext, WallTime now) {
    if (calendar && !calendar->isConnected())
        return false;
    if (upNext) {
        if (const auto& item = upNext->item.get()) {
            // The occurrence is named by its series and start, which outlive a calendar reload.
            model.meetings().show(
                IslandMeetingFocus{IslandMeetingFocus::Event{item->event.seriesID,
                                                             item->event.start}},
                now);
        }
    }
    model.show(IslandTab::meetings);
    return true;
}

}  // namespace korvane
