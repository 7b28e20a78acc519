#pragma once

// IslandNoticeEffects: the steps outside the island that answers to notices take: the mirrored
// banners of the notifications service, the alert service's eject, the file manager, the
// clipboard, the display service's keep-off question, opening an island page, and the reminders
// service's alerting list. The island controller fills each field over the shared services; an
// empty field does nothing. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "island/island_tab.h"
#include "meetings/island_meeting_alert.h"

namespace korvane {

struct IslandNoticeEffects {
    // The mirror's history record of that banner is marked read.
    std::function<void(const std::string& bannerID)> markNotificationRead;
    // The banner watcher presses the mirrored banner and reports whether that worked (false at
    // once when it is not running).
    std::function<void(const std::string& bannerID, std::function<void(bool pressed)>)> pressBanner;
    // Opens the notification's application unless the press succeeded.
    std::function<void(bool pressed, const std::optional<std::string>& appURL)> openNotificationApp;
    // The banner watcher lets go of a banner the island held, so the desktop shows it.
    std::function<void(const std::string& bannerID)> releaseBanner;
    // Ejects the volume mounted at that location.
    std::function<void(const std::string& url)> ejectVolume;
    // Shows that file in the file manager.
    std::function<void(const std::string& url)> revealFile;
    // Opens that location with its default application.
    std::function<void(const std::string& url)> openURL;
    // Puts the text on the clipboard as plain text.
    std::function<void(const std::string& text)> copyText;
    // Answers the display service's keep-off question for that display with "keep off".
    std::function<void(std::uint32_t displayID)> keepDisplayOff;
    // Turns that display back on.
    std::function<void(std::uint32_t displayID)> turnDisplayOn;
    // Opens the island on a page, preferring the active display when asked.
    std::function<void(IslandTab tab, bool preferActiveDisplay)> openTab;
    // Opens the Meetings page pointed at the focus.
    std::function<void(const std::optional<IslandMeetingFocus>& focus, bool preferActiveDisplay)>
        openMeetings;
    // Marks that reminder on the Reminders page.
    std::function<void(const std::string& reminderID)> highlightReminder;
    // Empties the reminders service's list of alerting reminders.
    std::function<void()> silenceReminderAlerts;
};

}  // namespace korvane
