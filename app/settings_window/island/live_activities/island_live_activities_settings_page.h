#pragma once

// The Live Activities page of the island pane: which running activities the island shows
// (dictation, the meeting countdown and questions, the assistant) and whether the volume and
// brightness keys show their level there; while that option is on and the key grabs are not
// live, a row says what they need. Settings only. Main thread.

#include "app/settings_window/island/form/settings_form_page.h"
#include "app/settings_window/island/island_settings_services.h"

namespace korvane {

class IslandLiveActivitiesSettingsPage final : public SettingsFormPage {
public:
    explicit IslandLiveActivitiesSettingsPage(const IslandSettingsServices& services);
    void build(SettingsForm& form) override;

private:
    const IslandSettingsServices& services_;
};

}  // namespace korvane
