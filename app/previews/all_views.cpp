#include "app/previews/all_views.h"

#include "app/about/about_views.h"
#include "app/onboarding/onboarding_views.h"
#include "app/previews/assistant/assistant_sidebar_views.h"
#include "app/previews/assistant/assistant_template_editor_views.h"
#include "app/previews/assistant/assistant_views.h"
#include "app/previews/assistant/attendee_chips_views.h"
#include "app/previews/assistant/claude_code_views.h"
#include "app/previews/assistant/diagram_viewer_views.h"
#include "app/previews/assistant/screenshot_viewer_views.h"
#include "app/previews/desktop_controls_views.h"
#include "app/previews/dictation_views.h"
#include "app/previews/island/apps/island_apps_views.h"
#include "app/previews/island/assistant/island_assistant_views.h"
#include "app/previews/island/band/island_band_views.h"
#include "app/previews/island/battery/island_battery_views.h"
#include "app/previews/island/calculator/island_calculator_views.h"
#include "app/previews/island/camera_mirror/camera_mirror_views.h"
#include "app/previews/island/chat/island_chat_views.h"
#include "app/previews/island/clipboard/island_clipboard_views.h"
#include "app/previews/island/colors/island_colors_views.h"
#include "app/previews/island/controls/island_controls_views.h"
#include "app/previews/island/dictation/island_dictation_views.h"
#include "app/previews/island/displays/island_displays_views.h"
#include "app/previews/island/downloads/island_downloads_views.h"
#include "app/previews/island/drag/island_drag_views.h"
#include "app/previews/island/emoji/island_emoji_views.h"
#include "app/previews/island/floating/island_floating_views.h"
#include "app/previews/island/home/island_home_tool_widgets_views.h"
#include "app/previews/island/home/island_home_views.h"
#include "app/previews/island/island_stand_in_views.h"
#include "app/previews/island/island_views.h"
#include "app/previews/island/meetings/assistant_search_snippet_views.h"
#include "app/previews/island/meetings/island_meeting_capture_views.h"
#include "app/previews/island/meetings/island_meeting_notes_views.h"
#include "app/previews/island/meetings/island_meeting_prompt_views.h"
#include "app/previews/island/meetings/island_meeting_session_views.h"
#include "app/previews/island/meetings/island_meetings_list_views.h"
#include "app/previews/island/meetings/island_meetings_workspace_views.h"
#include "app/previews/island/meetings/meeting_countdown_views.h"
#include "app/previews/island/microphone/island_microphone_strip_views.h"
#include "app/previews/island/microphone/island_microphone_views.h"
#include "app/previews/island/music/island_music_views.h"
#include "app/previews/island/notices/island_notices_views.h"
#include "app/previews/island/notifications/island_notifications_views.h"
#include "app/previews/island/quick_controls/island_quick_controls_views.h"
#include "app/previews/island/record/island_record_views.h"
#include "app/previews/island/reminders/island_reminders_views.h"
#include "app/previews/island/screenshots/island_screenshot_views.h"
#include "app/previews/island/stopwatch/island_stopwatch_views.h"
#include "app/previews/island/strip/island_strip_views.h"
#include "app/previews/island/system_monitor/island_system_monitor_views.h"
#include "app/previews/island/system_tools/island_system_tools_views.h"
#include "app/previews/island/timer/island_timer_views.h"
#include "app/previews/island/wallpaper/island_wallpaper_views.h"
#include "app/previews/island/weather/island_weather_views.h"
#include "app/previews/markup_canvas_views.h"
#include "app/previews/platform_views.h"
#include "app/settings_window/assistant/assistant_settings_views.h"
#include "app/settings_window/calendar_settings_views.h"
#include "app/settings_window/general/general_settings_views.h"
#include "app/settings_window/history/dictation_history_views.h"
#include "app/settings_window/history/history_settings_views.h"
#include "app/settings_window/island/island_settings_previews.h"
#include "app/settings_window/settings_pages_views.h"
#include "app/settings_window/settings_window_views.h"
#include "app/windows/tools/screen_cleaning_views.h"

namespace korvane::app {

ViewRegistry allViews() {
    ViewRegistry registry;
    // One call per folder with views, e.g. registerIslandViews(registry), joins here.
    registerAboutViews(registry);
    registerAssistantViews(registry);
    registerAssistantSidebarViews(registry);
    registerIslandMusicViews(registry);
    registerAssistantSettingsViews(registry);
    registerAttendeeChipsViews(registry);
    registerAssistantTemplateEditorViews(registry);
    registerSettingsWindowViews(registry);
    registerCalendarSettingsViews(registry);
    registerGeneralSettingsViews(registry);
    registerIslandSettingsViews(registry);
    registerSettingsPagesViews(registry);
    registerClaudeCodeViews(registry);
    registerDiagramViewerViews(registry);
    registerScreenshotViewerViews(registry);
    registerDictationViews(registry);
    registerHistorySettingsViews(registry);
    registerDictationHistoryViews(registry);
    registerIslandChatViews(registry);
    registerIslandViews(registry);
    registerIslandStandInViews(registry);
    registerIslandBandViews(registry);
    registerIslandStripViews(registry);
    registerIslandNoticesViews(registry);
    registerIslandControlsViews(registry);
    registerIslandFloatingViews(registry);
    registerAssistantSearchSnippetViews(registry);
    registerIslandDragViews(registry);
    registerIslandAssistantViews(registry);
    registerIslandRecordViews(registry);
    registerIslandScreenshotViews(registry);
    registerIslandStopwatchViews(registry);
    registerIslandTimerViews(registry);
    registerIslandMeetingSessionViews(registry);
    registerIslandMeetingNotesViews(registry);
    registerMarkupCanvasViews(registry);
    registerMeetingCountdownViews(registry);
    registerCameraMirrorViews(registry);
    registerIslandSystemToolsViews(registry);
    registerIslandMicrophoneStripViews(registry);
    registerIslandMicrophoneViews(registry);
    registerIslandQuickControlsViews(registry);
    registerIslandMeetingPromptViews(registry);
    registerIslandDictationViews(registry);
    registerIslandMeetingCaptureViews(registry);
    registerIslandMeetingsWorkspaceViews(registry);
    registerIslandMeetingsListViews(registry);
    registerIslandColorsViews(registry);
    registerIslandDownloadsViews(registry);
    registerIslandRemindersViews(registry);
    registerIslandAppsViews(registry);
    registerIslandNotificationsViews(registry);
    registerIslandHomeViews(registry);
    registerIslandHomeToolWidgetsViews(registry);
    registerIslandCalculatorViews(registry);
    registerIslandDisplaysViews(registry);
    registerIslandEmojiViews(registry);
    registerIslandSystemMonitorViews(registry);
    registerIslandClipboardViews(registry);
    registerIslandBatteryViews(registry);
    registerIslandWeatherViews(registry);
    registerIslandWallpaperViews(registry);
    registerPlatformViews(registry);
    registerDesktopControlsViews(registry);
    registerScreenCleaningViews(registry);
    registerOnboardingViews(registry);
    return registry;
}

}  // namespace korvane::app
