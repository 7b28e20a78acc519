#include "island/views/controls/look/island_surface_look_object.h"

#include "island/layout/buttons/island_button_style.h"

namespace korvane {

qreal IslandSurfaceLookObject::aboveOpacity() const {
    return islandSurfaceLook(isLit_, isPressed_, increasedContrast_).aboveOpacity;
}

qreal IslandSurfaceLookObject::opacity() const {
    return islandSurfaceLook(isLit_, isPressed_, increasedContrast_).opacity;
}

}  // namespace korvane
