#include "island/home/widgets/system_tools/island_lock_screen_widget_face.h"

#include "core/localized.h"

namespace korvane {

IslandWidgetFace islandLockScreenWidgetFace() {
    IslandWidgetFace face;
    face.symbol = "lock";
    face.caption = "Super+L";
    // "lock.fill" is the icon's own symbol filled, so the button stands in the icon's place.
    face.buttonSymbol = "lock.fill";
    face.buttonLabel = localized("IslandLockScreenWidget", "Lock Screen");
    return face;
}

}  // namespace korvane
