#pragma once

// IslandActions: what every island page, peek, strip and card acts through, made by the island
// controller when it builds the island's root view (makeIslandActions). Each accessor answers
// the component that carries the page's requests out, through the narrow interface the page
// needs: a view calls `actions.tools()->press(tool)`, and "go to definition" on `press` leads to
// IslandToolRequests, which IslandToolActions implements. The record holds the controller's
// lifeline weakly: once the controller is gone, and in a record made without it, every accessor
// answers none. Cheap to copy. Main thread.

#include <cstdint>
#include <memory>

#include "island/actions/assistant/island_assistant_requests.h"
#include "island/actions/clipboard/island_clip_requests.h"
#include "island/actions/displays/island_display_requests.h"
#include "island/actions/downloads/island_download_requests.h"
#include "island/actions/drag/island_drag_requests.h"
#include "island/actions/settings/island_settings_requests.h"
#include "island/actions/wallpaper/island_wallpaper_requests.h"
#include "island/capture/island_capture_requests.h"
#include "island/meetings/island_meeting_requests.h"
#include "island/notices/island_notice_requests.h"
#include "island/notices/reminders/island_reminder_answer_requests.h"
#include "island/pages/island_reminders_page_requests.h"
#include "island/strip/island_strip_requests.h"
#include "island/tools/island_tool_requests.h"

namespace korvane {

// A display as the display controls name it.
using IslandDisplayID = std::uint32_t;

// The components that carry the pages' requests out.
struct IslandActionHandlers {
    IslandSettingsRequests* settings = nullptr;
    IslandToolRequests* tools = nullptr;
    // The compact strip, the expand button, the apps page's drag and the move handle.
    IslandStripRequests* strip = nullptr;
    IslandClipRequests* clips = nullptr;
    IslandDownloadRequests* downloads = nullptr;
    IslandDisplayRequests* displays = nullptr;
    IslandWallpaperRequests* wallpaper = nullptr;
    // Screenshots, recordings and the colour card.
    IslandCaptureRequests* captures = nullptr;
    // One drag for every item the island lets out.
    IslandDragRequests* drag = nullptr;
    // Dictation, assistant and microphone.
    IslandAssistantRequests* assistant = nullptr;
    IslandMeetingRequests* meetings = nullptr;
    IslandRemindersPageRequests* remindersPage = nullptr;
    IslandReminderAnswerRequests* reminderAnswers = nullptr;
    IslandNoticeRequests* notices = nullptr;
};

struct IslandActions {
    // Each handler while the controller that made the record lives; none after.
    IslandSettingsRequests* settings() const { return live(handlers.settings); }
    IslandToolRequests* tools() const { return live(handlers.tools); }
    IslandStripRequests* strip() const { return live(handlers.strip); }
    IslandClipRequests* clips() const { return live(handlers.clips); }
    IslandDownloadRequests* downloads() const { return live(handlers.downloads); }
    IslandDisplayRequests* displays() const { return live(handlers.displays); }
    IslandWallpaperRequests* wallpaper() const { return live(handlers.wallpaper); }
    IslandCaptureRequests* captures() const { return live(handlers.captures); }
    IslandDragRequests* drag() const { return live(handlers.drag); }
    IslandAssistantRequests* assistant() const { return live(handlers.assistant); }
    IslandMeetingRequests* meetings() const { return live(handlers.meetings); }
    IslandRemindersPageRequests* remindersPage() const { return live(handlers.remindersPage); }
    IslandReminderAnswerRequests* reminderAnswers() const { return live(handlers.reminderAnswers); }
    IslandNoticeRequests* notices() const { return live(handlers.notices); }

    IslandActionHandlers handlers;
    // The controller's lifeline.
    std::weak_ptr<void> alive;

private:
    template <class Handler>
    Handler* live(Handler* handler) const {
        return alive.expired() ? nullptr : handler;
    }
};

}  // namespace korvane
