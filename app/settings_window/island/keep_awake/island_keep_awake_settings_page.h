#pragma once

// The Keep Awake page of the island pane: "Stay Active", and while it is on but the key grabs
// are not live (the synthetic pointer nudges need the same input access), a row that says what
// they need. Main thread.

#include "app/settings_window/island/form/settings_form_page.h"
#include "app/settings_window/island/island_settings_services.h"

namespace korvane {

class IslandKeepAwakeSettingsPage final : public SettingsFormPage {
public:
    explicit IslandKeepAwakeSettingsPage(const IslandSettingsServices& services);
    void build(SettingsForm& form) override;

private:
    const IslandSettingsServices& services_;
};

}  // namespace korvane
