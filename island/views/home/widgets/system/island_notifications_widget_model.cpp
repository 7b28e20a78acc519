#include "island/views/home/widgets/system/island_notifications_widget_model.h"

#include <utility>

#include "core/format/format_locale.h"
#include "island/home/widgets/system/island_notifications_widget_face.h"
#include "tools/app_notification_service.h"

namespace korvane {

IslandNotificationsWidgetModel::IslandNotificationsWidgetModel(
    AppNotificationService& notifications, IconOf iconOf,
    QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::notifications, parent),
      notifications_(notifications),
      iconOf_(std::move(iconOf)) {
    watch_ = notifications_.history.subscribe([this](const auto&) { redraw(); });
    redraw();
}

IslandNotificationsWidgetModel::~IslandNotificationsWidgetModel() = default;

void IslandNotificationsWidgetModel::redraw() {
    show(islandNotificationsWidgetFace(notifications_.history.get(), userFormatLocale(), iconOf_));
}

}  // namespace korvane

#include "moc_island_notifications_widget_model.cpp"
