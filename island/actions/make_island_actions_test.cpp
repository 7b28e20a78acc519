#include "island/actions/make_island_actions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assistant/assistant_session_store.h"
#include "core/manual_scheduler.h"
#include "core/testing/temp_folder.h"
#include "island/actions/island_assistant_actions.h"
#include "island/actions/island_clip_actions.h"
#include "island/actions/island_display_actions.h"
#include "island/actions/island_download_actions.h"
#include "island/actions/island_drag_out.h"
#include "island/actions/island_settings_links.h"
#include "island/actions/island_wallpaper_commands.h"
#include "island/capture/island_capture_actions.h"
#include "island/capture/island_capture_hand_back.h"
#include "island/island_model.h"
#include "island/meetings/island_meeting_actions.h"
#include "island/notices/island_notice_queue.h"
#include "island/notices/island_reminder_notices.h"
#include "island/pages/island_reminders_page_actions.h"
#include "island/strip/island_strip_actions.h"
#include "island/testing/island_action_stage_fake.h"
#include "island/testing/island_capture_stage_fake.h"
#include "island/testing/island_notice_stage_fake.h"
#include "island/testing/island_service_sims.h"
#include "island/testing/island_strip_stage_fake.h"
#include "island/testing/island_tool_stage_fake.h"
#include "island/tools/island_tool_actions.h"
#include "platform/sim/file_chooser_sim.h"
#include "platform/sim/pasteboard_sim.h"
#include "platform/sim/screen_lock_sim.h"
#include "platform/sim/screens_sim.h"
#include "platform/sim/workspace_sim.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using platform::SystemSettingsPane;

template <class Container>
std::string count(const Container& calls) {
    return std::to_string(calls.size());
}

// The first word of the last call recorded, "" before any.
std::string lastCall(const std::vector<std::string>& calls) {
    return calls.empty() ? "" : calls.back().substr(0, calls.back().find(' '));
}

// Every island component the record reaches, over sims and in-memory stages, with the island
// compact on the laptop display of the capture stage, one reminder alerting, a preview of each
// capture waiting and a keep-off question about display 1. Outside steps write into `outside`.
struct ActionsRig {
    ActionsRig() {
        settings.wallpaperFolders.set({"/home/u/Art"});
        settings.islandPosition.set(IslandPosition::free);
        model.show(IslandTab::music);
        sims.stopwatch.stopwatch.set(Stopwatch{5, std::nullopt});
        noticeStage.queue = &notices;
        sims.reminders.alerting.set({ReminderItem{"r1", {"Call Ana", std::nullopt, {}}}});
        sims.screenshot.preview.set(
            ScreenshotPreview{ScreenshotPreview::Failure{ScreenshotFailure::permission}});
        sims.recorder.preview.set(ScreenRecordingPreview{ScreenRecordingFailure{}});
        sims.colorPicker.preview.set(PickedColor{});
        sims.displays.keepOffPending = DisplaysService::KeepOffPending{1, {}};
        sims.displays.keepOffEnded = [this](std::uint32_t) { outside.push_back("keepOffEnded"); };
    }

    std::string systemPane() const {
        const auto& panes = workspace.settingsRequests();
        return panes.empty() ? "" : std::to_string(static_cast<int>(panes.back()));
    }
    static std::string pane(SystemSettingsPane which) {
        return std::to_string(static_cast<int>(which));
    }

    ManualScheduler scheduler;
    testing::SettingsHarness settingsHarness;
    AppSettings& settings = settingsHarness.load();
    IslandModel model{IslandMetrics{}, scheduler};

    testing::IslandActionStageFake actionStage;
    testing::IslandToolStageFake toolStage;
    testing::IslandCaptureStageFake captureStage;
    testing::IslandStripStageFake stripStage;
    testing::IslandNoticeStageFake noticeStage;

    // Every service the island holds, in memory; the desktop's own parts beside them.
    testing::IslandServiceSims sims;
    testing::TempFolder sessionsFolder;
    AssistantSessionStore sessions{sessionsFolder.path() / "Korvane", scheduler};
    platform::ScreenLockSim screenLock;
    platform::ScreensSim screens;
    platform::WorkspaceSim workspace;
    platform::PasteboardSim pasteboard;
    platform::FileChooserSim chooser;

