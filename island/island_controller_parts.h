#pragma once

// IslandControllerParts: the components the island controller owns, made once with it in the
// order they depend on each other: the stage they all see the island through first, then the
// full-screen check and screen sharing, the notice queue and the reminder notices over it, the
// system observers, the captures, the page and tool actions, the meeting parts and the mover.
// Only the controller's own sources include this header. Main thread.

#include "island/strip/island_activity_reading.h"
#include "island/actions/island_assistant_actions.h"
#include "island/capture/island_capture_actions.h"
#include "island/capture/island_capture_hand_back.h"
#include "island/capture/island_capture_linger.h"
#include "island/actions/island_clip_actions.h"
#include "island/pages/island_companion_windows.h"
#include "island/island_controller_stage.h"
#include "island/actions/island_display_actions.h"
#include "island/actions/island_download_actions.h"
#include "island/actions/island_drag_out.h"
#include "island/notices/island_finished_timer_peek.h"
#include "island/monitors/island_full_screen_check.h"
#include "island/meetings/island_meeting_actions.h"
#include "island/meetings/island_meeting_alerts.h"
#include "island/meetings/island_meeting_openings.h"
#include "island/meetings/island_meeting_prompt.h"
#include "island/presentation/island_mover.h"
#include "island/notices/island_notice_queue.h"
#include "island/notices/island_reminder_notices.h"
#include "island/pages/island_reminders_page_actions.h"
#include "island/tools/island_reports.h"
#include "island/presentation/island_screen_sharing.h"
#include "island/actions/island_settings_links.h"
#include "island/actions/island_shortcut_actions.h"
#include "island/strip/island_strip_actions.h"
#include "island/monitors/island_system_observers.h"
#include "island/tools/island_tool_actions.h"
#include "island/actions/island_wallpaper_commands.h"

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
