#include "island/views/home/island_stopwatch_widget_model.h"

#include <QLocale>
#include <chrono>
#include <cmath>

#include "core/scheduler.h"
#include "island/home/island_stopwatch_widget_face.h"
#include "island/views/island_actions_object.h"
#include "tools/stopwatch/stopwatch_service.h"

namespace korvane {

IslandStopwatchWidgetModel::IslandStopwatchWidgetModel(Scheduler& scheduler,
                                                       StopwatchService& stopwatch,
                                                       IslandActionsObject& actions,
                                                       QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::stopwatch, parent),
      scheduler_(scheduler),
      stopwatch_(stopwatch),
      actions_(actions) {
    watches_.push_back(stopwatch_.stopwatch.subscribe([this](const Stopwatch&) { redraw(); }));
    watches_.push_back(stopwatch_.tickAnchor.subscribe([this](const auto&) { followAnchor(); }));
    followAnchor();
}

IslandStopwatchWidgetModel::~IslandStopwatchWidgetModel() = default;

void IslandStopwatchWidgetModel::redraw() {
    show(islandStopwatchWidgetFace(stopwatch_.stopwatch.get(), stopwatch_.elapsed(),
                                   QLocale().name().toStdString()));
}

void IslandStopwatchWidgetModel::followAnchor() {
    firstTick_.reset();
    ticks_.reset();
    redraw();
    const std::optional<WallTime> anchor = stopwatch_.tickAnchor.get();
    if (!anchor)
        return;
    // The next whole second after the anchor, then every second.
    const double since = std::chrono::duration<double>(scheduler_.clock().now() - *anchor).count();
    const double wait = std::ceil(std::max(since, 0.0) + 1e-6) - since;
    firstTick_ = scheduler_.after(seconds(wait), [this] {
        redraw();
        ticks_ = scheduler_.every(std::chrono::seconds(1), [this] { redraw(); });
    });
}

void IslandStopwatchWidgetModel::pressButton() {
    actions_.press(QStringLiteral("stopwatch"));
}

void IslandStopwatchWidgetModel::pressAccessory() {
    actions_.resetStopwatch();
}

}  // namespace korvane
