#pragma once

// The Apps page of the island pane: the applications pinned to the island's Apps page, in their
// order, each with its icon and name (or the dashed symbol and "Not on this computer" once it is
// gone), removed one by one and added from the in-app chooser. Every change goes through the
// launcher, which stores the list; the order is changed on the Apps page itself. Main thread.

#include "app/settings_window/island/form/settings_form_page.h"
#include "app/settings_window/island/island_settings_services.h"

namespace korvane {

class IslandAppsSettingsPage final : public SettingsFormPage {
public:
    explicit IslandAppsSettingsPage(const IslandSettingsServices& services);
    void build(SettingsForm& form) override;
    // Locates every pinned application again, so icons, names and notes are current.
    void appeared() override;

private:
    const IslandSettingsServices& services_;
    bool choosing_ = false;
};

}  // namespace korvane
