#pragma once

// LoopbackHub: a hub serving model repositories on loopback together with the hub context that
// reaches it: a registry at the hub's address, a real download session, a fixed environment and
// retries that do not wait. Hub offline mode is off while it lives and after. Test code only.

#include <memory>

#include "speech/hub/hub_http.h"
#include "speech/hub/testing/hub_repository_server.h"

namespace korvane {
class HttpClient;
}  // namespace korvane

namespace korvane::speech {
class DownloadSession;
class ModelRegistry;
}  // namespace korvane::speech

namespace korvane::speech::testing {

class LoopbackHub : public HubRepositoryServer {
public:
    LoopbackHub();
    ~LoopbackHub();
    LoopbackHub(const LoopbackHub&) = delete;
    LoopbackHub& operator=(const LoopbackHub&) = delete;

    HubContext& context() { return context_; }
    // The registry the context names (a test may point it elsewhere).
    ModelRegistry& registry() { return *registry_; }

private:
    std::unique_ptr<ModelRegistry> registry_;
    std::unique_ptr<HttpClient> client_;
    std::unique_ptr<DownloadSession> session_;
    HubContext context_;
};

}  // namespace korvane::speech::testing
