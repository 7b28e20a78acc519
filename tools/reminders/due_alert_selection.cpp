#include "tools/reminders/due_alert_selection.h"

#include <algorithm>
#include <chrono>

namespace korvane {

bool alertOrder(const ReminderItem& a, const ReminderItem& b, WallTime fallback) {
    return a.alertDate().value_or(fallback) < b.alertDate().value_or(fallback);
}

DueAlertSelection selectDueAlerts(const std::vector<ReminderItem>& items,
                                  const std::set<std::string>& said, WallTime now) {
    std::vector<ReminderItem> due;
    for (const ReminderItem& item : items) {
        if (item.isCompleted)
            continue;
        const auto date = item.alertDate();
        if (!date || *date > now || said.contains(*item.alertKey()))
            continue;
        due.push_back(item);
    }
    std::stable_sort(due.begin(), due.end(), [&](const ReminderItem& a, const ReminderItem& b) {
        return alertOrder(a, b, now);
    });
    DueAlertSelection selection;
    for (ReminderItem& item : due) {
        const auto age = now - *item.alertDate();
        if (age > std::chrono::seconds(3600)) {
            selection.stale.push_back(std::move(item));
            continue;
        }
        if (age <= std::chrono::seconds(120))
            selection.chime = true;
        selection.recent.push_back(std::move(item));
    }
    return selection;
}

std::set<std::string> liveAlertKeys(const std::set<std::string>& keys,
                                    const std::vector<ReminderItem>& items) {
    std::set<std::string> live;
    for (const ReminderItem& item : items) {
        const auto key = item.alertKey();
        if (key && keys.contains(*key))
            live.insert(*key);
    }
    return live;
}

std::optional<WallTime> nextAlertDate(const std::vector<ReminderItem>& items, WallTime moment) {
    std::optional<WallTime> next;
    for (const ReminderItem& item : items) {
        if (item.isCompleted)
            continue;
        const auto date = item.alertDate();
        if (date && *date > moment && (!next || *date < *next))
            next = date;
    }
    return next;
}

}  // namespace korvane
