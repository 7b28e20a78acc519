#include "meetings/calendar_store.h"

namespace korvane {

namespace {

// Calendars are not reachable from this program on Linux: it says so, the way a store whose
// access the user refused does.
class UnconnectedCalendarStore final : public CalendarStore {
public:
    void requestAccess(std::function<void(bool granted)> done) override { done(false); }
    CalendarMatch::Outcome match(WallTime, WallTime) override {
        return CalendarMatch::Outcome::none();
    }
};

}  // namespace

CalendarStore& sharedCalendarStore() {
    static UnconnectedCalendarStore* const store = new UnconnectedCalendarStore();
    return *store;
}

}  // namespace korvane
