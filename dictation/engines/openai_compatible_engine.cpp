#include "dictation/engines/openai_compatible_engine.h"

#include "core/logger.h"
#include "core/text/text_characters.h"
#include "core/http/url.h"
#include "dictation/engines/openai_chat_protocol.h"
#include "dictation/engines/token_estimate.h"
#include "dictation/polish/polish_engine_error.h"
#include "dictation/polish/polish_prompts.h"
#include "dictation/translation/translation_prompt.h"
#include "platform/system/secret_store.h"
#include "settings/engines/remote_model.h"

namespace korvane {
namespace {

const Logger& engineLog() {
    static const Logger log("app.korvane", "PolishEngine");
    return log;
}

std::optional<std::string> apiKey(const OpenAICompatibleServices& services,
                                  const std::optional<Uuid>& owner) {
    if (!services.secrets || !owner)
        return std::nullopt;
    return RemoteEndpoint::apiKey(*owner, *services.secrets);
}

}  // namespace

OpenAICompatibleEngine::OpenAICompatibleEngine(Configuration configuration,
                                               const OpenAICompatibleServices& services,
                                               CancellationToken cancellation)
    : configuration_(std::move(configuration)),
      services_(services),
      cancellation_(std::move(cancellation)) {}

void OpenAICompatibleEngine::polish(std::string text, Done done) {
    editText(std::string(dictationCleanupPrompt()), std::move(text), std::move(done));
}

void OpenAICompatibleEngine::translate(std::string text, std::string languageName, Done done) {
    editText(translationSystemPrompt(languageName), std::move(text), std::move(done));
}

void OpenAICompatibleEngine::correct(std::string text, Done done) {
    editText(std::string(selectionCleanupPrompt()), std::move(text), std::move(done));
}

void OpenAICompatibleEngine::complete(ChatMessages messages, Done done) {
    checkedCompletion(std::move(messages), {}, std::move(done));
}

void OpenAICompatibleEngine::complete(ChatMessages messages, std::vector<EngineImage> images,
                                      Done done) {
    checkedCompletion(std::move(messages), std::move(images), std::move(done));
}

void OpenAICompatibleEngine::editText(std::string systemPrompt, std::string text, Done done) {
    if (characterCount(text) > kInputLimit) {
        done(fail(polishEngineError(PolishEngineError::inputTooLong)));
        return;
    }
    const auto tokens = estimatedTokenCount({systemPrompt, text});
    send({std::move(systemPrompt), std::move(text)}, {}, 0.0, tokens, std::move(done));
}

void OpenAICompatibleEngine::checkedCompletion(ChatMessages messages,
                                               std::vector<EngineImage> images, Done done) {
    const auto tokens = estimatedTokenCount({messages.system, messages.user});
    if (configuration_.contextWindow && tokens >= *configuration_.contextWindow) {
        done(fail(contextOverflowError(configuration_.contextWindow)));
        return;
    }
    send(std::move(messages), std::move(images), 0.4, tokens, std::move(done));
}

void OpenAICompatibleEngine::send(ChatMessages messages, std::vector<EngineImage> images,
                                  double temperature, std::int64_t promptTokens, Done done) {
    const auto base = configuration_.endpoint.baseURL();
    if (!base) {
        done(fail(polishEngineError(PolishEngineError::notConfigured)));
        return;
    }
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = *base + "/chat/completions";
    request.headers.set("Content-Type", "application/json");
    request.totalTimeout =
        std::chrono::duration_cast<std::chrono::milliseconds>(configuration_.timeout);
    const std::size_t userCharacters = characterCount(messages.user);
    request.body = encodeChatRequest(
        {configuration_.modelName, std::move(messages), std::move(images), temperature,
         replyBudget(configuration_.contextWindow, promptTokens, userCharacters)});

    services_.worker->post([&services = services_, request = std::move(request),
                            owner = configuration_.keyOwner, cancellation = cancellation_,
                            done = std::move(done)]() mutable {
        const std::string host = endpointHost(request.url).value_or("");
        if (auto key = apiKey(services, owner)) {
            if (urlParts(request.url)->scheme == "http" &&
                !RemoteEndpoint::isLoopback(request.url) && !isLocalNetworkHost(host)) {
                engineLog().warning("The API key goes unencrypted over plain http to {}",
                                    redactedOrigin(request.url));
            }
            request.headers.set("Authorization", "Bearer " + *key);
        }
        auto response = services.transport(request, cancellation);
        Result<std::string> answer =
            response ? chatReplyText(*response) : fail(chatTransportError(response.error(), host));
        services.mainQueue->post([done = std::move(done), answer = std::move(answer)]() mutable {
            done(std::move(answer));
        });
    });
}

std::function<std::shared_ptr<TextPolishEngine>(const RemoteModel&, Duration)>
openAICompatibleEngineMaker(const OpenAICompatibleServices& services) {
    return [&services](const RemoteModel& model,
                       Duration timeout) -> std::shared_ptr<TextPolishEngine> {
        if (model.kind != RemoteModelKind::openAICompatible)
            return nullptr;
        OpenAICompatibleEngine::Configuration configuration;
        configuration.endpoint.rawBaseURL = rawBaseURL(model.host, model.port);
        configuration.modelName = model.name;
        configuration.keyOwner = model.id;
        configuration.timeout = timeout;
        configuration.contextWindow = model.contextWindow;
        return std::make_shared<OpenAICompatibleEngine>(std::move(configuration), services);
    };
}

}  // namespace korvane
