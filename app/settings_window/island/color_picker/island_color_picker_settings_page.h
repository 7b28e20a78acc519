#pragma once

// The Color Picker page of the island pane: the "Copy As" format (each shown with a sample
// colour written in it), copying each pick, lower-case hex, the card after each pick, and
// clearing the colour history after a confirmation (the pinned colours stay). Main thread.

#include "app/settings_window/island/form/settings_form_page.h"
#include "app/settings_window/island/island_settings_services.h"

namespace korvane {

class IslandColorPickerSettingsPage final : public SettingsFormPage {
public:
    explicit IslandColorPickerSettingsPage(const IslandSettingsServices& services);
    void build(SettingsForm& form) override;

private:
    const IslandSettingsServices& services_;
};

}  // namespace korvane
