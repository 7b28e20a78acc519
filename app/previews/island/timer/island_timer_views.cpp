#include "app/previews/island/timer/island_timer_views.h"

#include <QUrl>
#include <chrono>

#include "app/previews/island/island_view_pictures.h"
#include "app/previews/island/picture_timer_service.h"
#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/time/iso8601.h"
#include "island/island_model.h"
#include "island/views/shell/island_view_model.h"
#include "platform/platform_ports.h"
#include "platform/sim/input/calculator_keyboard_capturing_sim.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;

// The clock, the timer and the keyboard a wheel's number is typed with, of one picture, living as
// long as its view model (their child).
class TimerPicture : public QObject {
public:
    explicit TimerPicture(WallTime at) : clock(at), timer(at) {}

    ManualScheduler clock;
    PictureTimerService timer;
    platform::CalculatorKeyboardCapturingSim keyboard;
};

enum class Shown { off, running, longRunning, paused, finished };

struct TimerShown {
    const char* name;
    Shown shown;
    IslandPresentation presentation;
    IslandTab page;
};

std::unique_ptr<QObject> timerIsland(const TimerShown& item) {
    const WallTime now = *parseIso8601("2026-06-11T09:30:00Z");
    auto picture = std::make_unique<TimerPicture>(now);
    PictureTimerService& timer = picture->timer;
    timer.recents.set({420, 90});
    switch (item.shown) {
        case Shown::off:
            break;
        case Shown::running:
            timer.countdown.set(Countdown{300, 300, Countdown::Running{now + 125s}});
            break;
        case Shown::longRunning:
            timer.countdown.set(Countdown{5400, 5400, Countdown::Running{now + 4000s}});
            break;
        case Shown::paused:
            timer.countdown.set(Countdown{600, 660, Countdown::Paused{245}});
            break;
        case Shown::finished:
            timer.countdown.set(Countdown{300, 360, Countdown::Finished{now - 20s}});
            timer.isRinging.set(true);
            break;
    }
    auto model =
        std::make_unique<IslandModel>(pictureIslandMetrics(IslandEdge::top), picture->clock);
    model->show(item.page);
    auto viewModel = std::make_unique<IslandViewModel>(
        *model, IslandViewParts{.timer = &picture->timer, .timerKeyboard = &picture->keyboard});
    IslandActivity activity;
    activity.ridudCarries = true;
    activity.timer = timer.standing();
    viewModel->setActivity(activity);
    model->presentation.set(item.presentation);
    viewModel->keepModel(std::move(model));
    picture.release()->setParent(viewModel.get());
    return viewModel;
}

}  // namespace

void registerIslandTimerViews(ViewRegistry& registry) {
    using enum IslandPresentation;
    const TimerShown shown[] = {
        {"IslandTimerPage-idle", Shown::off, expanded, IslandTab::timer},
        {"IslandTimerPage-running", Shown::longRunning, expanded, IslandTab::timer},
        {"IslandTimerPage-paused", Shown::paused, expanded, IslandTab::timer},
        {"IslandTimerPage-finished", Shown::finished, expanded, IslandTab::timer},
        {"IslandTimerButton-off", Shown::off, expanded, IslandTab::home},
        {"IslandTimerButton-running", Shown::running, expanded, IslandTab::home},
        {"IslandTimerButton-paused", Shown::paused, expanded, IslandTab::home},
        {"IslandTimerStrip-running", Shown::running, compact, IslandTab::home},
        {"IslandTimerStrip-paused", Shown::paused, compact, IslandTab::home},
        {"IslandTimerAlertPeek", Shown::finished, peek, IslandTab::home},
        {"IslandTimerAlertCard", Shown::finished, expanded, IslandTab::clipboard},
    };
    for (const TimerShown& item : shown) {
        const Result<void> added =
            registry.add({item.name,
                          QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandView.qml")),
                          [item](const platform::PlatformPorts&) { return timerIsland(item); },
                          {},
                          800ms});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app
