#pragma once

// The island pane's root: the island's head with "Open Island", how it opens and folds, where it
// sits and its shape, and the sixteen pages in their three groups, each row with its short
// value (island_settings_page_value.h). The position and the shape are written one main-queue
// turn after the choice, not inside the view's report of it. The camera and screen-capture
// permissions behind two of the values are read when the pane is made, shown, and when the
// program becomes active. Main thread.

#include "app/settings_window/island/form/settings_form_page.h"
#include "app/settings_window/island/island_settings_services.h"

namespace korvane {

class IslandSettingsRootPage final : public SettingsFormPage {
public:
    explicit IslandSettingsRootPage(const IslandSettingsServices& services);

    void build(SettingsForm& form) override;
    void appeared() override;
    void becameActive() override;

private:
    void readPermissions();
    void buildPages(SettingsForm& form, const IslandFeatures& features);

    const IslandSettingsServices& services_;
    bool cameraDenied_ = false;
    bool screenCaptureAllowed_ = true;
};

}  // namespace korvane
