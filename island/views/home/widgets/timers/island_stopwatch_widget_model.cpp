#include "island/views/home/widgets/timers/island_stopwatch_widget_model.h"

#include <chrono>
#include <cmath>

#include "core/format/format_locale.h"
#include "core/scheduling/scheduler.h"
#include "island/home/widgets/timers/island_stopwatch_widget_face.h"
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
                                   userFormatLocale()));
}

void IslandStopwatchWidgetModel::followAnchor() {
    ticks_.follow(stopwatch_.tickAnchor.get(), [this] { redraw(); });
}

void IslandStopwatchWidgetModel::pressButton() {
    actions_.press(QStringLiteral("stopwatch"));
}

void IslandStopwatchWidgetModel::pressAccessory() {
    actions_.resetStopwatch();
}

}  // namespace korvane

#include "moc_island_stopwatch_widget_model.cpp"
