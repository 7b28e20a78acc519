#include "tools/app_notification_service.h"

namespace korvane {

AppNotificationService& AppNotificationService::shared() {
    static auto* service = new AppNotificationService();
    return *service;
}

void AppNotificationService::stopWatching() {
    watching_ = false;
}

}  // namespace korvane
