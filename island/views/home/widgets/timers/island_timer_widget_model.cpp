#include "island/views/home/widgets/timers/island_timer_widget_model.h"

#include <chrono>
#include <cmath>

#include "core/format/format_locale.h"
#include "core/scheduling/scheduler.h"
#include "island/home/widgets/timers/island_timer_widget_face.h"
#include "island/timer/island_timer_lengths.h"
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
    watches_.push_back(timer_.countdown.subscribe([this](const auto&) {
        redraw();
        emit chipsChanged();
    }));
    watches_.push_back(timer_.lastLength.subscribe(follow));
    watches_.push_back(timer_.tickAnchor.subscribe([this](const auto&) { followAnchor(); }));
    followAnchor();
}

IslandTimerWidgetModel::~IslandTimerWidgetModel() = default;

void IslandTimerWidgetModel::redraw() {
    show(islandTimerWidgetFace(timer_.countdown.get(), timer_.lastLength.get(),
                               scheduler_.clock().now(), userFormatLocale()));
}

void IslandTimerWidgetModel::followAnchor() {
    ticks_.follow(timer_.tickAnchor.get(), [this] { redraw(); });
}

void IslandTimerWidgetModel::pressButton() {
    actions_.press(QStringLiteral("timer"));
}

QVariantList IslandTimerWidgetModel::chips() const {
    // The page's first row of quick lengths is the widget's presets, lit the same way.
    const auto rows = islandTimerChipRows(timer_.countdown.get(), {}, userFormatLocale());
    QVariantList chips;
    if (rows.empty())
        return chips;
    for (const IslandTimerChip& chip : rows.front()) {
        chips.append(QVariantMap{
            {QStringLiteral("seconds"), chip.seconds},
            {QStringLiteral("label"), QString::fromStdString(chip.label)},
            {QStringLiteral("help"), QString::fromStdString(chip.help)},
            {QStringLiteral("current"), chip.current},
        });
    }
    return chips;
}

void IslandTimerWidgetModel::startLength(double seconds) {
    actions_.startTimer(seconds);
}

}  // namespace korvane

#include "moc_island_timer_widget_model.cpp"
