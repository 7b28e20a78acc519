#include "speech/speech_services.h"

#include "core/http/http_client.h"
#include "speech/hub/download_session.h"
#include "speech/hub/model_registry.h"
#include "speech/ml/ml_array_cache.h"
#include "speech/system_info.h"

namespace korvane::speech {

struct SpeechServices::Owned {
    Owned(const platform::HostInfo& hostInfo, Environment variables)
        : registry(std::move(variables)),
          client("com.tamberlune.hub"),
          session(client, registry.proxyConfiguration()),
          reporter(hostInfo) {}

    ModelRegistry registry;
    HttpClient client;
    DownloadSession session;
    MLArrayCache arrayCache{MLArrayCache::kSharedBudget};
    SystemInfoReporter reporter;
};

SpeechServices::SpeechServices(const platform::Paths& paths, const platform::HostInfo& hostInfo,
                               Environment variables)
    : owned_(std::make_unique<Owned>(hostInfo, std::move(variables))),
      environment_{&paths,           &hostInfo,           &owned_->registry,
                   &owned_->session, &owned_->arrayCache, &owned_->reporter},
      previous_(installSpeechEnvironment(environment_)) {}

SpeechServices::~SpeechServices() {
    installSpeechEnvironment(previous_);
}

}  // namespace korvane::speech
