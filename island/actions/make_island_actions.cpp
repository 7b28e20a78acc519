#include "island/actions/make_island_actions.h"

#include <utility>

#include "island/actions/assistant/island_assistant_actions.h"
#include "island/actions/clipboard/island_clip_actions.h"
#include "island/actions/displays/island_display_actions.h"
#include "island/actions/downloads/island_download_actions.h"
#include "island/actions/drag/island_drag_out.h"
#include "island/actions/settings/island_settings_links.h"
#include "island/actions/wallpaper/island_wallpaper_commands.h"
#include "island/capture/island_capture_actions.h"
#include "island/meetings/island_meeting_actions.h"
#include "island/notices/island_notice_queue.h"
#include "island/notices/reminders/island_reminder_notices.h"
#include "island/pages/island_reminders_page_actions.h"
#include "island/strip/island_strip_actions.h"
#include "island/tools/island_tool_actions.h"

namespace korvane {

IslandActions makeIslandActions(const IslandActionSources& s, std::weak_ptr<void> alive) {
    IslandActions actions;
    actions.handlers = {
        .settings = &s.links,
        .tools = &s.tools,
        .strip = &s.strip,
        .clips = &s.clips,
        .downloads = &s.downloads,
        .displays = &s.displays,
        .wallpaper = &s.wallpapers,
        .captures = &s.captures,
        .drag = &s.dragOut,
        .assistant = &s.assistant,
        .meetings = &s.meetings,
        .remindersPage = &s.remindersPage,
        .reminderAnswers = &s.reminderNotices,
        .notices = &s.notices,
    };
    actions.alive = std::move(alive);
    return actions;
}

}  // namespace korvane
