#pragma once

// The Home & Lock Screen page of the island pane: the Home widgets in their stored order (those
// this run offers), each with its size where it has several and its switch, moved by dropping
// one on another or by one step up or down; "Reset to Default"; the calendar behind Up Next; the
// lock-screen widgets' switch. A widget its setting keeps off says so, with the way to the page
// that turns it on for Weather and Notifications. Main thread.

#include "app/settings_window/island/form/settings_form_page.h"
#include "app/settings_window/island/island_settings_services.h"
#include "settings/island/island_home_widgets.h"

namespace korvane {

class IslandHomeSettingsPage final : public SettingsFormPage {
public:
    explicit IslandHomeSettingsPage(const IslandSettingsServices& services);
    void build(SettingsForm& form) override;

private:
    void move(IslandWidget widget, const std::string& how);

    const IslandSettingsServices& services_;
};

}  // namespace korvane
