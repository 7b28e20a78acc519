#pragma once

// The Clipboard page of the island pane: the history switch, the clipboard's access (X11 never
// refuses it), how long clips are kept, what a click on a clip does, clearing the history after
// a confirmation (pinned clips stay), and the applications whose copies are never kept. A
// default password manager that is not installed is left off the list but stays stored.
// Main thread.

#include "app/settings_window/island/form/island_app_rows.h"
#include "app/settings_window/island/form/settings_form_page.h"
#include "app/settings_window/island/island_settings_services.h"

namespace korvane {

class IslandClipboardSettingsPage final : public SettingsFormPage {
public:
    explicit IslandClipboardSettingsPage(const IslandSettingsServices& services);
    void build(SettingsForm& form) override;
    void appeared() override;

    // The stored ignored apps the page lists, in stored order.
    std::vector<std::string> ignoredApps() const;

private:
    const IslandSettingsServices& services_;
    IslandAppNames names_;
    bool choosing_ = false;
};

}  // namespace korvane
