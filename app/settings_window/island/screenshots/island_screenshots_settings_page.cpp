#include "app/settings_window/island/screenshots/island_screenshots_settings_page.h"

#include <fmt/format.h>

#include "app/settings_window/island/screen_recording/island_screen_recording_settings_page.h"
#include "capture/screenshots/screenshot_service.h"
#include "core/format/plural_text.h"
#include "core/localized.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {}

IslandScreenshotsSettingsPage::IslandScreenshotsSettingsPage(const IslandSettingsServices& services)
    : services_(services), screenCaptureAllowed_(services.screenCaptureAllowed()) {
    AppSettings& settings = services.settings;
    follow(settings.screenshotCopiesToClipboard);
    follow(settings.screenshotSavesToFolder);
    follow(settings.screenshotFolder);
    follow(settings.screenshotFormat);
    follow(settings.screenshotShowsPreview);
    follow(settings.screenshotWindowShadow);
    follow(settings.screenshotKeepsRecents);
    if (services.screenshots)
        follow(services.screenshots->shelf);
}

void IslandScreenshotsSettingsPage::appeared() {
    screenCaptureAllowed_ = services_.screenCaptureAllowed();
    changed();
}

void IslandScreenshotsSettingsPage::build(SettingsForm& form) {
    AppSettings& settings = services_.settings;
    const bool saves = settings.screenshotSavesToFolder.get();
    form.section({}, localized("IslandScreenshotsSettings",
                               "Until you change them, these follow your desktop's screenshot "
                               "settings. Keyboard shortcuts are in Settings ▸ Shortcut."));
    form.toggle("copies", localized("IslandScreenshotsSettings", "Copy to Clipboard"),
                localized("IslandScreenshotsSettings",
                          "Every screenshot is ready to paste the moment it's taken."),
                settings.screenshotCopiesToClipboard.get(),
                [&settings](bool on) { settings.screenshotCopiesToClipboard.set(on); });
    form.toggle("saves", localized("IslandScreenshotsSettings", "Save to a Folder"),
                localized("IslandScreenshotsSettings",
                          "Also keep every screenshot as a file, named by the moment it "
                          "was taken."),
                saves, [&settings](bool on) { settings.screenshotSavesToFolder.set(on); });
    const std::string folder = settings.screenshotFolder.get();
    form.folder(
        "folder", localized("IslandScreenshotsSettings", "Folder"), folder,
        [&services = services_, folder] {
            chooseIslandFolder(services, folder,
                               [&settings = services.settings](const std::string& path) {
                                   settings.screenshotFolder.set(path);
                               });
        },
        saves);
    const auto formats = allCasesIn(kScreenshotFileFormatRawValues);
    // Format names, not looked up.
    form.picker(
        "format", localized("IslandScreenshotsSettings", "Format"), {"PNG", "JPEG"},
        static_cast<int>(settings.screenshotFormat.get()),
        [&settings, formats](int index) {
            settings.screenshotFormat.set(formats[static_cast<std::size_t>(index)]);
        },
        saves);
    form.toggle("preview",
                localized("IslandScreenshotsSettings", "Show Each Screenshot on the Island"),
                localized("IslandScreenshotsSettings",
                          "A card with the picture drops out of the Island for a few seconds — "
                          "drag it into any app, pin it, or mark it up."),
                settings.screenshotShowsPreview.get(),
                [&settings](bool on) { settings.screenshotShowsPreview.set(on); });
    form.toggle("shadow", localized("IslandScreenshotsSettings", "Include the Window's Shadow"),
                localized("IslandScreenshotsSettings", "When you capture a single window."),
                settings.screenshotWindowShadow.get(),
                [&settings](bool on) { settings.screenshotWindowShadow.set(on); });
    form.toggle("recents", localized("IslandScreenshotsSettings", "Keep Recent Screenshots"),
                pluralText(localized("IslandScreenshotsSettings",
                                     "{count, plural, one {The last one stays} other {The last # "
                                     "stay}} on this computer, on the Screenshots page in the "
                                     "Island, to drag or copy again."),
                           static_cast<std::int64_t>(ScreenshotShelf::limit)),
                settings.screenshotKeepsRecents.get(),
                [&settings](bool on) { settings.screenshotKeepsRecents.set(on); });
    islandScreenCaptureRow(form, screenCaptureAllowed_);
    ScreenshotService* screenshots = services_.screenshots;
    const bool anyRecent = screenshots && !screenshots->shelf.get().records.empty();
    form.confirmedButton(
        "clearShelf", localized("IslandScreenshotsSettings", "Clear Recent Screenshots…"),
        localized("IslandScreenshotsSettings", "Clear the recent screenshots?"),
        localized("IslandScreenshotsSettings",
                  "They're removed from the Screenshots page. Screenshots saved in a folder "
                  "stay where they are."),
        localized("IslandScreenshotsSettings", "Clear Recent Screenshots"),
        [screenshots] {
            if (screenshots)
                screenshots->clearShelf();
        },
        anyRecent);
}

}  // namespace korvane
