#pragma once

// IslandTimerWidgetModel: the Timer widget on Home over the timer service, at its small size (a
// medium Timer tile shows the same face). While a countdown runs it redraws once a second on the
// service's tick anchor; otherwise on each change the service publishes. Its button presses the
// timer tool (start the last length, pause, resume, stop) through the island's actions. Main
// thread; the scheduler, service and actions outlive it.

#include "core/observable.h"
#include "core/scheduling/second_ticks.h"
#include "island/views/home/widgets/island_widget_face_model.h"

namespace korvane {

class IslandActionsObject;
class Scheduler;
class TimerService;

class IslandTimerWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

public:
    IslandTimerWidgetModel(Scheduler& scheduler, TimerService& timer, IslandActionsObject& actions,
                           QObject* parent = nullptr);
    ~IslandTimerWidgetModel() override;

    void pressButton() override;

private:
    void redraw();
    void followAnchor();

    Scheduler& scheduler_;
    TimerService& timer_;
    IslandActionsObject& actions_;
    SecondTicks ticks_{scheduler_};
    std::vector<Subscription> watches_;
};

}  // namespace korvane
