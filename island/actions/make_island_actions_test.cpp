#include "island/actions/make_island_actions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assistant/sessions/assistant_session_store.h"
#include "assistant/testing/temporary_session_store.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/actions/assistant/island_assistant_actions.h"
#include "island/actions/clipboard/island_clip_actions.h"
#include "island/actions/displays/island_display_actions.h"
#include "island/actions/downloads/island_download_actions.h"
#include "island/actions/drag/island_drag_out.h"
#include "island/actions/settings/island_settings_links.h"
#include "island/actions/wallpaper/island_wallpaper_commands.h"
#include "island/capture/island_capture_actions.h"
#include "island/capture/island_capture_hand_back.h"
#include "island/island_model.h"
#include "island/meetings/island_meeting_actions.h"
#include "island/notices/island_notice_queue.h"
#include "island/notices/reminders/island_reminder_notices.h"
#include "island/pages/island_reminders_page_actions.h"
#include "island/strip/island_strip_actions.h"
#include "island/testing/island_action_stage_fake.h"
#include "island/testing/island_capture_stage_fake.h"
#include "island/testing/island_notice_stage_fake.h"
#include "island/testing/island_service_sims.h"
#include "island/testing/island_strip_stage_fake.h"
#include "island/testing/island_tool_stage_fake.h"
#include "island/tools/island_tool_actions.h"
#include "platform/sim/display/screen_lock_sim.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/windows/workspace_sim.h"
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

// Display requests that write "turnDisplayOn" and the like into `calls`, for the notices' buttons.
class DisplayRequestsLog final : public IslandDisplayRequests {
public:
    explicit DisplayRequestsLog(std::vector<std::string>& calls) : calls_(calls) {}

