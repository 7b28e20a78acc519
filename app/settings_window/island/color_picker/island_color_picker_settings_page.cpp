#include "app/settings_window/island/color_picker/island_color_picker_settings_page.h"

#include <algorithm>

#include "core/localized.h"
#include "settings/app_settings.h"
#include "tools/color_picker/color_code.h"
#include "tools/color_picker/color_picker_service.h"

namespace korvane {
namespace {

// The sample every format row writes: #3A7BD5.
constexpr ColorValue kSample{.red = 58.0 / 255, .green = 123.0 / 255, .blue = 213.0 / 255};

}  // namespace

IslandColorPickerSettingsPage::IslandColorPickerSettingsPage(const IslandSettingsServices& services)
    : services_(services) {
    AppSettings& settings = services.settings;
    follow(settings.colorPickerFormat);
    follow(settings.colorPickerCopiesOnPick);
    follow(settings.colorPickerLowercaseHex);
    follow(settings.colorPickerShowsCard);
    if (services.colorPicker)
        follow(services.colorPicker->history);
}

void IslandColorPickerSettingsPage::build(SettingsForm& form) {
    AppSettings& settings = services_.settings;
    form.section({}, localized("IslandColorPickerSettings",
                               "Picking needs no permission: the pointer becomes a crosshair, and "
                               "Korvane sees only the color you click. Keyboard shortcuts are in "
                               "Settings ▸ Shortcut."));
    const bool lowercase = settings.colorPickerLowercaseHex.get();
    const auto formats = allCasesIn(kColorFormatRawValues);
    std::vector<std::string> rows;
    for (ColorFormat format : formats)
        rows.push_back(std::string(colorFormatTitle(format)) + " — " +
                       colorCode(format, kSample, lowercase));
    form.picker("format", localized("IslandColorPickerSettings", "Copy As"), rows,
                static_cast<int>(settings.colorPickerFormat.get()),
                [&settings, formats](int index) {
                    settings.colorPickerFormat.set(formats[static_cast<std::size_t>(index)]);
                });
    form.toggle("copiesOnPick", localized("IslandColorPickerSettings", "Copy Each Color You Pick"),
                localized("IslandColorPickerSettings",
                          "The color is on the clipboard the moment you click, written the way "
                          "chosen above."),
                settings.colorPickerCopiesOnPick.get(),
                [&settings](bool on) { settings.colorPickerCopiesOnPick.set(on); });
    form.toggle("lowercaseHex", localized("IslandColorPickerSettings", "Lowercase Hex"),
                localized("IslandColorPickerSettings",
                          "Write hex codes in small letters, the way many stylesheets do."),
                lowercase, [&settings](bool on) { settings.colorPickerLowercaseHex.set(on); });
    form.toggle("showsCard",
                localized("IslandColorPickerSettings", "Show Each Color on the Island"),
                localized("IslandColorPickerSettings",
                          "A card with the color and its values drops out of the Island for a few "
                          "seconds."),
                settings.colorPickerShowsCard.get(),
                [&settings](bool on) { settings.colorPickerShowsCard.set(on); });
    ColorPickerService* picker = services_.colorPicker;
    bool anyUnpinned = false;
    if (picker) {
        const auto& colors = picker->history.get().colors;
        anyUnpinned = std::any_of(colors.begin(), colors.end(),
                                  [](const auto& color) { return !color.isPinned; });
    }
    form.confirmedButton(
        "clearHistory", localized("IslandColorPickerSettings", "Clear Color History…"),
        localized("IslandColorPickerSettings", "Clear the color history?"),
        localized("IslandColorPickerSettings",
                  "Every color that isn't pinned is removed from the Colors page."),
        localized("IslandColorPickerSettings", "Clear History"),
        [picker] {
            if (picker)
                picker->clearHistory();
        },
        anyUnpinned);
}

}  // namespace korvane
