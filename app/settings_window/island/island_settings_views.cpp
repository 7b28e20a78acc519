#include "app/settings_window/island/island_settings_views.h"

#include "app/settings_window/island/alerts/island_alerts_settings_page.h"
#include "app/settings_window/island/apps/island_apps_settings_page.h"
#include "app/settings_window/island/camera_mirror/island_camera_mirror_settings_page.h"
#include "app/settings_window/island/clipboard/island_clipboard_settings_page.h"
#include "app/settings_window/island/color_picker/island_color_picker_settings_page.h"
#include "app/settings_window/island/home/island_home_settings_page.h"
#include "app/settings_window/island/island_settings_services.h"
#include "app/settings_window/island/keep_awake/island_keep_awake_settings_page.h"
#include "app/settings_window/island/live_activities/island_live_activities_settings_page.h"
#include "app/settings_window/island/music/island_music_settings_page.h"
#include "app/settings_window/island/notifications/island_notifications_settings_page.h"
#include "app/settings_window/island/reminders/island_reminders_settings_page.h"
#include "app/settings_window/island/root/island_settings_root_page.h"
#include "app/settings_window/island/screen_recording/island_screen_recording_settings_page.h"
#include "app/settings_window/island/screenshots/island_screenshots_settings_page.h"
#include "app/settings_window/island/view/island_settings_form_view_model.h"
#include "app/settings_window/island/wallpaper/island_wallpaper_settings_page.h"
#include "app/settings_window/island/weather/island_weather_settings_page.h"
#include "app/settings_window/shortcuts/shortcut_row_maker.h"

namespace korvane {
namespace {

template <class Page>
std::unique_ptr<QObject> formOf(const IslandSettingsServices& services) {
    return std::make_unique<IslandSettingsFormViewModel>(std::make_unique<Page>(services),
                                                         islandShortcutRows(services));
}

}  // namespace

ShortcutRowMakerFunction islandShortcutRows(const IslandSettingsServices& services) {
    if (!services.shortcutCapture)
        return {};
    return [&settings = services.settings, capture = *services.shortcutCapture](
               ShortcutOwner::Kind owner) -> std::unique_ptr<ShortcutRowModel> {
        ShortcutRowMaker make(settings, capture);
        if (owner == ShortcutOwner::Kind::reminder)
            return makeReminderRow(make, settings);
        return nullptr;
    };
}

QString islandSettingsFormSource() {
    return QStringLiteral("qrc:/qt/qml/Korvane/App/IslandSettingsFormView.qml");
}

std::unique_ptr<QObject> makeIslandSettingsRoot(const IslandSettingsServices& services) {
    return formOf<IslandSettingsRootPage>(services);
}

std::unique_ptr<QObject> makeIslandSettingsPage(IslandSettingsPage page,
                                                const IslandSettingsServices& services) {
    using P = IslandSettingsPage;
    switch (page) {
        case P::home:
            return formOf<IslandHomeSettingsPage>(services);
        case P::reminders:
            return formOf<IslandRemindersSettingsPage>(services);
        case P::music:
            return formOf<IslandMusicSettingsPage>(services);
        case P::weather:
            return formOf<IslandWeatherSettingsPage>(services);
        case P::wallpaper:
            return formOf<IslandWallpaperSettingsPage>(services);
        case P::clipboard:
            return formOf<IslandClipboardSettingsPage>(services);
        case P::apps:
            return formOf<IslandAppsSettingsPage>(services);
        case P::downloads:
            return nullptr;
        case P::notifications:
            return formOf<IslandNotificationsSettingsPage>(services);
        case P::screenshots:
            return formOf<IslandScreenshotsSettingsPage>(services);
        case P::screenRecording:
            return formOf<IslandScreenRecordingSettingsPage>(services);
        case P::colorPicker:
            return formOf<IslandColorPickerSettingsPage>(services);
        case P::cameraMirror:
            return formOf<IslandCameraMirrorSettingsPage>(services);
        case P::keepAwake:
            return formOf<IslandKeepAwakeSettingsPage>(services);
        case P::liveActivities:
            return formOf<IslandLiveActivitiesSettingsPage>(services);
        case P::alerts:
            return formOf<IslandAlertsSettingsPage>(services);
    }
    return nullptr;
}

}  // namespace korvane
