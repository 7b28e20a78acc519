#include "island/views/home/island_timer_widget_model.h"

#include <QLocale>
#include <chrono>
#include <cmath>

#include "core/scheduler.h"
#include "island/home/island_timer_widget_face.h"
#include "island/views/island_actions_object.h"
#include "tools/timer/timer_service.h"

namespace korvane {

IslandTimerWidgetModel::IslandTimerWidgetModel(Scheduler& scheduler, TimerService& timer,
                                               IslandActionsObject& actions, QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::timer, parent),
      scheduler_(scheduler),
      timer_(timer),
      actions_(actions) {
    auto follow = [this](const auto&) { redraw(); };
    watches_.push_back(timer_.countdown.subscribe(follow));
    watches_.push_back(timer_.lastLength.subscribe(follow));
    watches_.push_back(timer_.tickAnchor.subscribe([this](const auto&) { followAnchor(); }));
    followAnchor();
}

IslandTimerWidgetModel::~IslandTimerWidgetModel() = default;

void IslandTimerWidgetModel::redraw() {
    show(islandTimerWidgetFace(timer_.countdown.get(), timer_.lastLength.get(),
                               scheduler_.clock().now(), QLocale().name().toStdString()));
}

void IslandTimerWidgetModel::followAnchor() {
    firstTick_.reset();
    ticks_.reset();
    redraw();
    const std::optional<WallTime> anchor = timer_.tickAnchor.get();
    if (!anchor)
        return;
    const double since = std::chrono::duration<double>(scheduler_.clock().now() - *anchor).count();
    const double wait = std::ceil(std::max(since, 0.0) + 1e-6) - since;
    firstTick_ = scheduler_.after(seconds(wait), [this] {
        redraw();
        ticks_ = scheduler_.every(std::chrono::seconds(1), [this] { redraw(); });
    });
}

void IslandTimerWidgetModel::pressButton() {
    actions_.press(QStringLiteral("timer"));
}

}  // namespace korvane
