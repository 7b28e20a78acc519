#include "meetings/page/island_meeting_tab.h"

#include "core/localized.h"

namespace korvane {

std::string title(IslandMeetingTab tab) {
    switch (tab) {
        case IslandMeetingTab::transcript:
            return localized("IslandMeetingTab", "Transcript");
        case IslandMeetingTab::setup:
            return localized("IslandMeetingTab", "Setup");
        case IslandMeetingTab::notes:
            break;
    }
    return localized("IslandMeetingTab", "Notes");
}

}  // namespace korvane
