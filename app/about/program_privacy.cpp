#include "app/about/program_privacy.h"

#include "assistant/privacy/privacy_inputs.h"
#include "assistant/privacy/privacy_report.h"
#include "island/island_controller.h"
#include "island/island_features.h"
#include "island/island_services.h"
#include "platform/files/paths.h"
#include "platform/platform_ports.h"
#include "platform/system/child_process.h"
#include "settings/app_settings.h"
#include "tools/reminders/reminders_service.h"
#include "tools/updater_manager.h"
#include "tools/weather/weather_store.h"

namespace korvane::app {

PrivacyInputs currentPrivacyInputs(const platform::PlatformPorts& ports) {
    const WeatherStore& weather = WeatherStore::shared();
    return gatherPrivacyInputs(PrivacySources{
        .settings = weather.settings,
        .processEnvironment = ports.childProcesses.environment(),
        .home = ports.paths.home().string(),
        .weatherAvailable = IslandFeatures::weatherEntitled(),
        .weatherAuthorization = weather.authorization.get(),
        .automaticUpdateChecks = UpdaterManager::shared().automaticallyChecksForUpdates(),
        .remindersFullAccess =
            IslandController::shared().services().reminders.standing.get() ==
            ReminderAccessStanding::granted,
    });
}

std::vector<SupportEngineUse> supportEngineUses(const PrivacyReport& report) {
    std::vector<SupportEngineUse> uses;
    for (const auto& engine : report.engines) {
        uses.push_back({std::string(engineSlotName(engine.slot)), engine.engineName,
                        engine.destination.shortName()});
    }
    return uses;
}

}  // namespace korvane::app
