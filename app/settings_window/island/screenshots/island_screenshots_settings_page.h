#pragma once

// The Screenshots page of the island pane: copying, saving to a folder in a format, the card on
// the island, the window's shadow, the recent shelf, the screen capture's permission row and
// clearing the shelf after a confirmation (files saved in the folder stay). The folder and the
// format are greyed while saving is off and keep their values. Main thread.

#include "app/settings_window/island/form/settings_form_page.h"
#include "app/settings_window/island/island_settings_services.h"

namespace korvane {

class IslandScreenshotsSettingsPage final : public SettingsFormPage {
public:
    explicit IslandScreenshotsSettingsPage(const IslandSettingsServices& services);
    void build(SettingsForm& form) override;
    // Reads the screen capture's permission again.
    void appeared() override;

private:
    const IslandSettingsServices& services_;
    bool screenCaptureAllowed_;
};

}  // namespace korvane
