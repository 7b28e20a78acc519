#include "app/settings_window/general/general_settings_views.h"

#include <QObject>

#include "app/settings_window/general/general_settings_view_model.h"
#include "core/logger.h"
#include "platform/platform_ports.h"
#include "platform/sim/audio/audio_devices_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/system/login_item_sim.h"
#include "platform/windows/workspace.h"
#include "settings/app_settings.h"

namespace korvane::app {
namespace {

// The settings and desktop a previewed page is drawn over, of its own, owned by the view model as
// its QObject child.
class GeneralSettingsPreview : public QObject {
public:
    GeneralSettingsPreview(const platform::PlatformPorts& ports, bool setUp)
        : settings(defaults.standard(),
                   AppSettingsPlatform{defaults, ports.paths, ports.mainQueue}),
          shortcutsLive(setUp) {
        audio.authorization = setUp ? platform::MicrophoneAuthorization::authorized
                                    : platform::MicrophoneAuthorization::notDetermined;
        if (setUp) {
            loginItem.current = platform::LoginItemStatus::enabled;
            defaults.standard().set("assistantSystemAudioGranted", true);
        }
    }

    platform::DefaultsStoreSim defaults;
    AppSettings settings;
    platform::LoginItemSim loginItem;
    platform::AudioDevicesSim audio;
    bool shortcutsLive;
};

}  // namespace

std::unique_ptr<QObject> makePreviewGeneralSettingsPage(const platform::PlatformPorts& ports,
                                                        bool setUp) {
    auto preview = std::make_unique<GeneralSettingsPreview>(ports, setUp);
    GeneralSettingsPreview* shown = preview.get();
    auto viewModel = std::make_unique<GeneralSettingsViewModel>(GeneralSettingsEnvironment{
        .settings = shown->settings,
        .loginItem = shown->loginItem,
        .permissions = AppPermissions(AppPermissionEnvironment{
            .audio = shown->audio,
            .defaults = shown->defaults.standard(),
            .shortcutsLive = [shown] { return shown->shortcutsLive; },
            .probeSystemAudio = [] { return false; },
            .calendarAuthorization =
                [setUp] {
                    return setUp ? CalendarAccess::Authorization::granted
                                 : CalendarAccess::Authorization::notDetermined;
                },
            .requestCalendarAccess = [](std::function<void()> done) { done(); },
            .notificationServiceRunning = [setUp] { return setUp; },
        }),
        .mainQueue = ports.mainQueue,
        .calendarFolder = "~/.local/share/calendars",
        .languageDefaults = &shown->defaults.standard(),
        .workspace = &ports.workspace,
    });
    preview.release()->setParent(viewModel.get());
    return viewModel;
}

namespace {

void addGeneralSettingsView(ViewRegistry& registry, const char* name, bool setUp) {
    auto added =
        registry.add({std::string("GeneralSettingsView-") + name,
                      QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/GeneralSettingsView.qml")),
                      [setUp](const platform::PlatformPorts& ports) {
                          return makePreviewGeneralSettingsPage(ports, setUp);
                      },
                      QSize(560, 720)});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

}  // namespace

void registerGeneralSettingsViews(ViewRegistry& registry) {
    addGeneralSettingsView(registry, "firstStart", false);
    addGeneralSettingsView(registry, "setUp", true);
}

}  // namespace korvane::app
