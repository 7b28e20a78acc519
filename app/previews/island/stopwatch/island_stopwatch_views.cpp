#include "app/previews/island/stopwatch/island_stopwatch_views.h"

#include <QUrl>
#include <chrono>

#include "app/previews/island/island_view_pictures.h"
#include "core/time/iso8601.h"
#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/views/shell/island_view_model.h"
#include "platform/platform_ports.h"
#include "tools/stopwatch/stopwatch_service.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;

// A stopwatch that stands still for its picture: its tick never moves.
class PictureStopwatch final : public StopwatchService {
public:
    void toggle() override {}
    void refreshTickAnchor() override {}
    double tick() const override { return kTick; }

    static constexpr double kTick = 1000;
};

// The clock and the stopwatch of one picture, living as long as its view model (their child).
class StopwatchPicture : public QObject {
public:
    explicit StopwatchPicture(WallTime at) : clock(at) {}

    ManualScheduler clock;
    PictureStopwatch stopwatch;
};

struct StopwatchShown {
    const char* name;
    Stopwatch::Standing standing;
    IslandPresentation presentation;
};

std::unique_ptr<QObject> stopwatchIsland(const StopwatchShown& shown) {
    const WallTime now = *parseIso8601("2026-06-11T09:30:00Z");
    auto picture = std::make_unique<StopwatchPicture>(now);
    switch (shown.standing) {
        case Stopwatch::Standing::off:
            break;
        case Stopwatch::Standing::running:
            picture->stopwatch.stopwatch.set(Stopwatch{0, PictureStopwatch::kTick - 65});
            break;
        case Stopwatch::Standing::paused:
            picture->stopwatch.stopwatch.set(Stopwatch{3725.4, std::nullopt});
            break;
    }
    auto model =
        std::make_unique<IslandModel>(pictureIslandMetrics(IslandEdge::top), picture->clock);
    auto viewModel = std::make_unique<IslandViewModel>(
        *model, IslandViewParts{.stopwatch = &picture->stopwatch});
    IslandActivity activity;
    activity.ridudCarries = true;
    activity.stopwatchRunning = shown.standing == Stopwatch::Standing::running;
    activity.stopwatchBanked = shown.standing == Stopwatch::Standing::paused;
    viewModel->setActivity(activity);
    model->presentation.set(shown.presentation);
    viewModel->keepModel(std::move(model));
    picture.release()->setParent(viewModel.get());
    return viewModel;
}

}  // namespace

void registerIslandStopwatchViews(ViewRegistry& registry) {
    using enum Stopwatch::Standing;
    const StopwatchShown shown[] = {
        {"IslandStopwatchButton-off", off, IslandPresentation::expanded},
        {"IslandStopwatchButton-running", running, IslandPresentation::expanded},
        {"IslandStopwatchButton-paused", paused, IslandPresentation::expanded},
        {"IslandStopwatchStrip-running", running, IslandPresentation::compact},
        {"IslandStopwatchStrip-paused", paused, IslandPresentation::compact},
    };
    for (const StopwatchShown& item : shown) {
        const Result<void> added =
            registry.add({item.name,
                          QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandView.qml")),
                          [item](const platform::PlatformPorts&) { return stopwatchIsland(item); },
                          {},
                          600ms});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app