    void setBrightness(std::uint32_t, double) override { calls_.push_back("setBrightness"); }
    void turnOff(std::uint32_t) override { calls_.push_back("turnDisplayOff"); }
    void turnOn(std::uint32_t) override { calls_.push_back("turnDisplayOn"); }
    void keepOff(std::uint32_t) override { calls_.push_back("keepDisplayOff"); }
    void sleepDisplays() override { calls_.push_back("sleepDisplays"); }
    void setNightShift(bool) override { calls_.push_back("setNightShift"); }
    void setTrueTone(bool) override { calls_.push_back("setTrueTone"); }

private:
    std::vector<std::string>& calls_;
};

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
        sims.reminders.alerting.set({ReminderItem{.id = "r1", .title = "Call Ana"}});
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
    testing::TemporarySessionStore sessionStore{scheduler};
    AssistantSessionStore& sessions = sessionStore.store;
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
            .openSettingsWindow =
                [this](const SettingsDestination&) { settingsWindow.push_back("open"); },
            .settingsWindowHas = {},
            .openRemindersApp = [this] { remindersApp.push_back("open"); },
            .hasRemindersApp = {},
            .showRemindersAccess = {}}};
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
    IslandWallpaperCommands wallpaperActions{model,   actionStage,           sims.wallpaper, settings,
                                             chooser, settingsHarness.paths, workspace};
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
    DisplayRequestsLog displaysTurnedOn{notified};
    IslandNoticeQueue notices{noticeStage, settings, scheduler, [this] {
                                  IslandNoticeEffects effects;
                                  effects.displays = &displaysTurnedOn;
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

// Asks `request` of the record's handler `which`, as a view does: nothing when the record answers
// none.
template <class Which, class Request>
std::function<void(const IslandActions&)> ask(Which which, Request request) {
    return [which, request](const IslandActions& actions) {
        if (auto* handler = (actions.*which)())
            request(*handler);
    };
}

struct Row {
    const char* field;
    std::function<void(const IslandActions&)> call;
    // What the component's sim or stage shows of the call.
    std::function<std::string(ActionsRig&)> probe;
    std::string expected;
};

std::vector<Row> everyRequest() {
    using R = ActionsRig;
    DownloadItem missing;
    missing.id = "/nowhere/report.pdf";
    missing.name = "report.pdf";
    missing.url = missing.finalURL = "file:///nowhere/report.pdf";
    missing.source = DownloadSource{"https://example.org/report.pdf", std::nullopt};
    const WallpaperItem sea{.url = "file:///usr/share/backgrounds/sea.jpg", .name = "sea"};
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
        {"settings().openSettings",
         ask(&IslandActions::settings, [](auto& h) { h.openSettings(); }), settingsWindow, "1"},
        {"settings().openSettingsAt",
         ask(&IslandActions::settings,
             [](auto& h) {
                 h.openSettingsAt({SettingsPane::calendar, std::nullopt});
             }),
         settingsWindow, "1"},
        {"tools().press",
         ask(&IslandActions::tools, [](auto& h) { h.press(IslandTool::stopwatch); }),
         [](R& r) {
             return std::string(r.sims.stopwatch.stopwatch.get().startedAt ? "running" : "");
         },
         "running"},
        {"tools().keepAwake",
         ask(&IslandActions::tools, [](auto& h) { h.keepAwake(KeepAwakeDuration::untilStopped); }),
         [](R& r) { return count(r.sims.keepAwake.started); }, "1"},
        {"tools().stayActive", ask(&IslandActions::tools, [](auto& h) { h.stayActive(true); }),
         [](R& r) { return std::to_string(r.settings.keepAwakeStaysActive.get()); }, "1"},
        {"tools().keyboardLock",
         ask(&IslandActions::tools,
             [](auto& h) { h.keyboardLock(KeyboardLockDuration::oneMinute); }),
         lockedFor, "1"},
        {"tools().cleanScreen", ask(&IslandActions::tools, [](auto& h) { h.cleanScreen(); }),
         lockedFor, "4"},
        {"tools().focus", ask(&IslandActions::tools, [](auto& h) { h.focus(FocusMode{}); }),
         [](R& r) { return count(r.sims.focus.requested); }, "1"},
        {"tools().resetStopwatch", ask(&IslandActions::tools, [](auto& h) { h.resetStopwatch(); }),
         [](R& r) { return std::to_string(r.sims.stopwatch.stopwatch.get().banked); }, "0.000000"},
        {"tools().startTimer", ask(&IslandActions::tools, [](auto& h) { h.startTimer(60); }),
         [](R& r) { return lastCall(r.sims.timer.calls); }, "start"},
        {"tools().answerTimer",
         ask(&IslandActions::tools, [](auto& h) { h.answerTimer({IslandTimerAnswer::Add{60}}); }),
         [](R& r) { return lastCall(r.sims.timer.calls); }, "add"},
        {"tools().showTimerPage", ask(&IslandActions::tools, [](auto& h) { h.showTimerPage(); }),
         [](R& r) { return std::string(islandTabRawValue(r.model.tab.get())); }, "timer"},
        {"strip().stripClicked", ask(&IslandActions::strip, [](auto& h) { h.stripClicked(); }),
         [](R& r) { return count(r.captureStage.log); }, "1"},
        {"strip().stripHovered", ask(&IslandActions::strip, [](auto& h) { h.stripHovered(); }),
         [](R& r) { return count(r.stripStage.dwells); }, "1"},
        {"strip().expandIsland", ask(&IslandActions::strip, [](auto& h) { h.expandIsland(); }),
         [](R& r) { return std::string(islandTabRawValue(r.model.tab.get())); }, "home"},
        {"clips().use", ask(&IslandActions::clips, [](auto& h) { h.use(Uuid{}, ClipUse::copy); }),
         [](R& r) { return lastCall(r.sims.clipboard.calls); }, "use"},
        {"clips().copyText", ask(&IslandActions::clips, [](auto& h) { h.copyText(Uuid{}); }),
         [](R& r) { return lastCall(r.sims.clipboard.calls); }, "copyText"},
        {"clips().open", ask(&IslandActions::clips, [](auto& h) { h.open(Uuid{}); }),
         [](R& r) { return lastCall(r.sims.clipboard.calls); }, "open"},
        {"drag().began", ask(&IslandActions::drag, [](auto& h) { h.began(); }), drag,
         "dragging on"},
        {"drag().ended", ask(&IslandActions::drag, [](auto& h) { h.ended(false); }), drag,
         "dragging off"},
        {"clips().dragUnavailable",
         ask(&IslandActions::clips, [](auto& h) { h.dragUnavailable(); }), toast,
         "This clip can't be used any more"},
        {"downloads().open",
         ask(&IslandActions::downloads, [missing](auto& h) { h.open(missing, false); }), toast,
         "This file isn't there any more"},
        {"downloads().reveal",
         ask(&IslandActions::downloads, [missing](auto& h) { h.reveal(missing); }),
         [](R& r) { return count(r.sims.downloads.revealed); }, "1"},
        {"downloads().copy",
         ask(&IslandActions::downloads, [missing](auto& h) { h.copy(missing); }),
         [](R& r) { return count(r.sims.downloads.copied); }, "1"},
        {"downloads().copyLink",
         ask(&IslandActions::downloads, [missing](auto& h) { h.copyLink(missing); }),
         [](R& r) { return r.pasteboard.text().value_or(""); }, "https://example.org/report.pdf"},
        {"downloads().trash",
         ask(&IslandActions::downloads, [missing](auto& h) { h.trash(missing); }),
         [](R& r) { return count(r.sims.downloads.trashed); }, "1"},
        {"downloads().openFolder",
         ask(&IslandActions::downloads, [](auto& h) { h.openFolder("file:///home/u/Downloads"); }),
         [](R& r) { return count(r.workspace.opened()); }, "1"},
        {"downloads().dragUnavailable",
         ask(&IslandActions::downloads, [](auto& h) { h.dragUnavailable(); }), toast,
         "This file is still on its way"},
        {"settings().openFilesPrivacy",
         ask(&IslandActions::settings, [](auto& h) { h.openFilesPrivacy(); }), pane,
         R::pane(SystemSettingsPane::filesPrivacy)},
        {"displays().setBrightness",
         ask(&IslandActions::displays, [](auto& h) { h.setBrightness(1, 0.5); }),
         [](R& r) { return count(r.sims.displays.brightnessSet); }, "1"},
        {"displays().turnOff", ask(&IslandActions::displays, [](auto& h) { h.turnOff(1); }),
         [](R& r) { return count(r.sims.displays.turnedOff); }, "1"},
        {"displays().turnOn", ask(&IslandActions::displays, [](auto& h) { h.turnOn(1); }),
         [](R& r) { return count(r.sims.displays.turnedOn); }, "1"},
        {"displays().keepOff", ask(&IslandActions::displays, [](auto& h) { h.keepOff(1); }),
         outside, "keepOffEnded"},
        {"displays().sleepDisplays",
         ask(&IslandActions::displays, [](auto& h) { h.sleepDisplays(); }),
         [](R& r) {
             r.scheduler.advanceBy(IslandDisplayActions::kSleepDelay);
             return std::to_string(r.sims.displays.sleeps);
         },
         "1"},
        {"displays().setNightShift",
         ask(&IslandActions::displays, [](auto& h) { h.setNightShift(true); }),
         [](R& r) { return r.sims.displays.calls.empty() ? "" : r.sims.displays.calls.front(); },
         "nightShift on"},
        {"displays().setTrueTone",
         ask(&IslandActions::displays, [](auto& h) { h.setTrueTone(true); }),
         [](R& r) { return r.sims.displays.calls.empty() ? "" : r.sims.displays.calls.front(); },
         "trueTone on"},
        {"settings().openDisplaySettings",
         ask(&IslandActions::settings, [](auto& h) { h.openDisplaySettings(); }), pane,
         R::pane(SystemSettingsPane::displays)},
        {"wallpaper().use",
         ask(&IslandActions::wallpaper, [sea](auto& h) { h.use(sea, WallpaperTarget::all()); }),
         [](R& r) { return count(r.sims.wallpaper.used); }, "1"},
        {"wallpaper().shuffle",
         ask(&IslandActions::wallpaper,
             [](auto& h) { h.shuffle(WallpaperCollection::added(), WallpaperTarget::all()); }),
         [](R& r) { return count(r.sims.wallpaper.shuffled); }, "1"},
        {"wallpaper().undo", ask(&IslandActions::wallpaper, [](auto& h) { h.undo(); }),
         [](R& r) { return std::to_string(r.sims.wallpaper.undos); }, "1"},
        {"wallpaper().setPlacement",
         ask(&IslandActions::wallpaper,
             [](auto& h) { h.setPlacement(WallpaperPlacement{}, WallpaperTarget::all()); }),
         [](R& r) { return count(r.sims.wallpaper.placements); }, "1"},
        {"wallpaper().add", ask(&IslandActions::wallpaper, [](auto& h) { h.add(); }),
         [](R& r) { return count(r.chooser.requests); }, "1"},
        {"wallpaper().removeFolder",
         ask(&IslandActions::wallpaper, [](auto& h) { h.removeFolder("/home/u/Art"); }),
         [](R& r) { return count(r.settings.wallpaperFolders.get()); }, "0"},
        {"wallpaper().openFolder",
         ask(&IslandActions::wallpaper, [](auto& h) { h.openFolder("file:///home/u/Art"); }),
         [](R& r) { return count(r.workspace.opened()); }, "1"},
        {"settings().openWallpaperSettings",
         ask(&IslandActions::settings, [](auto& h) { h.openWallpaperSettings(); }), pane,
         R::pane(SystemSettingsPane::wallpaper)},
        {"captures().capture",
         ask(&IslandActions::captures,
             [](auto& h) { h.capture(ScreenshotMode::screen, std::nullopt); }),
         screenshotCall, "take"},
        {"captures().useScreenshot",
         ask(&IslandActions::captures,
             [](auto& h) { h.useScreenshot(Uuid{}, ScreenshotUse::copy); }),
         screenshotCall, "copy"},
        {"captures().dismissScreenshot",
         ask(&IslandActions::captures, [](auto& h) { h.dismissScreenshot(); }),
         [](R& r) { return std::to_string(r.sims.screenshot.preview.get().has_value()); }, "0"},
        {"captures().showScreenshotsPage",
         ask(&IslandActions::captures, [](auto& h) { h.showScreenshotsPage(); }), page,
         "screenshots"},
        {"settings().openScreenshotPrivacy",
         ask(&IslandActions::settings, [](auto& h) { h.openScreenshotPrivacy(); }), pane,
         R::pane(SystemSettingsPane::screenCapturePrivacy)},
        {"captures().startRecording",
         ask(&IslandActions::captures,
             [](auto& h) { h.startRecording(ScreenRecordingMode::screen); }),
         recorderCall, "start"},
        {"captures().stopRecording",
         ask(&IslandActions::captures, [](auto& h) { h.stopRecording(); }), recorderCall, "stop"},
        {"captures().togglePause", ask(&IslandActions::captures, [](auto& h) { h.togglePause(); }),
         recorderCall, "togglePause"},
        {"captures().discardRecording",
         ask(&IslandActions::captures, [](auto& h) { h.discardRecording(); }), recorderCall,
         "discard"},
        {"captures().useRecording",
         ask(&IslandActions::captures,
             [](auto& h) { h.useRecording("file:///tmp/a.mp4", IslandRecordingUse::copy); }),
         recorderCall, "copy"},
        {"captures().dismissRecording",
         ask(&IslandActions::captures, [](auto& h) { h.dismissRecording(); }),
         [](R& r) { return std::to_string(r.sims.recorder.preview.get().has_value()); }, "0"},
        {"captures().showRecordingFolder",
         ask(&IslandActions::captures, [](auto& h) { h.showRecordingFolder("/"); }),
         [](R& r) { return count(r.workspace.opened()); }, "1"},
        {"settings().openRecordingFolderSettings",
         ask(&IslandActions::settings, [](auto& h) { h.openRecordingFolderSettings(); }),
         settingsWindow, "1"},
        {"settings().openRecordingPrivacy",
         ask(&IslandActions::settings, [](auto& h) { h.openRecordingPrivacy(); }), pane,
         R::pane(SystemSettingsPane::screenCapturePrivacy)},
        {"tools().pickColor", ask(&IslandActions::tools, [](auto& h) { h.pickColor(); }),
         [](R& r) { return std::to_string(r.sims.colorPicker.picks); }, "1"},
        {"captures().dismissColor",
         ask(&IslandActions::captures, [](auto& h) { h.dismissColor(); }),
         [](R& r) { return std::to_string(r.sims.colorPicker.preview.get().has_value()); }, "0"},
        {"captures().showColorsPage",
         ask(&IslandActions::captures, [](auto& h) { h.showColorsPage(); }), page, "colors"},
        {"assistant().dictation",
         ask(&IslandActions::assistant,
             [](auto& h) { h.dictation(IslandDictationAction::toggle); }),
         outside, "beginPlainDictation"},
        {"assistant().assistant",
         ask(&IslandActions::assistant,
             [](auto& h) { h.assistant({IslandAssistantAction::Kind::togglePanel}); }),
         [](R& r) { return std::to_string(r.sims.assistantPanel.shows); }, "1"},
        {"assistant().microphone",
         ask(&IslandActions::assistant,
             [](auto& h) { h.microphone({IslandMicrophoneAction::Kind::toggleMute}); }),
         [](R& r) { return lastCall(r.sims.microphone.calls); }, "mute"},
        {"meetings().meeting",
         ask(&IslandActions::meetings,
             [](auto& h) { h.meeting({IslandMeetingAction::Kind::dismissSoon}); }),
         [](R& r) { return std::to_string(r.sims.meetingSoon.dismissals); }, "1"},
        {"remindersPage().connect",
         ask(&IslandActions::remindersPage, [](auto& h) { h.connect(); }),
         [](R& r) {
             r.scheduler.runPending();
             return std::to_string(r.sims.remindersHarness.store.fetches);
         },
         "1"},
        {"settings().openRemindersPrivacy",
         ask(&IslandActions::settings, [](auto& h) { h.openRemindersPrivacy(); }), pane,
         R::pane(SystemSettingsPane::remindersPrivacy)},
        {"settings().openRemindersApp",
         ask(&IslandActions::settings, [](auto& h) { h.openRemindersApp(); }),
         [](R& r) { return count(r.remindersApp); }, "1"},
        {"remindersPage().dictate",
         ask(&IslandActions::remindersPage, [](auto& h) { h.dictate(); }),
         [](R& r) {
             r.scheduler.advanceBy(IslandRemindersPageActions::kDictateDelay);
             return std::to_string(r.model.reminders().focusRequest.get()) + " " +
                    std::to_string(r.dictationToggles);
         },
         "1 1"},
        {"reminderAnswers().answerReminder",
         ask(&IslandActions::reminderAnswers,
             [](auto& h) { h.answerReminder({IslandReminderAnswer::Dismiss{}}); }),
         [](R& r) { return count(r.sims.reminders.alerting.get()); }, "0"},
        {"notices().handle",
         ask(&IslandActions::notices,
             [](auto& h) { h.handle({IslandNoticeAction::TurnDisplayOn{2}}); }),
         [](R& r) { return lastCall(r.notified); }, "turnDisplayOn"},
        {"strip().appsDragging", ask(&IslandActions::strip, [](auto& h) { h.appsDragging(true); }),
         drag, "dragging on"},
        {"strip().moveIsland", ask(&IslandActions::strip, [](auto& h) { h.moveIsland(); }),
         [](R& r) { return std::to_string(r.stripStage.isMovingIsland); }, "1"},
    };
}

TEST(MakeIslandActionsTest, EveryRequestReachesItsComponent) {
    for (const Row& row : everyRequest()) {
        SCOPED_TRACE(row.field);
        ActionsRig rig;
        const IslandActions actions = makeIslandActions(rig.sources, rig.alive);
        row.call(actions);
        EXPECT_EQ(row.probe(rig), row.expected);
    }
}

TEST(MakeIslandActionsTest, NoRequestActsOnceTheControllerIsGone) {
    for (const Row& row : everyRequest()) {
        SCOPED_TRACE(row.field);
        ActionsRig rig;
        const IslandActions actions = makeIslandActions(rig.sources, rig.alive);
        const std::string before = row.probe(rig);
        rig.alive.reset();
        row.call(actions);
        EXPECT_EQ(row.probe(rig), before);
    }
}

TEST(MakeIslandActionsTest, HandlersAreTheComponentsWhileTheControllerLives) {
    ActionsRig rig;
    const IslandActions actions = makeIslandActions(rig.sources, rig.alive);
    EXPECT_EQ(actions.settings(), &rig.links);
    EXPECT_EQ(actions.tools(), &rig.tools);
    EXPECT_EQ(actions.strip(), &rig.strip);
    EXPECT_EQ(actions.assistant(), &rig.assistantActions);
    EXPECT_EQ(actions.clips(), &rig.clips);
    EXPECT_EQ(actions.downloads(), &rig.downloadActions);
    EXPECT_EQ(actions.displays(), &rig.displayActions);
    EXPECT_EQ(actions.wallpaper(), &rig.wallpaperActions);
    EXPECT_EQ(actions.captures(), &rig.captures);
    EXPECT_EQ(actions.drag(), &rig.dragOut);
    EXPECT_EQ(actions.meetings(), &rig.meetingActions);
    EXPECT_EQ(actions.remindersPage(), &rig.remindersPage);
    EXPECT_EQ(actions.reminderAnswers(), &rig.reminderNotices);
    EXPECT_EQ(actions.notices(), &rig.notices);
    const IslandActions kept = actions;
    rig.alive.reset();
    for (const IslandActions* record : {&actions, &kept}) {
        EXPECT_EQ(record->settings(), nullptr);
        EXPECT_EQ(record->tools(), nullptr);
        EXPECT_EQ(record->strip(), nullptr);
        EXPECT_EQ(record->assistant(), nullptr);
        EXPECT_EQ(record->clips(), nullptr);
        EXPECT_EQ(record->downloads(), nullptr);
        EXPECT_EQ(record->displays(), nullptr);
        EXPECT_EQ(record->wallpaper(), nullptr);
        EXPECT_EQ(record->captures(), nullptr);
        EXPECT_EQ(record->drag(), nullptr);
        EXPECT_EQ(record->meetings(), nullptr);
        EXPECT_EQ(record->remindersPage(), nullptr);
        EXPECT_EQ(record->reminderAnswers(), nullptr);
        EXPECT_EQ(record->notices(), nullptr);
    }
    // A record made without a controller has no handlers.
    EXPECT_EQ(IslandActions{}.tools(), nullptr);
}

}  // namespace
}  // namespace korvane
