#include "island/views/stopwatch/island_stopwatch_view_model.h"

#include <chrono>
#include <cmath>

#include "core/format/format_locale.h"
#include "core/scheduling/scheduler.h"
#include "island/island_model.h"
#include "island/layout/buttons/island_assistant_button_press.h"
#include "island/views/island_actions_object.h"
#include "tools/stopwatch/stopwatch_service.h"

namespace korvane {
namespace {

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

}  // namespace

IslandStopwatchViewModel::IslandStopwatchViewModel(IslandModel& model, StopwatchService& stopwatch,
                                                   IslandActionsObject& actions, QObject* parent)
    : QObject(parent),
      model_(model),
      stopwatch_(stopwatch),
      actions_(actions),
      press_(std::make_unique<IslandAssistantButtonPress>(
          model.scheduler(), [this] { reset(); },
          [this] { actions_.press(QStringLiteral("stopwatch")); })),
      ticks_(model.scheduler()) {
    watches_.push_back(stopwatch_.stopwatch.subscribe([this](const Stopwatch&) { redraw(); }));
    watches_.push_back(stopwatch_.tickAnchor.subscribe([this](const auto&) { followAnchor(); }));
    followAnchor();
}

IslandStopwatchViewModel::~IslandStopwatchViewModel() = default;

void IslandStopwatchViewModel::redraw() {
    IslandStopwatchButtonLook look = islandStopwatchButtonLook(
        stopwatch_.stopwatch.get(), stopwatch_.elapsed(), userFormatLocale());
    if (look == look_)
        return;
    look_ = std::move(look);
    emit lookChanged();
}

void IslandStopwatchViewModel::followAnchor() {
    ticks_.follow(stopwatch_.tickAnchor.get(), [this] { redraw(); });
}

IslandStopwatchViewModel::Standing IslandStopwatchViewModel::standing() const {
    switch (look_.standing) {
        case Stopwatch::Standing::off:
            return Off;
        case Stopwatch::Standing::paused:
            return Paused;
        case Stopwatch::Standing::running:
            return Running;
    }
    return Off;
}

QString IslandStopwatchViewModel::symbol() const {
    return text(look_.symbol);
}

QString IslandStopwatchViewModel::timeText() const {
    return text(look_.timeText);
}

QString IslandStopwatchViewModel::help() const {
    return text(look_.help);
}

QString IslandStopwatchViewModel::accessibilityValue() const {
    return text(look_.accessibilityValue);
}

double IslandStopwatchViewModel::stripSymbolSize(double height) const {
    return islandStopwatchStripSymbolSize(height);
}

void IslandStopwatchViewModel::pressed(double x, double y) {
    press_->pressed({x, y});
}

void IslandStopwatchViewModel::moved(double x, double y) {
    press_->moved({x, y});
}

void IslandStopwatchViewModel::released() {
    press_->released();
}

void IslandStopwatchViewModel::clicked() {
    press_->clicked();
}

void IslandStopwatchViewModel::reset() {
    actions_.resetStopwatch();
}

}  // namespace korvane

#include "moc_island_stopwatch_view_model.cpp"
