#pragma once

// IslandControllerParts: the components the island controller owns, made once with it in the
// order they depend on each other: the stage they all see the island through first, then the
// full-screen check and screen sharing, the notice queue and the reminder notices over it, the
// system observers, the captures, the page and tool actions, the meeting parts and the mover.
// Only the controller's own sources include this header. Main thread.

#include "island/island_activity_reading.h"
#include "island/island_assistant_actions.h"
#include "island/island_capture_actions.h"
#include "island/island_capture_hand_back.h"
#include "island/island_capture_linger.h"
#include "island/island_clip_actions.h"
#include "island/island_companion_windows.h"
#include "island/island_controller_stage.h"
#include "island/island_display_actions.h"
#include "island/island_download_actions.h"
#include "island/island_drag_out.h"
#include "island/island_finished_timer_peek.h"
#include "island/island_full_screen_check.h"
#include "island/island_meeting_actions.h"
#include "island/island_meeting_alerts.h"
#include "island/island_meeting_openings.h"
#include "island/island_meeting_prompt.h"
#include "island/island_mover.h"
#include "island/island_notice_queue.h"
#include "island/island_reminder_notices.h"
#include "island/island_reminders_page_actions.h"
#include "island/island_reports.h"
#include "island/island_screen_sharing.h"
#include "island/island_settings_links.h"
#include "island/island_shortcut_actions.h"
#include "island/island_strip_actions.h"
#include "island/island_system_observers.h"
#include "island/island_tool_actions.h"
#include "island/island_wallpaper_commands.h"

namespace korvane {

class IslandController;

struct IslandControllerParts {
    explicit IslandControllerParts(IslandController& controller);

    IslandControllerStage stage;
    IslandActivitySources activitySources;
    IslandCompanionWindows companions;
    IslandFullScreenCheck fullScreen;
    IslandScreenSharing screenSharing;
    IslandNoticeQueue notices;
    IslandReminderNotices reminderNotices;
    IslandFinishedTimerPeek timerPeek;
    IslandSystemObservers systemObservers;
    IslandCaptureLinger linger;
    IslandCaptureHandBack handBack;
    IslandReports reports;
    IslandToolActions tools;
    IslandSettingsLinks links;
    IslandClipActions clips;
    IslandDownloadActions downloads;
    IslandWallpaperCommands wallpapers;
    IslandDragOut dragOut;
    IslandShortcutActions shortcuts;
    IslandMeetingAlerts meetingAlerts;
    IslandMeetingPrompt meetingPrompt;
    IslandMeetingOpenings meetingOpenings;
    IslandMover mover;
    IslandDisplayActions displayActions;
    IslandCaptureActions captureActions;
    IslandAssistantActions assistantActions;
    IslandMeetingActions meetingActions;
    IslandStripActions strip;
    IslandRemindersPageActions remindersPage;
};

}  // namespace korvane
