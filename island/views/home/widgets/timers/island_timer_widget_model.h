#pragma once

// IslandTimerWidgetModel: the Timer widget on Home over the timer service. While a countdown runs
// it redraws once a second on the service's tick anchor; otherwise on each change the service
// publishes. Its button presses the timer tool (start the last length, pause, resume, stop)
// through the island's actions. The medium tile adds a row of preset lengths (1, 3, 5 and 10
// minutes), the one of the countdown's asked length lit, each of which starts a new countdown of
// its length. Main thread; the scheduler, service and actions outlive it.

#include <QVariantList>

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
    // One map per preset chip of the medium tile: seconds, label, help, current.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY chipsChanged)

public:
    IslandTimerWidgetModel(Scheduler& scheduler, TimerService& timer, IslandActionsObject& actions,
                           QObject* parent = nullptr);
    ~IslandTimerWidgetModel() override;

    void pressButton() override;
    QVariantList chips() const;
    // A chip's click: a new countdown of `seconds`, as the island's timer actions start one.
    Q_INVOKABLE void startLength(double seconds);

signals:
    void chipsChanged();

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
