#pragma once

// IslandTimedSessionWidgetModel: the Keep Awake or Lock Keyboard widget on Home over its tool's
// service: its face redraws on every change the service publishes and, while a session with an
// end runs, once a second, so that the time left counts down; without one nothing ticks. Its
// button presses the tool (start or end the session) through the island's actions. Made by
// keepAwake() or keyboardLock(). Main thread; the scheduler, service and actions outlive it.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/time/clock.h"
#include "core/observable.h"
#include "island/views/home/widgets/island_widget_face_model.h"

namespace korvane {

class IslandActionsObject;
class KeepAwakeService;
class KeyboardLockService;
class Scheduler;

class IslandTimedSessionWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

public:
    static std::unique_ptr<IslandTimedSessionWidgetModel> keepAwake(Scheduler& scheduler,
                                                                    KeepAwakeService& service,
                                                                    IslandActionsObject& actions);
    static std::unique_ptr<IslandTimedSessionWidgetModel> keyboardLock(
        Scheduler& scheduler, KeyboardLockService& service, IslandActionsObject& actions);
    ~IslandTimedSessionWidgetModel() override;

    void pressButton() override;

private:
    struct Reading {
        // The face at a moment.
        std::function<IslandWidgetFace(WallTime)> faceAt;
        // Whether a session with an end runs.
        std::function<bool()> counts;
    };
    IslandTimedSessionWidgetModel(IslandWidget widget, Scheduler& scheduler,
                                  IslandActionsObject& actions, Reading reading);
    void follow(std::vector<Subscription> watches);
    void redraw();

    Scheduler& scheduler_;
    IslandActionsObject& actions_;
    Reading reading_;
    Subscription ticks_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
