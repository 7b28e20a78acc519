#pragma once

// IslandRemindersPageRequests: what the Reminders page asks: connect to the reminders, and dictate
// a reminder. IslandRemindersPageActions carries them out; the views reach it through
// IslandActions::remindersPage(). Main thread only.

namespace korvane {

class IslandRemindersPageRequests {
public:
    virtual ~IslandRemindersPageRequests() = default;

    virtual void connect() = 0;
    virtual void dictate() = 0;
};

}  // namespace korvane
