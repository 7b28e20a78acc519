#pragma once

// OpenAICompatibleEngine: every text job on a server that speaks the OpenAI chat-completions
// protocol (a local server, one on the local network, or a cloud provider the user configured).
// Each operation makes at most one POST to the base address's "chat/completions", reads the whole
// reply and answers the cleaned first choice; nothing is streamed or retried.
//
// Refused before sending: a base address that is no address (notConfigured); a clean-up,
// translation or correction text over 4000 user-perceived characters (inputTooLong); a free-form
// prompt estimated at or above the known context window (contextOverflow). Every failure is a
// PolishEngineError (see openai_chat_protocol.h for the reply and transport rules).
//
// The API key is read from the secret store on the worker, just before the request, and sent
// only in the Authorization header; it never reaches a log or the settings. A key that would
// travel over plain http to a host neither on this computer nor on the local network is still
// sent (a scheme-less host is read as http, as typed), with a warning in the log.
//
// Called on the main thread; the request runs on the worker and `done` is posted to the main
// queue, exactly once. The job's cancellation token stops a running request (an `underlying`
// failure). Keeps no state between calls.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/scheduling/cancellation.h"
#include "core/time/clock.h"
#include "core/scheduling/executor.h"
#include "core/http/http_request.h"
#include "core/result.h"
#include "core/uuid.h"
#include "dictation/engines/remote_endpoint.h"
#include "dictation/polish/text_polish_engine.h"

namespace korvane {

namespace platform {
class SecretStore;
}
struct RemoteModel;

struct OpenAICompatibleServices {
    // Performs one request, blocking until it ends (HttpClient::perform in the program).
    std::function<Result<HttpResponse>(const HttpRequest&, const CancellationToken&)> transport;
    Executor* worker = nullptr;                // runs the key read and the blocking request
    Executor* mainQueue = nullptr;             // where answers are posted
    platform::SecretStore* secrets = nullptr;  // none: no key is ever sent
};

class OpenAICompatibleEngine final : public TextPolishEngine {
public:
    static constexpr std::size_t kInputLimit = 4000;

    struct Configuration {
        RemoteEndpoint endpoint;
        std::string modelName;
        // The remote engine whose API key is sent (RemoteEndpoint::apiKey); none: no key.
        std::optional<Uuid> keyOwner;
        Duration timeout = std::chrono::seconds(30);
        std::optional<std::int64_t> contextWindow;
    };

    // `services` outlives the engine and every job it started.
    OpenAICompatibleEngine(Configuration configuration, const OpenAICompatibleServices& services,
                           CancellationToken cancellation = {});

    void polish(std::string text, Done done) override;
    void translate(std::string text, std::string languageName, Done done) override;
    void correct(std::string text, Done done) override;
    void complete(ChatMessages messages, Done done) override;
    void complete(ChatMessages messages, std::vector<EngineImage> images, Done done) override;

private:
    void editText(std::string systemPrompt, std::string text, Done done);
    void checkedCompletion(ChatMessages messages, std::vector<EngineImage> images, Done done);
    void send(ChatMessages messages, std::vector<EngineImage> images, double temperature,
              std::int64_t promptTokens, Done done);

    Configuration configuration_;
    const OpenAICompatibleServices& services_;
    CancellationToken cancellation_;
};

// The engine factory's maker of remote engines over `services`: an OpenAICompatibleEngine for an
// OpenAI-compatible model (endpoint from its host and port, its key under its id), none for a
// kind this build has no engine of.
std::function<std::shared_ptr<TextPolishEngine>(const RemoteModel&, Duration)>
openAICompatibleEngineMaker(const OpenAICompatibleServices& services);

}  // namespace korvane
