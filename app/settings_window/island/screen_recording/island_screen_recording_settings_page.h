#pragma once

// The Screen Recording page of the island pane: what a recording captures (microphone, system
// audio, clicks), the countdown, the frame rate, the file format and the folder, and the screen
// capture's permission row (islandScreenCaptureRow, also on the Screenshots page). No control is
// ever greyed. A stored frame rate other than 30 or 60 shows no choice and stays as stored.
// Main thread.

#include "app/settings_window/island/form/settings_form_page.h"
#include "app/settings_window/island/island_settings_services.h"

namespace korvane {

// "Screen Recording" with "Allowed", or what to do when the display refuses the capture.
void islandScreenCaptureRow(SettingsForm& form, bool allowed);

// Lets the user choose one folder, starting at `current`, and stores its path in `store`;
// nothing changes on cancel.
void chooseIslandFolder(const IslandSettingsServices& services, const std::string& current,
                        std::function<void(const std::string&)> store);

class IslandScreenRecordingSettingsPage final : public SettingsFormPage {
public:
    explicit IslandScreenRecordingSettingsPage(const IslandSettingsServices& services);
    void build(SettingsForm& form) override;
    // Reads the screen capture's permission again.
    void appeared() override;

private:
    const IslandSettingsServices& services_;
    bool screenCaptureAllowed_;
};

}  // namespace korvane