    std::vector<std::string> settingsWindow;
    std::vector<std::string> remindersApp;
    std::vector<std::string> notified;
    std::vector<std::string> outside;
    int dictationToggles = 0;
    // The controller's lifeline the callbacks hold.
    std::shared_ptr<int> alive = std::make_shared<int>(0);

    IslandSettingsLinks links{
        model,
        actionStage,
        workspace,
        sims.screenshot,
        sims.recorder,
        IslandSettingsLinkEffects{
            [this](const SettingsDestination&) { settingsWindow.push_back("open"); },
            [this] { remindersApp.push_back("open"); }}};
    IslandToolActions tools{
        model, settings,
        IslandToolServices{sims.keepAwake, sims.keyboardLock, sims.focus, sims.stopwatch,
                           sims.timer, sims.microphone, sims.cameraMirror, sims.screenshot,
                           sims.recorder, sims.recordingSelector, sims.colorPicker,
                           sims.assistantPanel, sims.calculator, sims.emoji, sims.apps, screenLock,
                           screens},
        toolStage, IslandToolEffects{}};
    IslandClipActions clips{model, actionStage, sims.clipboard};
    IslandDownloadActions downloadActions{model, actionStage, sims.downloads, workspace,
                                          pasteboard};
    IslandWallpaperCommands wallpaperActions{model,    actionStage, sims.wallpaper,
                                             settings, chooser,     settingsHarness.paths};
    IslandDragOut dragOut{model, actionStage};
    IslandStripActions strip{
        model,
        settings,
        {sims.recordingSelector, sims.screenshot, sims.colorPicker, sims.timer},
        captureStage,
        actionStage,
        stripStage};
    IslandRemindersPageActions remindersPage{sims.reminders, model.reminders(),
                                             sims.remindersWindow, scheduler,
                                             [this] { ++dictationToggles; }};
    IslandNoticeQueue notices{noticeStage, settings, scheduler, [this] {
                                  IslandNoticeEffects effects;
                                  effects.turnDisplayOn = [this](std::uint32_t) {
                                      notified.push_back("turnDisplayOn");
                                  };
                                  return effects;
                              }()};
    IslandReminderNotices reminderNotices{notices,           noticeStage, sims.reminders,
                                          model.reminders(), scheduler,   {}};

    IslandDisplayActions displayActions{model, toolStage, sims.displays, scheduler};
    IslandCaptureHandBack handBack{model, settings, captureStage,
                                   IslandCaptureServices{sims.screenshot, sims.recorder,
                                                         sims.recordingFrame, sims.colorPicker}};
    IslandCaptureActions captures{
        model, captureStage,
        IslandCaptureActionServices{sims.screenshot, sims.recorder, sims.recordingSelector,
                                    sims.colorPicker, workspace},
        handBack, IslandCaptureActionEffects{}};
    IslandAssistantActions assistantActions{
        model, actionStage, settings,
        IslandAssistantServices{sims.assistantPanel, sims.panelCoordinator, sims.chatCoordinator,
                                sims.meetingsCoordinator, sims.assistant, sims.microphone},
        [this] {
            IslandAssistantEffects effects;
            effects.beginPlainDictation = [this] { outside.push_back("beginPlainDictation"); };
            return effects;
        }()};
    IslandMeetingActions meetingActions{
        model, actionStage,
        IslandMeetingActionServices{sims.meetingsCoordinator, sessions, sims.meetingSoon,
                                    sims.meetingCountdown, sims.calendar, workspace,
                                    scheduler.clock()},
        IslandMeetingActionEffects{}};
    IslandActionSources sources{.links = links,
                                .tools = tools,
                                .clips = clips,
                                .downloads = downloadActions,
                                .wallpapers = wallpaperActions,
                                .dragOut = dragOut,
                                .strip = strip,
                                .remindersPage = remindersPage,
                                .reminderNotices = reminderNotices,
                                .notices = notices,
                                .displays = displayActions,
                                .captures = captures,
                                .assistant = assistantActions,
                                .meetings = meetingActions};
};

