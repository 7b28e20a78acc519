#pragma once

// The decisions behind announcing due reminders, as pure functions over reminders and a moment:
// which reminders have come due and are not yet handled (split into those due within the last
// hour and older ones, and whether one came due within the last two minutes, so the alert is on
// time), which remembered alert keys still belong to a reminder, and when the next reminder comes
// due. Keyed by ReminderItem::alertDate and alertKey: a reminder whose alert moves gets a new key
// and is selected again when the new moment comes. Any thread.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/time/clock.h"
#include "tools/reminders/reminder_item.h"

namespace korvane {

struct DueAlertSelection {
    std::vector<ReminderItem> recent;  // due at most an hour ago, earliest first
    bool chime = false;                // one of `recent` came due at most two minutes ago
    std::vector<ReminderItem> stale;   // due more than an hour ago, earliest first

    bool operator==(const DueAlertSelection&) const = default;
};

// The open reminders whose alert date is at or before `now` and whose key is not in `said`.
DueAlertSelection selectDueAlerts(const std::vector<ReminderItem>& items,
                                  const std::set<std::string>& said, WallTime now);

// The keys of `keys` that are the alert key of one of `items` (completed ones included).
std::set<std::string> liveAlertKeys(const std::set<std::string>& keys,
                                    const std::vector<ReminderItem>& items);

// The earliest alert date of an open reminder strictly after `moment`.
std::optional<WallTime> nextAlertDate(const std::vector<ReminderItem>& items, WallTime moment);

// Whether `a` alerts strictly before `b`, a reminder without an alert date counting as
// `fallback`.
bool alertOrder(const ReminderItem& a, const ReminderItem& b, WallTime fallback);

}  // namespace korvane
