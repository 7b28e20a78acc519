#pragma once

// The Reminders page of the island pane: the reminders store's access, the list new reminders go
// to and the lists the island leaves out (while access is granted), how a due reminder is
// announced, and the shortcut that adds one by voice with example phrases. The hidden lists are
// stored sorted by id, never twice. Main thread.

#include "app/settings_window/island/form/settings_form_page.h"
#include "app/settings_window/island/island_settings_services.h"

namespace korvane {

class IslandRemindersSettingsPage final : public SettingsFormPage {
public:
    explicit IslandRemindersSettingsPage(const IslandSettingsServices& services);
    void build(SettingsForm& form) override;
    // Reads the access again and reloads the lists.
    void appeared() override;

private:
    const IslandSettingsServices& services_;
};

// `hidden` with `id` shown (`visible`) or hidden, as a sorted list without repeats.
std::vector<std::string> withListShown(std::vector<std::string> hidden, const std::string& id,
                                       bool visible);

}  // namespace korvane