struct Row {
    const char* field;
    std::function<void(const IslandActions&)> call;
    // What the component's sim or stage shows of the call.
    std::function<std::string(ActionsRig&)> probe;
    std::string expected;
};

std::vector<Row> everyField() {
    using R = ActionsRig;
    const DownloadItem missing{"file:///nowhere/report.pdf",
                               DownloadSource{"https://example.org/report.pdf", std::nullopt},
                               DownloadStatus::finished};
    const WallpaperItem sea{"sea", "file:///usr/share/backgrounds/sea.jpg", std::nullopt};
    const auto settingsWindow = [](R& r) { return count(r.settingsWindow); };
    const auto pane = [](R& r) { return r.systemPane(); };
    const auto drag = [](R& r) {
        return r.actionStage.steps.empty() ? "" : r.actionStage.steps.back();
    };
    const auto toast = [](R& r) { return r.model.toast.get().value_or(""); };
    const auto outside = [](R& r) { return lastCall(r.outside); };
    const auto screenshotCall = [](R& r) {
        r.scheduler.runPending();
        return lastCall(r.sims.screenshot.calls);
    };
    const auto recorderCall = [](R& r) { return lastCall(r.sims.recorder.calls); };
    const auto page = [](R& r) { return std::string(islandTabRawValue(r.model.tab.get())); };
    // The duration of the last keyboard lock, as its number.
    const auto lockedFor = [](R& r) {
        const auto& locks = r.sims.keyboardLock.locks;
        return locks.empty() ? "" : std::to_string(static_cast<int>(locks.back().first));
    };
    return {
        {"openSettings", [](auto& a) { a.openSettings(); }, settingsWindow, "1"},
        {"openSettingsAt",
         [](auto& a) {
             a.openSettingsAt({SettingsPane::calendar, std::nullopt});
         },
         settingsWindow, "1"},
        {"press", [](auto& a) { a.press(IslandTool::stopwatch); },
         [](R& r) {
             return std::string(r.sims.stopwatch.stopwatch.get().startedAt ? "running" : "");
         },
         "running"},
        {"keepAwake", [](auto& a) { a.keepAwake(KeepAwakeDuration::untilStopped); },
         [](R& r) { return count(r.sims.keepAwake.started); }, "1"},
        {"stayActive", [](auto& a) { a.stayActive(true); },
         [](R& r) { return std::to_string(r.settings.keepAwakeStaysActive.get()); }, "1"},
        {"keyboardLock", [](auto& a) { a.keyboardLock(KeyboardLockDuration::oneMinute); },
         lockedFor, "1"},
        {"cleanScreen", [](auto& a) { a.cleanScreen(); }, lockedFor, "4"},
        {"focus", [](auto& a) { a.focus(FocusMode{}); },
         [](R& r) { return count(r.sims.focus.requested); }, "1"},
        {"resetStopwatch", [](auto& a) { a.resetStopwatch(); },
         [](R& r) { return std::to_string(r.sims.stopwatch.stopwatch.get().banked); }, "0.000000"},
        {"timer.start", [](auto& a) { a.timer.start(60); },
         [](R& r) { return lastCall(r.sims.timer.calls); }, "start"},
        {"timer.answer", [](auto& a) { a.timer.answer({IslandTimerAnswer::Add{60}}); },
         [](R& r) { return lastCall(r.sims.timer.calls); }, "add"},
        {"timer.showPage", [](auto& a) { a.timer.showPage(); },
         [](R& r) { return std::string(islandTabRawValue(r.model.tab.get())); }, "timer"},
        {"stripClicked", [](auto& a) { a.stripClicked(); },
         [](R& r) { return count(r.captureStage.log); }, "1"},
        {"stripHovered", [](auto& a) { a.stripHovered(); },
         [](R& r) { return count(r.stripStage.dwells); }, "1"},
        {"expandIsland", [](auto& a) { a.expandIsland(); },
         [](R& r) { return std::string(islandTabRawValue(r.model.tab.get())); }, "home"},
        {"clipboard.use", [](auto& a) { a.clipboard.use(Uuid{}, ClipUse::copy); },
         [](R& r) { return lastCall(r.sims.clipboard.calls); }, "use"},
        {"clipboard.copyText", [](auto& a) { a.clipboard.copyText(Uuid{}); },
         [](R& r) { return lastCall(r.sims.clipboard.calls); }, "copyText"},
        {"clipboard.open", [](auto& a) { a.clipboard.open(Uuid{}); },
         [](R& r) { return lastCall(r.sims.clipboard.calls); }, "open"},
        {"clipboard.dragBegan", [](auto& a) { a.clipboard.dragBegan(); }, drag, "dragging on"},
        {"clipboard.dragEnded", [](auto& a) { a.clipboard.dragEnded(false); }, drag,
         "dragging off"},
        {"clipboard.dragUnavailable", [](auto& a) { a.clipboard.dragUnavailable(); }, toast,
         "This clip can't be used any more"},
        {"downloads.open", [missing](auto& a) { a.downloads.open(missing, false); }, toast,
         "This file isn't there any more"},
        {"downloads.reveal", [missing](auto& a) { a.downloads.reveal(missing); },
         [](R& r) { return count(r.sims.downloads.revealed); }, "1"},
        {"downloads.copy", [missing](auto& a) { a.downloads.copy(missing); },
         [](R& r) { return count(r.sims.downloads.copied); }, "1"},
        {"downloads.copyLink", [missing](auto& a) { a.downloads.copyLink(missing); },
         [](R& r) { return r.pasteboard.text().value_or(""); }, "https://example.org/report.pdf"},
        {"downloads.trash", [missing](auto& a) { a.downloads.trash(missing); },
         [](R& r) { return count(r.sims.downloads.trashed); }, "1"},
        {"downloads.openFolder",
         [](auto& a) { a.downloads.openFolder("file:///home/u/Downloads"); },
         [](R& r) { return count(r.workspace.opened()); }, "1"},
        {"downloads.dragBegan", [](auto& a) { a.downloads.dragBegan(); }, drag, "dragging on"},
        {"downloads.dragEnded", [](auto& a) { a.downloads.dragEnded(false); }, drag,
         "dragging off"},
        {"downloads.dragUnavailable", [](auto& a) { a.downloads.dragUnavailable(); }, toast,
         "This file is still on its way"},
        {"downloads.openSettings", [](auto& a) { a.downloads.openSettings(); }, settingsWindow,
         "1"},
        {"downloads.openPrivacySettings", [](auto& a) { a.downloads.openPrivacySettings(); }, pane,
         R::pane(SystemSettingsPane::filesPrivacy)},
        {"displays.setBrightness", [](auto& a) { a.displays.setBrightness(1, 0.5); },
         [](R& r) { return count(r.sims.displays.brightnessSet); }, "1"},
        {"displays.turnOff", [](auto& a) { a.displays.turnOff(1); },
         [](R& r) { return count(r.sims.displays.turnedOff); }, "1"},
        {"displays.turnOn", [](auto& a) { a.displays.turnOn(1); },
         [](R& r) { return count(r.sims.displays.turnedOn); }, "1"},
        {"displays.keepOff", [](auto& a) { a.displays.keepOff(1); }, outside, "keepOffEnded"},
        {"displays.sleepDisplays", [](auto& a) { a.displays.sleepDisplays(); },
         [](R& r) {
             r.scheduler.advanceBy(IslandDisplayActions::kSleepDelay);
             return std::to_string(r.sims.displays.sleeps);
         },
         "1"},
        {"displays.setNightShift", [](auto& a) { a.displays.setNightShift(true); },
         [](R& r) { return r.sims.displays.calls.empty() ? "" : r.sims.displays.calls.front(); },
         "nightShift on"},
        {"displays.setTrueTone", [](auto& a) { a.displays.setTrueTone(true); },
         [](R& r) { return r.sims.displays.calls.empty() ? "" : r.sims.displays.calls.front(); },
         "trueTone on"},
        {"displays.openDisplaySettings", [](auto& a) { a.displays.openDisplaySettings(); }, pane,
         R::pane(SystemSettingsPane::displays)},
        {"wallpaper.use", [sea](auto& a) { a.wallpaper.use(sea, WallpaperTarget::all()); },
         [](R& r) { return count(r.sims.wallpaper.used); }, "1"},
        {"wallpaper.shuffle",
         [](auto& a) { a.wallpaper.shuffle(WallpaperCollection::added(), WallpaperTarget::all()); },
         [](R& r) { return count(r.sims.wallpaper.shuffled); }, "1"},
        {"wallpaper.undo", [](auto& a) { a.wallpaper.undo(); },
         [](R& r) { return std::to_string(r.sims.wallpaper.undos); }, "1"},
        {"wallpaper.setPlacement",
         [](auto& a) { a.wallpaper.setPlacement(WallpaperPlacement{}, WallpaperTarget::all()); },
         [](R& r) { return count(r.sims.wallpaper.placements); }, "1"},
        {"wallpaper.add", [](auto& a) { a.wallpaper.add(); },
         [](R& r) { return count(r.chooser.requests); }, "1"},
        {"wallpaper.removeFolder", [](auto& a) { a.wallpaper.removeFolder("/home/u/Art"); },
         [](R& r) { return count(r.settings.wallpaperFolders.get()); }, "0"},
        {"wallpaper.openFolder", [](auto& a) { a.wallpaper.openFolder("file:///home/u/Art"); },
         [](R& r) { return count(r.workspace.opened()); }, "1"},
        {"wallpaper.openSystemSettings", [](auto& a) { a.wallpaper.openSystemSettings(); }, pane,
         R::pane(SystemSettingsPane::wallpaper)},
        {"wallpaper.openPrivacySettings", [](auto& a) { a.wallpaper.openPrivacySettings(); }, pane,
         R::pane(SystemSettingsPane::filesPrivacy)},
        {"screenshot.capture",
         [](auto& a) { a.screenshot.capture(ScreenshotMode::screen, std::nullopt); },
         screenshotCall, "take"},
        {"screenshot.use", [](auto& a) { a.screenshot.use(Uuid{}, ScreenshotUse::copy); },
         screenshotCall, "copy"},
        {"screenshot.dismiss", [](auto& a) { a.screenshot.dismiss(); },
         [](R& r) { return std::to_string(r.sims.screenshot.preview.get().has_value()); }, "0"},
        {"screenshot.showPage", [](auto& a) { a.screenshot.showPage(); }, page, "screenshots"},
        {"screenshot.dragBegan", [](auto& a) { a.screenshot.dragBegan(); }, drag, "dragging on"},
        {"screenshot.dragEnded", [](auto& a) { a.screenshot.dragEnded(false); }, drag,
         "dragging off"},
        {"screenshot.openPrivacySettings", [](auto& a) { a.screenshot.openPrivacySettings(); },
         pane, R::pane(SystemSettingsPane::screenCapturePrivacy)},
        {"recording.start", [](auto& a) { a.recording.start(ScreenRecordingMode::screen); },
         recorderCall, "start"},
        {"recording.stop", [](auto& a) { a.recording.stop(); }, recorderCall, "stop"},
        {"recording.togglePause", [](auto& a) { a.recording.togglePause(); }, recorderCall,
         "togglePause"},
        {"recording.discard", [](auto& a) { a.recording.discard(); }, recorderCall, "discard"},
        {"recording.use",
         [](auto& a) { a.recording.use("file:///tmp/a.mp4", IslandRecordingUse::copy); },
         recorderCall, "copy"},
        {"recording.dismiss", [](auto& a) { a.recording.dismiss(); },
         [](R& r) { return std::to_string(r.sims.recorder.preview.get().has_value()); }, "0"},
        {"recording.dragBegan", [](auto& a) { a.recording.dragBegan(); }, drag, "dragging on"},
        {"recording.dragEnded", [](auto& a) { a.recording.dragEnded(false); }, drag,
         "dragging off"},
        {"recording.openPrivacySettings",
         [](auto& a) {
             a.recording.openPrivacySettings({ScreenRecordingFailure::Kind::folder, "/srv"});
         },
         pane, R::pane(SystemSettingsPane::filesPrivacy)},
        {"colorPicker.pick", [](auto& a) { a.colorPicker.pick(); },
         [](R& r) { return std::to_string(r.sims.colorPicker.picks); }, "1"},
        {"colorPicker.dismiss", [](auto& a) { a.colorPicker.dismiss(); },
         [](R& r) { return std::to_string(r.sims.colorPicker.preview.get().has_value()); }, "0"},
        {"colorPicker.showPage", [](auto& a) { a.colorPicker.showPage(); }, page, "colors"},
        {"dictation", [](auto& a) { a.dictation(IslandDictationAction::toggle); }, outside,
         "beginPlainDictation"},
        {"assistant", [](auto& a) { a.assistant({IslandAssistantAction::Kind::togglePanel}); },
         [](R& r) { return std::to_string(r.sims.assistantPanel.shows); }, "1"},
        {"microphone", [](auto& a) { a.microphone({IslandMicrophoneAction::Kind::toggleMute}); },
         [](R& r) { return lastCall(r.sims.microphone.calls); }, "mute"},
        {"meeting", [](auto& a) { a.meeting({IslandMeetingAction::Kind::dismissSoon}); },
         [](R& r) { return std::to_string(r.sims.meetingSoon.dismissals); }, "1"},
        {"reminders.connect", [](auto& a) { a.reminders.connect(); },
         [](R& r) {
             r.scheduler.runPending();
             return std::to_string(r.sims.reminders.connects);
         },
         "1"},
        {"reminders.openPrivacySettings", [](auto& a) { a.reminders.openPrivacySettings(); }, pane,
         R::pane(SystemSettingsPane::remindersPrivacy)},
        {"reminders.openRemindersApp", [](auto& a) { a.reminders.openRemindersApp(); },
         [](R& r) { return count(r.remindersApp); }, "1"},
        {"reminders.dictate", [](auto& a) { a.reminders.dictate(); },
         [](R& r) {
             r.scheduler.advanceBy(IslandRemindersPageActions::kDictateDelay);
             return std::to_string(r.model.reminders().focusRequest.get()) + " " +
                    std::to_string(r.dictationToggles);
         },
         "1 1"},
        {"reminders.answer", [](auto& a) { a.reminders.answer({IslandReminderAnswer::Dismiss{}}); },
         [](R& r) { return count(r.sims.reminders.alerting.get()); }, "0"},
        {"notice", [](auto& a) { a.notice({IslandNoticeAction::TurnDisplayOn{2}}); },
         [](R& r) { return lastCall(r.notified); }, "turnDisplayOn"},
        {"appsDragging", [](auto& a) { a.appsDragging(true); }, drag, "dragging on"},
        {"moveIsland", [](auto& a) { a.moveIsland(); },
         [](R& r) { return std::to_string(r.stripStage.isMovingIsland); }, "1"},
    };
}

TEST(MakeIslandActionsTest, EveryFieldReachesItsComponent) {
    for (const Row& row : everyField()) {
        SCOPED_TRACE(row.field);
        ActionsRig rig;
        const IslandActions actions = makeIslandActions(rig.sources, rig.alive);
        row.call(actions);
        EXPECT_EQ(row.probe(rig), row.expected);
    }
}

TEST(MakeIslandActionsTest, NoFieldActsOnceTheControllerIsGone) {
    for (const Row& row : everyField()) {
        SCOPED_TRACE(row.field);
        ActionsRig rig;
        const IslandActions actions = makeIslandActions(rig.sources, rig.alive);
        const std::string before = row.probe(rig);
        rig.alive.reset();
        row.call(actions);
        EXPECT_EQ(row.probe(rig), before);
    }
}

}  // namespace
}  // namespace korvane
