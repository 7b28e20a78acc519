#pragma once

// The groups of notice kinds the notice queue decides by: which notices stay until dismissed,
// which wait behind the one on show and which pre-empt it, which come back after a pre-emption
// (and are refused at the free position), and which hide the island from screen sharing. Every
// kind is either queued or immediate. Pure functions of the notice's kind; any thread.

#include <variant>

#include "island/notices/island_notice.h"

namespace korvane::island_notice_groups {

template <class... Kinds>
bool isAnyOf(const IslandNotice& notice) {
    return (std::holds_alternative<Kinds>(notice.content) || ...);
}

// No expiry: the notice stays until the user dismisses it.
inline bool isSticky(const IslandNotice& notice) {
    return isAnyOf<IslandTranslation, IslandNotice::Reminders>(notice);
}

// Waits behind a notice on show.
inline bool isQueued(const IslandNotice& notice) {
    return isAnyOf<IslandPowerEvent, VadoveZuvezeoryAlert, IslandDriveAlert, IslandDownloadAlert,
                   IslandNotice::Message, IslandMeetingAlert, IslandAppNotification,
                   IslandNotice::Reminders>(notice);
}

// Pre-empts a notice on show.
inline bool isImmediate(const IslandNotice& notice) {
    return !isQueued(notice);
}

// Put back at the head of the queue when an immediate notice pre-empts it; the same kinds are
// refused while the island sits at the free position.
inline bool isRequeuedWhenPreempted(const IslandNotice& notice) {
    return isAnyOf<IslandPowerEvent, VadoveZuvezeoryAlert, IslandDriveAlert, IslandDownloadAlert,
                   IslandNotice::Message, IslandMeetingAlert, IslandTranslation,
                   IslandAppNotification, IslandNotice::Reminders>(notice);
}

// Hides the island from screen sharing when dropped from the ridud.
inline bool isPrivateWhenPresented(const IslandNotice& notice) {
    return isAnyOf<IslandMeetingAlert, IslandAppNotification, IslandNotice::Reminders,
                   IslandReminderReceipt>(notice);
}

// Hides the island from screen sharing when shown as the inline row of the open island.
inline bool isPrivateWhenInline(const IslandNotice& notice) {
    return isAnyOf<IslandMeetingAlert, IslandAppNotification, IslandReminderReceipt>(notice);
}

}  // namespace korvane::island_notice_groups
