#pragma once

// The Weather page of the island pane: the weather switch, the location's state (a pinned town,
// allowed, not asked yet with "Use My Location", or refused by the location service with what to
// do), the Town field that pins a typed town (empty: follow this computer), and the attribution
// of the weather data. Only the newest commit of the field pins and shows its town: a look-up
// that a later commit overtook changes nothing when it ends, and one that ends after the page
// closed touches no page. Main thread.

#include <memory>
#include <string>

#include "app/settings_window/island/form/settings_form_page.h"
#include "app/settings_window/island/island_settings_services.h"

namespace korvane {

class IslandWeatherSettingsPage final : public SettingsFormPage {
public:
    explicit IslandWeatherSettingsPage(const IslandSettingsServices& services);
    ~IslandWeatherSettingsPage() override;
    void build(SettingsForm& form) override;
    // Refills the field from the pinned town, replacing what was typed and not committed.
    void appeared() override;

    // What the Town field holds: trimmed, compared with the pinned name, looked up when new.
    void commitPlace(const std::string& typed);

private:
    std::string pinnedName() const;

    const IslandSettingsServices& services_;
    std::string placeDraft_;
    bool placeNotFound_ = false;
    // Counts the commits; a look-up's answer counts only while its commit is the newest.
    std::uint64_t commits_ = 0;
    std::shared_ptr<IslandWeatherSettingsPage*> self_;
};

}  // namespace korvane
