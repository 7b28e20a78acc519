#pragma once

// ReminderAccess: the reminders service's store over the platform's reminders database
// (platform::ReminderStore). It maps the database's records to the program's: a list's colour in
// sRGB (a blue when it has none), its account; a reminder's due from its date components (a date
// alone is the start of that day; a time in the components' zone, else the calendar's), its
// alarm (the earliest moment of an alarm at a moment or some time from a timed due; alarms at a
// place never count), its repeat rule (a rule with days of the month, months, weeks, days of the
// year or set positions is `custom`), its priority (1-4 high, 5 medium, 6-9 low). Writing a due
// replaces the alarms that are not at a place with one at the due's moment; completing a
// repeating reminder with a due moves it on to its next occurrence after now instead.
// Every read and write first asks the database whether it has full access; without it reads are
// empty and writes fail with notGranted.
//
// `clock` and `calendar` are the service's. Main thread.

#include <functional>
#include <memory>

#include "core/observable.h"
#include "tools/reminders/reminder_calendar.h"
#include "tools/reminders/store/reminder_storing.h"

namespace korvane {

namespace platform {
class ReminderStore;
struct ReminderStoreItem;
}  // namespace platform

class ReminderAccess final : public ReminderStoring {
public:
    ReminderAccess(platform::ReminderStore& store, std::function<WallTime()> clock,
                   std::function<ReminderCalendar()> calendar);
    ~ReminderAccess() override;
    ReminderAccess(const ReminderAccess&) = delete;
    ReminderAccess& operator=(const ReminderAccess&) = delete;

    ReminderAccessStanding standing() const override;
    void requestAccess(std::function<void(ReminderAccessStanding)> done) override;
    std::vector<ReminderList> lists() override;
    std::optional<std::string> defaultListID() override;
    void reminders(std::function<void(std::vector<ReminderItem>)> done) override;
    void completed(WallTime since, std::function<void(std::vector<ReminderItem>)> done) override;
    Result<ReminderItem> add(const ReminderDraft& draft,
                             const std::optional<std::string>& listID) override;
    Result<ReminderItem> apply(const ReminderChange& change, const std::string& id) override;
    Result<void> remove(const std::string& id) override;

    // The database's record as a ReminderItem, read in `calendar` where it names no zone.
    static ReminderItem item(const platform::ReminderStoreItem& stored,
                             const ReminderCalendar& calendar);

private:
    bool granted() const;
    Result<ReminderItem> saved(const platform::ReminderStoreItem& item);

    platform::ReminderStore& store_;
    std::function<WallTime()> clock_;
    std::function<ReminderCalendar()> calendar_;
    Subscription changes_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
