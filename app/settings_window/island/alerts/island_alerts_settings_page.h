#pragma once

// The Alerts page of the island pane: which system alerts drop out of the island (power, full
// charge at its level, low battery, headphones, Caps Lock, drives). Settings only; "Full At" is
// greyed while "Fully Charged" is off and keeps its value. Main thread.

#include "app/settings_window/island/form/settings_form_page.h"
#include "app/settings_window/island/island_settings_services.h"

namespace korvane {

class IslandAlertsSettingsPage final : public SettingsFormPage {
public:
    // The levels "Full At" offers, in order.
    static constexpr int kFullChargeLevels[] = {80, 85, 90, 95, 100};

    explicit IslandAlertsSettingsPage(const IslandSettingsServices& services);
    void build(SettingsForm& form) override;

private:
    const IslandSettingsServices& services_;
};

}  // namespace korvane
