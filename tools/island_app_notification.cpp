#include "tools/island_app_notification.h"

#include <cmath>

namespace korvane {

double appNotificationContentHeight(const IslandAppNotification& notification,
                                    const AppNotificationLineHeights& lines) {
    double height = 16;
    if (!notification.title.empty())
        height += std::ceil(lines.title) + 1;
    if (!notification.subtitle.empty())
        height += std::ceil(lines.subtitle) + 1;
    if (notification.bodyLines >= 1)
        height += std::ceil(lines.body) * notification.bodyLines + 1;
    return height;
}

std::string appNotificationIcon(
    const std::optional<std::string>& appURL, const std::string& ownIcon,
    const std::function<std::string(const std::string& appLocation)>& iconOfApp) {
    if (appURL && iconOfApp)
        if (std::string icon = iconOfApp(*appURL); !icon.empty())
            return icon;
    return ownIcon;
}

}  // namespace korvane
