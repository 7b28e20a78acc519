#include "assistant/services/session_jobs_environment.h"

#include "assistant/services/assistant_service.h"
#include "dictation/polish/polish_engine_factory.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"

namespace korvane {

const SessionJobsEnvironment& SessionJobsEnvironment::shared() {
    static const AssistantService* const service =
        new AssistantService(AppSettings::shared(), platform::platformPorts().mainQueue);
    static const SessionJobsEnvironment* const environment = new SessionJobsEnvironment{
        .settings = AppSettings::shared(),
        .service = *service,
        .makeEngine =
            [](std::string_view engineID, Duration timeout) {
                return PolishEngineFactory::shared().makeEngine(engineID, timeout);
            },
    };
    return *environment;
}

}  // namespace korvane
