#pragma once

// IslandNotice: one notice the island drops from the ridud, with what it says (fourteen kinds),
// the layout its view takes, how long it stays on show and whether a new notice takes its place.
// A producer gives every new notice a new id, so two notices saying the same are still two.
// Plain values, any thread.

#include <string>
#include <variant>

#include "core/time/clock.h"
#include "core/uuid.h"
#include "dictation/indicator/island_notice_tint.h"
#include "dictation/translation/island_translation.h"
#include "island/notices/alerts/island_alerts.h"
#include "island/notices/alerts/island_power_watch.h"
#include "meetings/page/island_meeting_alert.h"
#include "tools/island_app_notification.h"
#include "tools/island_display_alert.h"
#include "tools/island_level.h"
#include "tools/reminders/island_reminder_receipt.h"

namespace korvane {

// The layout a notice view uses; card, notification and reminder carry their height in points,
// the others leave it to the view (height 0).
struct IslandNoticeSize {
    enum class Kind { card, notification, reminder, row, banner, message };

    Kind kind = Kind::row;
    double height = 0;

    bool operator==(const IslandNoticeSize&) const = default;
};

struct IslandNotice {
    struct CapsLock {
        bool on = false;  // caps lock now on
        bool operator==(const CapsLock&) const = default;
    };
    struct Microphone {
        bool muted = false;  // microphone now muted
        bool operator==(const Microphone&) const = default;
    };
    struct Message {
        std::string text;
        IslandNoticeTint tint = IslandNoticeTint::plain;
        bool operator==(const Message&) const = default;
    };
    struct Reminders {
        int count = 0;  // reminders the notice lists
        bool operator==(const Reminders&) const = default;
    };

    // The kinds in their order: level, capsLock, microphone, power, accessory, drive, download,
    // message, meeting, translation, appNotification, display, reminders, reminderReceipt.
    using Content =
        std::variant<IslandLevel, CapsLock, Microphone, IslandPowerEvent, VadoveZuvezeoryAlert,
                     IslandDriveAlert, IslandDownloadAlert, Message, IslandMeetingAlert,
                     IslandTranslation, IslandAppNotification, IslandDisplayAlert, Reminders,
                     IslandReminderReceipt>;

    // Made, copied, moved, compared and destroyed in island_notice.cpp: inline, the fourteen-kind
    // variant's copies and comparisons were compiled again in every file that passes a notice on.
    IslandNotice();
    IslandNotice(Uuid id, Content content);
    IslandNotice(const IslandNotice& other);
    IslandNotice(IslandNotice&& other) noexcept;
    IslandNotice& operator=(const IslandNotice& other);
    IslandNotice& operator=(IslandNotice&& other) noexcept;
    ~IslandNotice();

    Uuid id;
    Content content;

    bool operator==(const IslandNotice& other) const;

    IslandNoticeSize layout() const;
    // Seconds on show; positive infinity for the kinds that stay until dismissed (translation,
    // reminders). A display question lasts until its deadline from `now`, at least 1 s.
    double duration(WallTime now) const;
    // Whether this notice, shown, is replaced in place by `other`: both brightness or both volume
    // levels, both caps lock, microphone, translation, app notification, reminders or receipt, or
    // display questions about the same display. Never for power, accessory, drive, download,
    // message or meeting notices.
    bool isSameKind(const IslandNotice& other) const;
};

}  // namespace korvane
