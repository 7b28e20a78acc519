#include "island/views/notifications/island_notifications_look.h"

namespace korvane {

IslandNotificationsLook::IslandNotificationsLook(QObject* parent)
    : QObject(parent),
      unreadBlue_(QColor::fromRgbF(0.25f, 0.60f, 1.00f)),
      badgeRed_(QColor::fromRgbF(1.00f, 0.27f, 0.23f)),
      clearAllRed_(QColor::fromRgbF(1.00f, 0.23f, 0.19f, 0.85f)),
      selectedFill_(QColor::fromRgbF(1, 1, 1, 0.12f)),
      rowHoverFill_(QColor::fromRgbF(1, 1, 1, 0.08f)) {}

}  // namespace korvane

#include "moc_island_notifications_look.cpp"
