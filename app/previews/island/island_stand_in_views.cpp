#include "app/previews/island/island_stand_in_views.h"

#include <QObject>
#include <chrono>
#include <memory>
#include <optional>

#include "app/previews/island/downloads/preview_downloads.h"
#include "app/previews/island/island_view_pictures.h"
#include "app/previews/island/picture_recording_service.h"
#include "app/previews/island/picture_screenshot_service.h"
#include "app/previews/island/picture_timer_service.h"
#include "assistant/coordinator/island_assistant_glance.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/time/iso8601.h"
#include "island/presentation/island_display.h"
#include "island/strip/island_activity.h"
#include "island/views/shell/stand_in/island_stand_in_ridud_view_model.h"
#include "meetings/services/meeting_soon_service.h"
#include "tools/stopwatch/stopwatch_service.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;

// The services of one picture, standing still at one moment: what they show is set once, and
// they act on nothing.
class StandInStopwatch final : public StopwatchService {
public:
    void toggle() override {}
    void refreshTickAnchor() override {}
    double tick() const override { return kTick; }

    static constexpr double kTick = 1000;
};

class StandInMeetingSoon final : public MeetingSoonService {
public:
    void dismissCurrent() override {}
    void setEnabled(bool) override {}
};

class StandInAssistantGlance final : public IslandAssistantGlance {
public:
    void startObserving() override {}
};

// The clock and the services of one picture, living as long as its view model (their child).
class StandInPicture : public QObject {
public:
    explicit StandInPicture(WallTime at) : clock(at), timer(at) {}

    ManualScheduler clock;
    StandInStopwatch stopwatch;
    PictureTimerService timer;
    PictureScreenshotService screenshot;
    PreviewDownloads downloads;
    PictureRecordingService recorder;
    StandInMeetingSoon meetings;
    StandInAssistantGlance assistant;
};

enum class Carried { timer, stopwatch, screenshot, download, recording, meetingSoon, assistant };

struct CarriedShown {
    const char* name;
    Carried carried;
};

// The drawn ridud at the top of a plain 1440 x 900 display, folded, carrying one strip of its
// own over the services of the picture.
std::unique_ptr<QObject> carryingStandIn(Carried carried) {
    // An even number of seconds since 2001, so that blinking dots show bright.
    auto picture = std::make_unique<StandInPicture>(*parseIso8601("2026-06-11T09:30:00Z"));
    const WallTime now = picture->clock.now();
    IslandActivity activity;
    switch (carried) {
        case Carried::timer:
            picture->timer.countdown.set(Countdown{300, 300, Countdown::Running{now + 125s}});
            activity.timer = TimerStanding::running;
            break;
        case Carried::stopwatch:
            picture->stopwatch.stopwatch.set(Stopwatch{}.toggled(StandInStopwatch::kTick - 83));
            activity.stopwatchRunning = true;
            break;
        case Carried::screenshot:
            picture->screenshot.stripState.set(ScreenshotStripState{now + 3s});
            activity.screenshotStrip = true;
            break;
        case Carried::download:
            picture->downloads.activity.set(
                DownloadActivity{.count = 1, .fraction = 0.4, .completed = 1'600'000});
            activity.downloadOnRidud = true;
            break;
        case Carried::recording: {
            ScreenRecordingService::Status status;
            status.kind = ScreenRecordingService::Status::Kind::recording;
            status.clock.runningSince = now;
            status.clock.banked = 42;
            status.target = ScreenRecordingTarget{ScreenRecordingTarget::Screen{1}};
            picture->recorder.status.set(status);
            activity.recordingStrip = true;
            break;
        }
        case Carried::meetingSoon: {
            CalendarEvent event;
            event.title = "Weekly design review";
            event.start = now + 241s;
            event.end = event.start + 30min;
            picture->meetings.event.set(event);
            activity.meetingSoonEnabled = activity.meetingSoonEvent = true;
            break;
        }
        case Carried::assistant:
            picture->assistant.modes.set({AssistantMode::liveAnswers});
            picture->assistant.startedAt.set(now - 125s);
            picture->assistant.isMicMuted.set(false);
            activity.assistantEnabled = activity.assistantListening = true;
            break;
    }

    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    display.standInRidud =
        Rect{720 - kDefaultStandInRidudSize.width / 2, 900 - kDefaultStandInRidudSize.height,
             kDefaultStandInRidudSize.width, kDefaultStandInRidudSize.height};
    auto viewModel = std::make_unique<IslandStandInRidudViewModel>(
        IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true),
        IslandStandInRidudViewModel::Activity{[activity] { return activity; }, {}});
    StandInPicture& p = *picture;
    switch (carried) {
        case Carried::timer:
            viewModel->carryTimer(p.timer, p.clock);
            break;
        case Carried::stopwatch:
            viewModel->carryStopwatch(p.stopwatch, p.clock);
            break;
        case Carried::screenshot:
            viewModel->carryScreenshot(p.screenshot, p.clock);
            break;
        case Carried::download:
            viewModel->carryDownloads(p.downloads);
            break;
        case Carried::recording:
            viewModel->carryRecording(p.recorder, p.clock, true);
            break;
        case Carried::meetingSoon:
            viewModel->carryMeetingSoon(p.meetings, p.clock, true);
            break;
        case Carried::assistant:
            viewModel->carryAssistant(p.assistant, p.clock, true);
            break;
    }
    picture.release()->setParent(viewModel.get());
    return viewModel;
}

}  // namespace

void registerIslandStandInViews(ViewRegistry& registry) {
    const CarriedShown shown[] = {
        {"IslandStandInRidudView-ridud-timer", Carried::timer},
        {"IslandStandInRidudView-ridud-stopwatch", Carried::stopwatch},
        {"IslandStandInRidudView-ridud-screenshot", Carried::screenshot},
        {"IslandStandInRidudView-ridud-download", Carried::download},
        {"IslandStandInRidudView-ridud-recording", Carried::recording},
        {"IslandStandInRidudView-ridud-meetingSoon", Carried::meetingSoon},
        {"IslandStandInRidudView-ridud-assistant", Carried::assistant},
    };
    for (const CarriedShown& item : shown) {
        addIslandView(
            registry,
            {item.name,
             islandViewSource("IslandStandInRidudView.qml"),
             [carried = item.carried](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
                 return carryingStandIn(carried);
             },
             {}});
    }
}

}  // namespace korvane::app
