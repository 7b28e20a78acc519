#pragma once

// IslandScreenRecordingWidgetModel: the Screen Recording widget on Home over the recording
// service: the face of island/home/widgets/capture/island_capture_widget_faces.h, redrawn on each change of the
// status, four times a second while a recording counts down, and once a second while one runs,
// each time just after the recorded time passes a whole second. Its button presses the recording
// tool through the island's actions: the area selector, the countdown cancelled, or the recording
// stopped and saved. Main thread; the service, actions and scheduler outlive it.

#include <vector>

#include "core/observable.h"
#include "core/scheduling/second_ticks.h"
#include "island/views/home/widgets/island_widget_face_model.h"

namespace korvane {

class IslandActionsObject;
class Scheduler;
class ScreenRecordingService;

class IslandScreenRecordingWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

public:
    IslandScreenRecordingWidgetModel(ScreenRecordingService& recorder,
                                     IslandActionsObject& actions, Scheduler& scheduler,
                                     QObject* parent = nullptr);
    ~IslandScreenRecordingWidgetModel() override;

    void pressButton() override;

private:
    void redraw();
    void follow();

    ScreenRecordingService& recorder_;
    IslandActionsObject& actions_;
    Scheduler& scheduler_;
    SecondTicks clockTicks_{scheduler_};
    Subscription countdownTicks_;
    Subscription watch_;
};

}  // namespace korvane
