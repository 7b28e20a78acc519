#pragma once

// The Wallpaper page of the island pane: whether a picture goes to every workspace, the shuffle
// interval and its collection (a stored collection that names none of today's stays chosen, as
// one more choice), and the user's own pictures and folders, each folder with its picture count,
// "Not Found", or, when it cannot be read, the way to see it in the file manager. The service
// reads the pictures again each time the page comes on screen. Main thread.

#include <string>
#include <vector>

#include "app/settings_window/island/form/settings_form_page.h"
#include "app/settings_window/island/island_settings_services.h"

namespace korvane {

class IslandWallpaperSettingsPage final : public SettingsFormPage {
public:
    explicit IslandWallpaperSettingsPage(const IslandSettingsServices& services);
    ~IslandWallpaperSettingsPage() override;
    void build(SettingsForm& form) override;
    void appeared() override;

private:
    void addPictures();
    void addFolders();

    const IslandSettingsServices& services_;
    std::shared_ptr<IslandWallpaperSettingsPage*> self_;
};

// `stored` cleaned as the wallpaper service reads it (trimmed, empty entries dropped, "~"
// expanded against `home`, standardised, repeats dropped) and without `path`.
std::vector<std::string> wallpaperListWithout(const std::vector<std::string>& stored,
                                              const std::string& path, const std::string& home);

}  // namespace korvane
