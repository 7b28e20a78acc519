#pragma once

// IslandStopwatchWidgetModel: the Stopwatch widget on Home over the stopwatch service. While the
// stopwatch runs it redraws once a second on the service's tick anchor, so that each redraw falls
// where the shown second changes; off or paused nothing ticks. Its button presses the stopwatch
// tool (start, pause, resume) and its accessory resets the stopwatch, both through the island's
// actions. Main thread; the scheduler, service and actions outlive it.

#include "core/observable.h"
#include "core/scheduling/second_ticks.h"
#include "island/views/home/widgets/island_widget_face_model.h"

namespace korvane {

class IslandActionsObject;
class Scheduler;
class StopwatchService;

class IslandStopwatchWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

public:
    IslandStopwatchWidgetModel(Scheduler& scheduler, StopwatchService& stopwatch,
                               IslandActionsObject& actions, QObject* parent = nullptr);
    ~IslandStopwatchWidgetModel() override;

    void pressButton() override;
    void pressAccessory() override;

private:
    void redraw();
    void followAnchor();

    Scheduler& scheduler_;
    StopwatchService& stopwatch_;
    IslandActionsObject& actions_;
    SecondTicks ticks_{scheduler_};
    std::vector<Subscription> watches_;
};

}  // namespace korvane
