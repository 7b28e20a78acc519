#include "meetings/page/island_meeting_row.h"

namespace korvane {

const std::vector<Uuid>& IslandMeetingRow::recordings() const {
    static const std::vector<Uuid> none;
    const auto* recorded = std::get_if<Recorded>(&status);
    return recorded ? recorded->sessions : none;
}

bool IslandMeetingRow::isDueSoon(WallTime now) const {
    if (!event())
        return false;
    if (std::holds_alternative<Now>(status))
        return true;
    if (std::holds_alternative<Upcoming>(status))
        return start - now <= kDueSoonLead;
    return false;
}

}  // namespace korvane
