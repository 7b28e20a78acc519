#pragma once

// UpNextService: what is on the user's calendar right now or next, for the island's Home page, its
// Up Next widget and the widgets over the lock screen. It publishes the one meeting that is live or
// coming up (UpNextItem, meetings/up_next/up_next_item.h) and how many more qualifying meetings
// start later today, read from the calendar store's events from the start of today to a day ahead,
// among the watched calendars.
//
// Every view that shows it holds a token from start(): while at least one token lives, the service
// refreshes at once and then every 30 seconds on the scheduler's monotonic clock; the last token
// released stops the ticker, so one view's going never freezes another's. Calendar changes (the
// store's generation) refresh it whether or not a token lives. Not connected (calendar off or no
// access): no item and 0 remaining.
//
// Main thread; the program's one is registered by its composition root (shared()); the store, the
// setting and the scheduler outlive it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"
#include "core/scheduling/scheduler.h"
#include "meetings/up_next/up_next_item.h"
#include "settings/storage/setting.h"

namespace korvane {

class CalendarStore;

class UpNextService {
public:
    static constexpr Duration kTick = std::chrono::seconds(30);

    UpNextService(CalendarStore& calendar, Setting<std::vector<std::string>>& calendarWatchedIDs,
                  Scheduler& scheduler);
    ~UpNextService();
    UpNextService(const UpNextService&) = delete;
    UpNextService& operator=(const UpNextService&) = delete;

    // The program's service; read before the composition root made it, the program stops with a
    // line naming this accessor.
    static UpNextService& shared();

    Observable<std::optional<UpNextItem>> item;
    Observable<int> remainingToday{0};

    // Keeps the service active while the token lives (tokens are counted); the first one
    // refreshes at once and starts the ticker.
    [[nodiscard]] Subscription start();
    bool isActive() const { return users_ > 0; }
    // Recomputes both values now (also after calendar access was granted).
    void refresh();

    CalendarStore& calendar() const { return calendar_; }

private:
    void release();

    CalendarStore& calendar_;
    Setting<std::vector<std::string>>& calendarWatchedIDs_;
    Scheduler& scheduler_;
    int users_ = 0;
    Subscription ticker_;
    Subscription changes_;
    // Tokens handed out check this so that one outliving the service does nothing.
    std::shared_ptr<UpNextService*> self_;
};

}  // namespace korvane
