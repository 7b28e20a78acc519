#include "island/actions/settings/island_settings_links.h"

#include <utility>

#include "capture/recording/screen_recording_service.h"
#include "capture/screenshots/screenshot_service.h"
#include "island/actions/settings/island_settings_link.h"
#include "island/island_model.h"
#include "island/presentation/island_fold_stage.h"
#include "platform/windows/workspace.h"

namespace korvane {

using platform::SystemSettingsPane;

IslandSettingsLinks::IslandSettingsLinks(IslandModel& model, IslandFoldStage& stage,
                                         platform::Workspace& workspace,
                                         ScreenshotService& screenshots,
                                         ScreenRecordingService& recordings,
                                         IslandSettingsLinkEffects effects)
    : model_(model),
      stage_(stage),
      workspace_(workspace),
      screenshots_(screenshots),
      recordings_(recordings),
      effects_(std::move(effects)) {
    using enum SystemSettingsPane;
    for (const SystemSettingsPane pane : {displays, wallpaper, filesPrivacy, screenCapturePrivacy,
                                          remindersPrivacy, locationPrivacy, sound, notifications})
        if (workspace_.hasSystemSettings(pane))
            systemSettings_.insert(pane);
}

void IslandSettingsLinks::openSettings() {
    // Folding may change the page; the link is the one of the page the user looked at.
    SettingsDestination destination = IslandSettingsLink::forPage(model_.tab.get()).destination;
    if (!hasSettingsAt(destination))
        destination = {SettingsPane::general, std::nullopt};
    if (stage_.started())
        stage_.fold();
    if (effects_.openSettingsWindow)
        effects_.openSettingsWindow(destination);
}

void IslandSettingsLinks::openSettingsAt(const SettingsDestination& destination) {
    if (stage_.started())
        stage_.fold();
    if (effects_.openSettingsWindow)
        effects_.openSettingsWindow(destination);
}

bool IslandSettingsLinks::hasSettingsAt(const SettingsDestination& destination) const {
    return !effects_.settingsWindowHas || effects_.settingsWindowHas(destination);
}

void IslandSettingsLinks::openCalendarSettings() {
    openSettingsAt({SettingsPane::calendar, std::nullopt});
}

void IslandSettingsLinks::openFilesPrivacy() {
    (void)workspace_.openSystemSettings(SystemSettingsPane::filesPrivacy);
    foldUnlessPinned(model_, stage_);
}

void IslandSettingsLinks::openDisplaySettings() {
    foldUnlessPinned(model_, stage_);
    (void)workspace_.openSystemSettings(SystemSettingsPane::displays);
}

void IslandSettingsLinks::openLocationPrivacy() {
    (void)workspace_.openSystemSettings(SystemSettingsPane::locationPrivacy);
    foldUnlessPinned(model_, stage_);
}

bool IslandSettingsLinks::hasSystemSettings(SystemSettingsPane pane) const {
    return systemSettings_.contains(pane);
}

void IslandSettingsLinks::openWebAddress(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        return;
    (void)workspace_.open(url);
}

void IslandSettingsLinks::openWallpaperSettings() {
    foldUnlessPinned(model_, stage_);
    (void)workspace_.openSystemSettings(SystemSettingsPane::wallpaper);
}

void IslandSettingsLinks::openScreenshotPrivacy() {
    (void)workspace_.openSystemSettings(SystemSettingsPane::screenCapturePrivacy);
    screenshots_.dismissPreview();
    foldUnlessPinned(model_, stage_);
}

void IslandSettingsLinks::openRecordingPrivacy() {
    (void)workspace_.openSystemSettings(SystemSettingsPane::screenCapturePrivacy);
    recordings_.dismissPreview();
    foldUnlessPinned(model_, stage_);
}

void IslandSettingsLinks::openRecordingFolderSettings() {
    recordings_.dismissPreview();
    openSettingsAt({SettingsPane::island, IslandSettingsPage::screenRecording});
}

void IslandSettingsLinks::openRemindersPrivacy() {
    foldUnlessPinned(model_, stage_);
    if (effects_.showRemindersAccess) {
        effects_.showRemindersAccess();
        return;
    }
    (void)workspace_.openSystemSettings(SystemSettingsPane::remindersPrivacy);
}

void IslandSettingsLinks::openRemindersApp() {
    foldUnlessPinned(model_, stage_);
    if (effects_.openRemindersApp)
        effects_.openRemindersApp();
}

bool IslandSettingsLinks::hasRemindersApp() const {
    return effects_.openRemindersApp && (!effects_.hasRemindersApp || effects_.hasRemindersApp());
}

}  // namespace korvane
