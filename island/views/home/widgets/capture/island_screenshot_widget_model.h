#pragma once

// IslandScreenshotWidgetModel: the Screenshot widget on Home over the screenshot service: the
// face of island/home/widgets/capture/island_capture_widget_faces.h, redrawn on each change of the status or the
// shelf, four times a second while a delayed capture counts down. It reads the newest shot's
// thumbnail once per shot and revision (drawing only looks in the service's cache). Its button
// presses the screenshot tool through the island's actions: an area capture, or the countdown
// cancelled. Main thread; the service, settings, actions and scheduler outlive it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"
#include "island/views/home/widgets/island_widget_face_model.h"

namespace korvane {

class AppSettings;
class IslandActionsObject;
class Scheduler;
class ScreenshotService;

class IslandScreenshotWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

public:
    IslandScreenshotWidgetModel(ScreenshotService& screenshots, const AppSettings* settings,
                                IslandActionsObject& actions, Scheduler& scheduler,
                                QObject* parent = nullptr);
    ~IslandScreenshotWidgetModel() override;

    void pressButton() override;

private:
    void redraw();
    void follow();

    ScreenshotService& screenshots_;
    const AppSettings* settings_;
    IslandActionsObject& actions_;
    Scheduler& scheduler_;
    // The shot and revision whose thumbnail was asked for ("<id>-<revision>").
    std::string thumbnailKey_;
    Subscription countdownTicks_;
    std::vector<Subscription> watches_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
