#pragma once

// How much room a mirrored notification's card takes: the body's lines when wrapped to the card's
// text width (1 or 2, 0 without a body) and the height of its text column, measured in the fonts
// the card draws. Main thread (reads the application font).

#include "tools/island_app_notification.h"

namespace korvane {

// The width the card's texts wrap to.
inline constexpr double kAppNotificationTextWidth = 322;

// `notification` with `bodyLines` and `contentHeight` measured.
IslandAppNotification measuredAppNotification(IslandAppNotification notification);

}  // namespace korvane
