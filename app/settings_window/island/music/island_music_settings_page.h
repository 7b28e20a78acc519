#pragma once

// The Music page of the island pane: what is playing, cover art looked up online and synced
// lyrics, each caption naming the host its setting points at, and the music players' access,
// which the session bus never refuses. Settings only. Main thread.

#include "app/settings_window/island/form/settings_form_page.h"
#include "app/settings_window/island/island_settings_services.h"

namespace korvane {

class IslandMusicSettingsPage final : public SettingsFormPage {
public:
    explicit IslandMusicSettingsPage(const IslandSettingsServices& services);
    void build(SettingsForm& form) override;

private:
    const IslandSettingsServices& services_;
};

}  // namespace korvane
