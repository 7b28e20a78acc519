#pragma once

// IslandNotificationsWidgetModel: the Notifications widget on Home over the notifications mirror:
// the unread notifications and their applications (island_notifications_widget_face.h), drawn
// again whenever the service publishes its history. It changes nothing and has no button. Main
// thread; the service outlives it.

#include <functional>
#include <string>

#include "core/observable.h"
#include "island/views/home/widgets/island_widget_face_model.h"

namespace korvane {

class AppNotificationService;

class IslandNotificationsWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

public:
    using IconOf = std::function<std::string(const std::string& appLocation)>;

    // `iconOf`: an application's icon file for its location; empty: no icons.
    IslandNotificationsWidgetModel(AppNotificationService& notifications,
                                   IconOf iconOf,
                                   QObject* parent = nullptr);
    ~IslandNotificationsWidgetModel() override;

private:
    void redraw();

    AppNotificationService& notifications_;
    IconOf iconOf_;
    Subscription watch_;
};

}  // namespace korvane
