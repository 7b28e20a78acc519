#pragma once

// IslandComponents: everything the island controller owns besides its model, made once with it in
// the order they depend on each other: the desktop, the panel and the presentation engine, the
// pointer monitors and the opener, the full-screen check and screen sharing, then the stage every
// other component sees the island through, and over it the notice queue and the reminder
// notices, the system observers, the captures, the page and tool actions, the meeting
// components, the mover and the reactions. Each component depends on the narrow stage interfaces
// it needs (island_stage.h), never on the controller or on this record.
//
// The record also stands for the island around the presentation engine
// (IslandPresentationHooks): each hook names the component that carries it out. Only the
// controller's own sources include this header. Main thread.

#include <functional>
#include <memory>

#include "island/actions/assistant/island_assistant_actions.h"
#include "island/actions/clipboard/island_clip_actions.h"
#include "island/actions/displays/island_display_actions.h"
#include "island/actions/downloads/island_download_actions.h"
#include "island/actions/drag/island_drag_out.h"
#include "island/actions/settings/island_settings_links.h"
#include "island/actions/keys/island_keys.h"
#include "island/actions/shortcuts/island_shortcut_actions.h"
#include "island/actions/wallpaper/island_wallpaper_commands.h"
#include "island/capture/island_capture_actions.h"
#include "island/capture/island_capture_hand_back.h"
#include "island/capture/island_capture_linger.h"
#include "island/island_reactions.h"
#include "island/island_stage.h"
#include "island/meetings/island_meeting_actions.h"
#include "island/meetings/island_meeting_alerts.h"
#include "island/meetings/island_meeting_openings.h"
#include "island/meetings/prompt/island_meeting_prompt.h"
#include "island/monitors/island_full_screen_check.h"
#include "island/monitors/island_pointer_monitors.h"
#include "island/monitors/island_system_observers.h"
#include "island/notices/timer_peek/island_finished_timer_peek.h"
#include "island/notices/island_notice_queue.h"
#include "island/notices/reminders/island_reminder_notices.h"
#include "island/pages/island_companion_windows.h"
#include "island/pages/island_reminders_page_actions.h"
#include "island/presentation/island_desktop.h"
#include "island/presentation/island_mover.h"
#include "island/presentation/island_opener.h"
#include "island/presentation/island_panel.h"
#include "island/presentation/island_presentation_engine.h"
#include "island/presentation/sharing/island_screen_sharing.h"
#include "island/strip/island_activity_reading.h"
#include "island/strip/island_strip_actions.h"
#include "island/tools/texts/island_reports.h"
#include "island/tools/island_tool_actions.h"
#include "meetings/page/island_meetings_window_controller.h"

namespace korvane {

struct IslandEnvironment;
struct IslandMeetingsWorkspace;
struct IslandServices;
struct SettingsDestination;

class IslandComponents final : private IslandPresentationHooks {
public:
    // Everything passed outlives the components. `actions` is the page-actions record the panel's
    // views are made with; `openSettingsWindow` opens the settings window at a place (empty until
    // the status-bar menu sets it) and `settingsWindowHas` says which places it has (empty: all).
    IslandComponents(const IslandEnvironment& environment, const IslandServices& services,
                     IslandModel& model, const IslandActions& actions,
                     const std::function<void(const SettingsDestination&)>& openSettingsWindow,
                     const std::function<bool(const SettingsDestination&)>& settingsWindowHas);
    ~IslandComponents() override;
    IslandComponents(const IslandComponents&) = delete;
    IslandComponents& operator=(const IslandComponents&) = delete;

    // The Meetings window's content for a placement: the Meetings page's navigation, the calendar
    // and saved sessions, the assistant glance, the settings and coordinator, and the island's
    // meeting actions and settings links (which do nothing once the components are gone).
    IslandMeetingsWorkspace meetingsWorkspace(IslandMeetingsWindowController::Placement placement);
    // Opens the Meetings window on its own, beside no island.
    void showMeetingsWindowAlone();

    IslandDesktop desktop;
    IslandPanel panel;
    IslandPresentationEngine engine;
    IslandPointerMonitors monitors;
    IslandOpener opener;
    IslandFullScreenCheck fullScreen;
    IslandScreenSharing screenSharing;
    IslandStage stage;
    IslandActivitySources activitySources;
    IslandCompanionWindows companions;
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
    IslandKeys keys;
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
    IslandReactions reactions;

private:
    // IslandPresentationHooks, in its order (island_components_hooks.cpp).
    Point pointerLocation() const override;
    bool leftButtonHeld() const override;
    IslandActivity activity() const override;
    std::vector<IslandDisplay> detectDisplays() const override;
    std::optional<Rect> activeScreenFrame() const override;
    void rebuildRidudWindows() override;
    void updateRidudWindowVisibility() override;
    void updateRidudCarries() override;
    void preparePanel() override;
    bool panelVisible() const override;
    std::optional<Rect> panelFrame() const override;
    void setPanelFrame(Rect frame) override;
    void setPanelInputArea(Rect area) override;
    void orderPanelFront() override;
    void orderPanelOut() override;
    void updateSharingVisibility() override;
    void islandTornDown() override;
    void updateCompanionWindows(bool animated) override;
    void updateAttachedWindows() override;
    void closeCompanionWindows() override;
    bool companionWindowIsKey() const override;
    void openFromStrip(const IslandDisplay& display) override;
    void cancelNoticeExpiry() override;
    void dropPendingNotices() override;
    void refreshBattery() override;
    void setNowPlayingPollRate(NowPlayingPollRate rate) override;
    void stopRinging() override;
    void endCapturePreviews() override;
    void settleFreePosition() override;
    void applyServiceActivity() override;
    void endKeyboardCaptures() override;
    bool colorPickRunning() const override;
    void endStickyNotice() override;
    bool installMonitors() override;
    void presentationChanged(IslandPresentation previous) override;

    const IslandServices& services_;
    IslandModel& model_;
    // Held weakly by the Meetings window's actions: they act only while the components live.
    std::shared_ptr<IslandComponents*> self_;
};

}  // namespace korvane
