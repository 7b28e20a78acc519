#include "island/home/widgets/tools/island_color_picker_widget_face.h"

#include "core/localized.h"
#include "island/home/island_widget_catalogue.h"
#include "settings/capture/color_picker_preferences.h"
#include "tools/color_picker/color_code.h"
#include "tools/color_picker/picked_color.h"

namespace korvane {

IslandWidgetFace islandColorPickerWidgetFace(const ColorHistory& history, bool isPicking,
                                             const ColorPickerPreferences& preferences) {
    IslandWidgetFace face;
    face.symbol = std::string(islandWidgetSymbol(IslandWidget::colorPicker));
    face.buttonSymbol = face.symbol;
    face.buttonLabel = localized("IslandColorPickerWidget", "Pick Color");
    face.buttonOn = isPicking;
    if (history.colors.empty()) {
        face.caption = localized("IslandColorPickerWidget", "No Colors Yet");
        return face;
    }
    const ColorValue& latest = history.colors.front().color;
    face.swatch = latest;
    face.swatchText = colorCode(ColorFormat::hex, latest, preferences.lowercaseHex);
    face.accessibilityValue = face.swatchText;
    // The swatch already carries the hex code.
    if (preferences.format != ColorFormat::hex)
        face.caption = colorCode(preferences.format, latest, preferences.lowercaseHex);
    return face;
}

}  // namespace korvane
