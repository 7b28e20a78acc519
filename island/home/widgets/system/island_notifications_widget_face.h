#pragma once

// The Notifications widget's face: what is still unread in the mirrored notifications. The value
// is the number of unread notifications (dimmed at none), the caption names the applications with
// unread ones ("Mail, Chat and Files"; "Nothing new" when there are none), in the order of each
// application's latest notification, read or not, and the icons of the first three of them stand
// in the accessory's place (an application without a location counts, but draws nothing). The
// same at both sizes. Pure; any thread.

#include <functional>
#include <string>
#include <string_view>

#include "island/home/widgets/island_widget_face.h"

namespace korvane {

struct AppNotificationHistory;

// `iconOf`: the icon file of an application's location; empty: none.
IslandWidgetFace islandNotificationsWidgetFace(
    const AppNotificationHistory& history, std::string_view locale,
    const std::function<std::string(const std::string& appLocation)>& iconOf);

}  // namespace korvane
