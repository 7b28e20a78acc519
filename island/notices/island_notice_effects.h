#pragma once

// IslandNoticeEffects: the steps outside the island that answers to notices take: the mirror of
// other programs' notifications and the watcher of their banners, the display actions that answer
// the display service's keep-off question, the alert service's eject, the file manager, the
// clipboard, opening an island page, and the reminders service's alerting list. The island
// controller points the collaborators at its services and components and fills the functions; a
// missing collaborator or an empty function does nothing. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "island/actions/displays/island_display_requests.h"
#include "island/island_tab.h"
#include "island/meetings/island_meeting_opener.h"
#include "meetings/page/island_meeting_alert.h"
#include "tools/notification_banner_watcher.h"
#include "tools/notification_mirror.h"

namespace korvane {

struct IslandNoticeEffects {
    // The mirror (AppNotificationService in the program): marks a banner read, opens its program.
    NotificationMirror* notifications = nullptr;
    // The banner watcher: presses a mirrored banner, and lets go of one the island held so that
    // the desktop shows it.
    NotificationBannerWatcher* banners = nullptr;
    // The island's display actions (IslandDisplayActions): keeps a display off, turns one on.
    IslandDisplayRequests* displays = nullptr;
    // Ejects the volume mounted at that location.
    std::function<void(const std::string& url)> ejectVolume;
    // Shows that file in the file manager.
    std::function<void(const std::string& url)> revealFile;
    // Opens that location with its default application.
    std::function<void(const std::string& url)> openURL;
    // Puts the text on the clipboard as plain text.
    std::function<void(const std::string& text)> copyText;
    // Opens the island on a page, preferring the active display when asked.
    std::function<void(IslandTab tab, bool preferActiveDisplay)> openTab;
    // The Meetings page's openings (IslandMeetingOpenings): opens the page pointed at a focus.
    IslandMeetingOpener* meetings = nullptr;
    // Marks that reminder on the Reminders page.
    std::function<void(const std::string& reminderID)> highlightReminder;
    // Empties the reminders service's list of alerting reminders.
    std::function<void()> silenceReminderAlerts;
};

}  // namespace korvane
