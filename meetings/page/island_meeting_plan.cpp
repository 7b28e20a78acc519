#include "meetings/page/island_meeting_plan.h"

#include <set>

#include "meetings/calendar/calendar_match.h"
#include "meetings/page/island_meetings_workspace.h"
#include "settings/app_settings.h"
#include "settings/app_settings_targets.h"

namespace korvane {

IslandMeetingAgenda::Plan islandMeetingPlan(const CalendarEvent& event,
                                            const AppSettings& settings) {
    using Plan = IslandMeetingAgenda::Plan;
    if (!settings.calendarEnabled.get())
        return Plan::nothing;
    const std::vector<std::string>& watched = settings.calendarWatchedIDs.get();
    const auto eligibility =
        event.meetingEligibility(std::set<std::string>(watched.begin(), watched.end()));
    if (!eligibility.isEligible() || eligibility.isFree)
        return Plan::nothing;
    const std::optional<CalendarSeriesPreference> preference =
        seriesPreference(settings, event.seriesID);
    const CalendarNudgeMode mode =
        preference && preference->mode ? *preference->mode : settings.calendarNudgeMode.get();
    if (mode == CalendarNudgeMode::off)
        return Plan::nothing;
    if (preference && !preference->mode && preference->dismissals > 1)
        return Plan::nothing;
    return mode == CalendarNudgeMode::automatic ? Plan::record : Plan::ask;
}

IslandMeetingAgenda::Plan IslandMeetingsWorkspace::plan(const CalendarEvent& event) const {
    return islandMeetingPlan(event, settings);
}

}  // namespace korvane
