#pragma once

// UnavailableMeetingSoonService: the program's coming-meeting service while calendars are not
// reachable on this desktop: no meeting is ever coming. It records nothing. Main thread.

#include "meetings/meeting_soon_service.h"

namespace korvane {

class UnavailableMeetingSoonService final : public MeetingSoonService {
public:
    void dismissCurrent() override {}
    void setEnabled(bool) override {}
};

}  // namespace korvane
