#pragma once

// The Notifications page of the island pane: the mirror of other programs' banners, its kept
// list, what the mirror needs while the key grabs are not live, and the applications whose
// banners stay in the corner (desktop-file ids, added from the in-app chooser, kept in the order
// added; two ids that differ only in case are two entries). Everything but the mirror switch
// shows only while the mirror is on. Main thread.

#include "app/settings_window/island/form/island_app_rows.h"
#include "app/settings_window/island/form/settings_form_page.h"
#include "app/settings_window/island/island_settings_services.h"

namespace korvane {

class IslandNotificationsSettingsPage final : public SettingsFormPage {
public:
    explicit IslandNotificationsSettingsPage(const IslandSettingsServices& services);
    void build(SettingsForm& form) override;
    void appeared() override;

private:
    const IslandSettingsServices& services_;
    IslandAppNames names_;
    bool choosing_ = false;
};

}  // namespace korvane
