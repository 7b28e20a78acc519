#include "speech/asr/testing/loopback_hub.h"

#include "core/http/http_client.h"
#include "speech/environment.h"
#include "speech/hub/download_config.h"
#include "speech/hub/download_session.h"
#include "speech/hub/model_registry.h"

namespace korvane::speech::testing {

LoopbackHub::LoopbackHub()
    : registry_(std::make_unique<ModelRegistry>(fixedEnvironment({}))),
      client_(std::make_unique<HttpClient>()),
      session_(std::make_unique<DownloadSession>(*client_)) {
    registry_->setBaseURL(base());
    context_.registry = registry_.get();
    context_.session = session_.get();
    context_.environment = fixedEnvironment({});
    context_.sleeper = [](Duration, const CancellationToken&) { return true; };
    setHubOfflineMode(false);
}

LoopbackHub::~LoopbackHub() {
    setHubOfflineMode(false);
}

}  // namespace korvane::speech::testing
