#include "island/actions/make_island_actions.h"

#include <utility>

#include "island/actions/island_assistant_actions.h"
#include "island/capture/island_capture_actions.h"
#include "island/actions/island_clip_actions.h"
#include "island/actions/island_display_actions.h"
#include "island/actions/island_download_actions.h"
#include "island/actions/island_drag_out.h"
#include "island/meetings/island_meeting_actions.h"
#include "island/notices/island_notice_queue.h"
#include "island/notices/island_reminder_notices.h"
#include "island/pages/island_reminders_page_actions.h"
#include "island/actions/island_settings_links.h"
#include "island/strip/island_strip_actions.h"
#include "island/tools/island_tool_actions.h"
#include "island/actions/island_wallpaper_commands.h"

namespace korvane {

namespace {

// `method` of `target`, called only while `alive` holds.
template <class Target, class... Params>
std::function<void(Params...)> whileAlive(const std::weak_ptr<void>& alive, Target& target,
                                          void (Target::*method)(Params...)) {
    return [alive, &target, method](Params... args) {
        if (const auto held = alive.lock()) {
            (target.*method)(std::forward<Params>(args)...);
        }
    };
}

}  // namespace

IslandRemindersActions makeIslandRemindersActions(const IslandActionSources& s,
                                                  std::weak_ptr<void> alive) {
    IslandRemindersActions group;
    group.connect = whileAlive(alive, s.remindersPage, &IslandRemindersPageActions::connect);
    group.openPrivacySettings =
        whileAlive(alive, s.links, &IslandSettingsLinks::openRemindersPrivacy);
    group.openRemindersApp = whileAlive(alive, s.links, &IslandSettingsLinks::openRemindersApp);
    group.dictate = whileAlive(alive, s.remindersPage, &IslandRemindersPageActions::dictate);
    group.answer = whileAlive(alive, s.reminderNotices, &IslandReminderNotices::answerReminder);
    return group;
}

IslandActions makeIslandActions(const IslandActionSources& s, std::weak_ptr<void> alive) {
    IslandActions a;
    a.openSettings = whileAlive(alive, s.links, &IslandSettingsLinks::openSettings);
    a.openSettingsAt = whileAlive(alive, s.links, &IslandSettingsLinks::openSettingsAt);

    a.press = whileAlive(alive, s.tools, &IslandToolActions::press);
    a.keepAwake = whileAlive(alive, s.tools, &IslandToolActions::keepAwake);
    a.stayActive = whileAlive(alive, s.tools, &IslandToolActions::stayActive);
    a.keyboardLock = whileAlive(alive, s.tools, &IslandToolActions::keyboardLock);
    a.cleanScreen = whileAlive(alive, s.tools, &IslandToolActions::cleanScreen);
    a.focus = whileAlive(alive, s.tools, &IslandToolActions::focus);
    a.resetStopwatch = whileAlive(alive, s.tools, &IslandToolActions::resetStopwatch);
    a.timer.start = whileAlive(alive, s.tools, &IslandToolActions::startTimer);
    a.timer.answer = whileAlive(alive, s.tools, &IslandToolActions::answerTimer);
    a.timer.showPage = whileAlive(alive, s.tools, &IslandToolActions::showTimerPage);

    a.stripClicked = whileAlive(alive, s.strip, &IslandStripActions::stripClicked);
    a.stripHovered = whileAlive(alive, s.strip, &IslandStripActions::stripHovered);
    a.expandIsland = whileAlive(alive, s.strip, &IslandStripActions::expandIsland);

    // One drag pair for every item the island lets out.
    const auto dragBegan = whileAlive(alive, s.dragOut, &IslandDragOut::began);
    const auto dragEnded = whileAlive(alive, s.dragOut, &IslandDragOut::ended);

    a.clipboard.use = whileAlive(alive, s.clips, &IslandClipActions::use);
    a.clipboard.copyText = whileAlive(alive, s.clips, &IslandClipActions::copyText);
    a.clipboard.open = whileAlive(alive, s.clips, &IslandClipActions::open);
    a.clipboard.dragBegan = dragBegan;
    a.clipboard.dragEnded = dragEnded;
    a.clipboard.dragUnavailable = whileAlive(alive, s.clips, &IslandClipActions::dragUnavailable);

    a.downloads.open = whileAlive(alive, s.downloads, &IslandDownloadActions::open);
    a.downloads.reveal = whileAlive(alive, s.downloads, &IslandDownloadActions::reveal);
    a.downloads.copy = whileAlive(alive, s.downloads, &IslandDownloadActions::copy);
    a.downloads.copyLink = whileAlive(alive, s.downloads, &IslandDownloadActions::copyLink);
    a.downloads.trash = whileAlive(alive, s.downloads, &IslandDownloadActions::trash);
    a.downloads.openFolder = whileAlive(alive, s.downloads, &IslandDownloadActions::openFolder);
    a.downloads.dragBegan = dragBegan;
    a.downloads.dragEnded = dragEnded;
    a.downloads.dragUnavailable =
        whileAlive(alive, s.downloads, &IslandDownloadActions::dragUnavailable);
    a.downloads.openSettings = a.openSettings;
    a.downloads.openPrivacySettings =
        whileAlive(alive, s.links, &IslandSettingsLinks::openFilesPrivacy);

    a.displays.setBrightness = whileAlive(alive, s.displays, &IslandDisplayActions::setBrightness);
    a.displays.turnOff = whileAlive(alive, s.displays, &IslandDisplayActions::turnOff);
    a.displays.turnOn = whileAlive(alive, s.displays, &IslandDisplayActions::turnOn);
    a.displays.keepOff = whileAlive(alive, s.displays, &IslandDisplayActions::keepOff);
    a.displays.sleepDisplays = whileAlive(alive, s.displays, &IslandDisplayActions::sleepDisplays);
    a.displays.setNightShift = whileAlive(alive, s.displays, &IslandDisplayActions::setNightShift);
    a.displays.setTrueTone = whileAlive(alive, s.displays, &IslandDisplayActions::setTrueTone);
    a.displays.openDisplaySettings =
        whileAlive(alive, s.links, &IslandSettingsLinks::openDisplaySettings);

    a.wallpaper.use = whileAlive(alive, s.wallpapers, &IslandWallpaperCommands::use);
    a.wallpaper.shuffle = whileAlive(alive, s.wallpapers, &IslandWallpaperCommands::shuffle);
    a.wallpaper.undo = whileAlive(alive, s.wallpapers, &IslandWallpaperCommands::undo);
    a.wallpaper.setPlacement =
        whileAlive(alive, s.wallpapers, &IslandWallpaperCommands::setPlacement);
    a.wallpaper.add = whileAlive(alive, s.wallpapers, &IslandWallpaperCommands::add);
    a.wallpaper.removeFolder =
        whileAlive(alive, s.wallpapers, &IslandWallpaperCommands::removeFolder);
    a.wallpaper.openFolder = a.downloads.openFolder;
    a.wallpaper.openSystemSettings =
        whileAlive(alive, s.links, &IslandSettingsLinks::openWallpaperSettings);
    a.wallpaper.openPrivacySettings = a.downloads.openPrivacySettings;

    a.screenshot.capture = whileAlive(alive, s.captures, &IslandCaptureActions::capture);
    a.screenshot.use = whileAlive(alive, s.captures, &IslandCaptureActions::useScreenshot);
    a.screenshot.dismiss = whileAlive(alive, s.captures, &IslandCaptureActions::dismissScreenshot);
    a.screenshot.showPage =
        whileAlive(alive, s.captures, &IslandCaptureActions::showScreenshotsPage);
    a.screenshot.dragBegan = dragBegan;
    a.screenshot.dragEnded = dragEnded;
    a.screenshot.openPrivacySettings =
        whileAlive(alive, s.links, &IslandSettingsLinks::openScreenshotPrivacy);

    a.recording.start = whileAlive(alive, s.captures, &IslandCaptureActions::startRecording);
    a.recording.stop = whileAlive(alive, s.captures, &IslandCaptureActions::stopRecording);
    a.recording.togglePause = whileAlive(alive, s.captures, &IslandCaptureActions::togglePause);
    a.recording.discard = whileAlive(alive, s.captures, &IslandCaptureActions::discardRecording);
    a.recording.use = whileAlive(alive, s.captures, &IslandCaptureActions::useRecording);
    a.recording.dismiss = whileAlive(alive, s.captures, &IslandCaptureActions::dismissRecording);
    a.recording.dragBegan = dragBegan;
    a.recording.dragEnded = dragEnded;
    a.recording.openPrivacySettings =
        whileAlive(alive, s.links, &IslandSettingsLinks::openRecordingPrivacy);

    a.colorPicker.pick = whileAlive(alive, s.tools, &IslandToolActions::pickColor);
    a.colorPicker.dismiss = whileAlive(alive, s.captures, &IslandCaptureActions::dismissColor);
    a.colorPicker.showPage = whileAlive(alive, s.captures, &IslandCaptureActions::showColorsPage);

    a.dictation = whileAlive(alive, s.assistant, &IslandAssistantActions::dictation);
    a.assistant = whileAlive(alive, s.assistant, &IslandAssistantActions::assistant);
    a.microphone = whileAlive(alive, s.assistant, &IslandAssistantActions::microphone);
    a.meeting = whileAlive(alive, s.meetings, &IslandMeetingActions::meeting);

    a.reminders = makeIslandRemindersActions(s, alive);
    a.notice = whileAlive(alive, s.notices, &IslandNoticeQueue::handle);
    a.appsDragging = whileAlive(alive, s.strip, &IslandStripActions::appsDragging);
    a.moveIsland = whileAlive(alive, s.strip, &IslandStripActions::moveIsland);
    return a;
}

}  // namespace korvane
