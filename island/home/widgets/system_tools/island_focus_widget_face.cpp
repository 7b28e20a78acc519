#include "island/home/widgets/system_tools/island_focus_widget_face.h"

#include <fmt/core.h>

#include <string>

#include "core/localized.h"
#include "island/tools/focus_mode_colors.h"

namespace korvane {
namespace {

ColorValue colorOf(platform::RgbColor color) {
    return {.red = color.red, .green = color.green, .blue = color.blue};
}

}  // namespace

IslandWidgetFace islandFocusWidgetFace(const FocusStatus& status, bool working) {
    IslandWidgetFace face;
    face.buttonSymbol = "moon.fill";
    face.working = working;
    if (!status.isOn()) {
        // The kind's own tint is the Focus accent.
        face.symbol = "moon.fill";
        face.value = localized("IslandFocusWidget", "Off");
        face.tone = IslandWidgetFace::Tone::dim;
        face.buttonLabel = localized("IslandFocusWidget", "Do Not Disturb");
        face.accessibilityValue = face.value;
        return face;
    }
    if (status.mode) {
        face.symbol = std::string(focusModeSymbolName(*status.mode));
        face.tint = colorOf(focusModeTint(*status.mode));
    } else {
        face.symbol = "moon.fill";
        face.tint = ColorValue{.red = 1, .green = 1, .blue = 1};
    }
    face.value = status.name;
    face.buttonOn = true;
    face.buttonLabel =
        fmt::format(fmt::runtime(localized("IslandFocusWidget", "Turn off {}")), status.name);
    face.accessibilityValue = face.value;
    return face;
}

}  // namespace korvane
