#pragma once

// The Camera Mirror page of the island pane: the camera (or "No camera connected"), the mirror's
// shape (written one main-queue turn after the choice), the mirrored picture, the framing guides,
// the camera's access and putting a dragged mirror back under the island. The access is read
// when the page is made and shown and when the program becomes active; a camera whose video
// device refuses the program says how to be let in. Main thread.

#include "app/settings_window/island/form/settings_form_page.h"
#include "app/settings_window/island/island_settings_services.h"
#include "platform/media/camera_capture.h"

namespace korvane {

class IslandCameraMirrorSettingsPage final : public SettingsFormPage {
public:
    explicit IslandCameraMirrorSettingsPage(const IslandSettingsServices& services);
    void build(SettingsForm& form) override;
    // Reads the camera list and the access again.
    void appeared() override;
    // Reads the access again; the list stays.
    void becameActive() override;

private:
    void readAccess();

    const IslandSettingsServices& services_;
    platform::CameraAuthorization access_ = platform::CameraAuthorization::notDetermined;
};

}  // namespace korvane
