#include "app/all_views.h"

#include "app/about_views.h"
#include "app/assistant_settings_views.h"
#include "app/assistant_sidebar_views.h"
#include "app/assistant_template_editor_views.h"
#include "app/assistant_views.h"
#include "app/attendee_chips_views.h"
#include "app/calendar_settings_views.h"
#include "app/claude_code_views.h"
#include "app/diagram_viewer_views.h"
#include "app/dictation_views.h"
#include "app/history_settings_views.h"
#include "app/island_assistant_views.h"
#include "app/island_chat_views.h"
#include "app/island_dictation_views.h"
#include "app/island_meeting_capture_views.h"
#include "app/island_meeting_notes_views.h"
#include "app/island_meeting_prompt_views.h"
#include "app/island_meeting_session_views.h"
#include "app/island_meetings_list_views.h"
#include "app/island_meetings_workspace_views.h"
#include "app/island_record_views.h"
#include "app/island_screenshot_views.h"
#include "app/island_views.h"
#include "app/previews/island/island_system_monitor_views.h"
#include "app/markup_canvas_views.h"
#include "app/meeting_countdown_views.h"
#include "app/platform_views.h"
#include "app/screen_cleaning_views.h"
#include "app/screenshot_viewer_views.h"
#include "app/welcome_views.h"

namespace korvane::app {

ViewRegistry allViews() {
    ViewRegistry registry;
    // One call per folder with views, e.g. registerIslandViews(registry), joins here.
    registerAboutViews(registry);
    registerAssistantViews(registry);
    registerAssistantSidebarViews(registry);
    registerAssistantSettingsViews(registry);
    registerAttendeeChipsViews(registry);
    registerAssistantTemplateEditorViews(registry);
    registerCalendarSettingsViews(registry);
    registerClaudeCodeViews(registry);
    registerDiagramViewerViews(registry);
    registerScreenshotViewerViews(registry);
    registerDictationViews(registry);
    registerHistorySettingsViews(registry);
    registerIslandChatViews(registry);
    registerIslandViews(registry);
    registerIslandAssistantViews(registry);
    registerIslandRecordViews(registry);
    registerIslandScreenshotViews(registry);
    registerIslandMeetingSessionViews(registry);
    registerIslandMeetingNotesViews(registry);
    registerMarkupCanvasViews(registry);
    registerMeetingCountdownViews(registry);
    registerIslandMeetingPromptViews(registry);
    registerIslandDictationViews(registry);
    registerIslandMeetingCaptureViews(registry);
    registerIslandMeetingsWorkspaceViews(registry);
    registerIslandMeetingsListViews(registry);
    registerIslandSystemMonitorViews(registry);
    registerPlatformViews(registry);
    registerScreenCleaningViews(registry);
    registerWelcomeViews(registry);
    return registry;
}

}  // namespace korvane::app
